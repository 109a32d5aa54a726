#pragma once
// The program's windows by name. Every window has one instance, made the first time it is asked
// for; loading it while it is loaded does nothing. WindowCatalogue.cpp tells how each instance is
// made and connected to the others, so the main menu, start-up and the setup menus open windows
// by name and pick up every window as soon as it exists. A window that lacks a connection once
// connected is refused with std::logic_error: the program stops at once instead of a button that
// silently does nothing.

#include "shared/widgets/FormWindow.h"
#include "shared/widgets/WindowPlaces.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace hk::app {

class WindowRegistry : public WindowPlaces {
public:
    // Makes the window's instance, unloaded.
    using Factory = std::function<FormWindow *()>;
    // Connects the new instance to the others; it runs once the instance is registered, so it may
    // ask for windows that ask for this one in turn.
    using Connector = std::function<void(FormWindow &)>;
    // Whether the registry deletes the instance when cleared, or another window owns it (the room
    // parameter dialog belongs to its worksheet).
    enum class Owner { Registry, Elsewhere };

    void define(const QString &name, Factory make, Connector connect = {}, Owner owner = Owner::Registry);
    // The same for a window class: `connect` gets the instance as what it is.
    template <class Window>
    void define(const QString &name, std::function<Window *()> make, std::function<void(Window &)> connect)
    {
        define(name, [make] { return static_cast<FormWindow *>(make()); },
               [connect](FormWindow &window) { connect(static_cast<Window &>(window)); });
    }

    // The window's instance, made when there is none yet; nullptr when no such window is defined.
    FormWindow *form(const QString &name);
    // The instance only if it is loaded.
    FormWindow *loaded(const QString &name) const;
    // Loads the window (its load handler decides whether it shows itself) and returns it; nullptr
    // when no such window is defined. Failures of the load handler reach the caller.
    FormWindow *load(const QString &name);
    // A window made elsewhere (the main menu, made by main()) becomes the named instance.
    void adopt(const QString &name, FormWindow *window);
    // Every window defined or adopted, by name, sorted.
    QStringList names() const;

    // The named window (made when there is none yet) as the class or interface it is, for a
    // connection; std::logic_error when no such window is defined or it is something else.
    template <class T>
    T &as(const QString &name)
    {
        T *typed = dynamic_cast<T *>(form(name));
        if (!typed)
            throw std::logic_error("no window " + name.toStdString() + " of the type connected to");
        return *typed;
    }
    // The named window as that class or interface while it is loaded; nullptr otherwise.
    template <class T>
    T *loadedAs(const QString &name) const
    {
        return dynamic_cast<T *>(loaded(name));
    }

    std::optional<QPoint> placeTwips(const QString &window) const override;

    // Deletes the instances made here and forgets every definition (tests start from nothing).
    void clear();

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, Connector> m_connectors;
    QHash<QString, QPointer<FormWindow>> m_instances;
    QSet<QString> m_ownedElsewhere;
};

WindowRegistry &windows();

// Defines every window of the program that exists so far.
void defineProgramWindows(WindowRegistry &registry);

} // namespace hk::app
