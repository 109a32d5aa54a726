#pragma once
// The program's windows by name. Every window has one instance, made the first time it is asked
// for; loading it while it is loaded does nothing. Each window's own work tells how its instance
// is made (WindowCatalogue.cpp), so the main menu, start-up and the setup menus open windows by
// name and pick up every window as soon as it exists.

#include "shared/widgets/FormWindow.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

namespace hk::app {

class WindowRegistry {
public:
    // Makes the window's instance, unloaded.
    using Factory = std::function<FormWindow *()>;
    // Whether the registry deletes the instance when cleared, or another window owns it (the room
    // parameter dialog belongs to its worksheet).
    enum class Owner { Registry, Elsewhere };

    void define(const QString &name, Factory make, Owner owner = Owner::Registry);
    bool isDefined(const QString &name) const;

    // The window's instance, made when there is none yet; nullptr when no such window is defined.
    FormWindow *form(const QString &name);
    // The instance only if it is loaded.
    FormWindow *loaded(const QString &name) const;
    // Loads the window (its load handler decides whether it shows itself) and returns it; nullptr
    // when no such window is defined. Failures of the load handler reach the caller.
    FormWindow *load(const QString &name);
    // A window made elsewhere (the main menu, made by main()) becomes the named instance.
    void adopt(const QString &name, FormWindow *window);

    // Deletes the instances made here and forgets every definition (tests start from nothing).
    void clear();

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<FormWindow>> m_instances;
    QSet<QString> m_ownedElsewhere;
};

WindowRegistry &windows();

// Defines every window of the program that exists so far.
void defineProgramWindows(WindowRegistry &registry);

} // namespace hk::app
