#pragma once
// The program's windows by name. A window is "loaded" while its one instance exists; loading it
// again while it exists does nothing. Each window's own work defines how it is made
// (WindowCatalogue.cpp), so the main menu, start-up and the setup menus open windows by name
// and pick up every window as soon as it exists.

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

namespace hk::app {

class WindowRegistry {
public:
    // Makes the window and runs its load handler (which shows it or not, as the window decides).
    using Factory = std::function<QWidget *()>;

    void define(const QString &name, Factory make);
    bool isDefined(const QString &name) const;

    // The loaded instance, or nullptr.
    QWidget *loaded(const QString &name) const;
    // The loaded instance, made first when there is none; nullptr when no such window is defined.
    QWidget *load(const QString &name);
    // A window made elsewhere (the main menu, made by main()) becomes the named instance.
    void adopt(const QString &name, QWidget *window);
    // Closes and deletes the loaded instance, if any; an adopted window is only forgotten.
    void unload(const QString &name);

    // Unloads every window and forgets every definition (tests start from nothing).
    void clear();

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_loaded;
    QSet<QString> m_adopted;
};

WindowRegistry &windows();

// Defines every window of the program that exists so far.
void defineProgramWindows(WindowRegistry &registry);

} // namespace hk::app
