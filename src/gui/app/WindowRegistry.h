#pragma once
// The program's windows by name (WindowName). Every window has one instance, made the first time
// it is asked for; loading it while it is loaded does nothing. WindowCatalogue.cpp tells how each
// instance is made and connected to the others, so the main menu, start-up and the setup menus
// open windows by name. Asking for a window the catalogue does not define stops the program
// (qFatal); a window that lacks a connection once connected, or a window of another class than the
// one connected to, is refused with std::logic_error. Either way a slip in the wiring shows at
// once, never as a button that silently does nothing.
//
// The registry keeps the open job's one document, which the catalogue gives to the windows that
// show or edit the job; clearing the registry starts a new one.

#include "model/JobDocument.h"
#include "shared/WindowName.h"
#include "shared/widgets/FormWindow.h"
#include "shared/widgets/WindowPlaces.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>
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

    void define(WindowName name, Factory make, Connector connect = {}, Owner owner = Owner::Registry);
    // The same for a window class: `connect` gets the instance as what it is.
    template <class Window>
    void define(WindowName name, std::function<Window *()> make, std::function<void(Window &)> connect)
    {
        define(name, [make] { return static_cast<FormWindow *>(make()); },
               [connect](FormWindow &window) { connect(static_cast<Window &>(window)); });
    }

    // The window's instance, made when there is none yet.
    FormWindow &form(WindowName name);
    // The instance only if it is loaded.
    FormWindow *loaded(WindowName name) const;
    // The instance only if it has been made, loaded or not.
    FormWindow *made(WindowName name) const;
    // Loads the window (its load handler decides whether it shows itself) and returns it.
    // Failures of the load handler reach the caller.
    FormWindow &load(WindowName name);
    // A window made elsewhere (the main menu, made by main()) becomes the named instance.
    void adopt(WindowName name, FormWindow *window);
    // Every window defined or adopted, in the order of WindowName.
    QList<WindowName> names() const;

    // The window (made when there is none yet) as the class or interface it is, for a connection.
    template <class T>
    T &as(WindowName name)
    {
        return *typed<T>(&form(name), name);
    }
    // The window as that class or interface while it is loaded; nullptr while it is not.
    // A loaded window of another class is refused like as().
    template <class T>
    T *loadedAs(WindowName name) const
    {
        return typed<T>(loaded(name), name);
    }

    // The window as that class or interface once it has been made; nullptr before. A window of
    // another class is refused like as().
    template <class T>
    T *madeAs(WindowName name) const
    {
        return typed<T>(made(name), name);
    }

    std::optional<QPoint> placeTwips(WindowName window) const override;
    bool isShown(WindowName window) const override;

    // The open job's document, which the windows are given.
    model::JobDocument &document() { return *m_document; }
    // Deletes the instances made here, forgets every definition and starts a new document (tests
    // start from nothing).
    void clear();

private:
    [[noreturn]] static void refuseType(WindowName name);
    template <class T>
    static T *typed(FormWindow *window, WindowName name)
    {
        if (!window)
            return nullptr;
        T *found = dynamic_cast<T *>(window);
        if (!found)
            refuseType(name);
        return found;
    }

    QHash<WindowName, Factory> m_factories;
    QHash<WindowName, Connector> m_connectors;
    QHash<WindowName, QPointer<FormWindow>> m_instances;
    QSet<WindowName> m_ownedElsewhere;
    std::unique_ptr<model::JobDocument> m_document = std::make_unique<model::JobDocument>();
};

WindowRegistry &windows();

// Defines every window of the program.
void defineProgramWindows(WindowRegistry &registry);

} // namespace hk::app
