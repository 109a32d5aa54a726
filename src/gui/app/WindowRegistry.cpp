/*
 * Holds one instance per window name behind guarded pointers, so a deleted window reads as absent.
 * form() makes an instance through the stored factory, records it, runs its connector and checks
 * its connections; loaded() returns it only while it is loaded.
 */
#include "app/WindowRegistry.h"

#include <QtGlobal>

namespace hk::app {

void WindowRegistry::define(WindowName name, Factory make, Connector connect, Owner owner)
{
    // Defining a name again replaces its factory and connector.
    m_factories.insert(name, std::move(make));
    m_connectors.insert(name, std::move(connect));
    if (owner == Owner::Elsewhere)
        m_ownedElsewhere.insert(name);
}

FormWindow &WindowRegistry::form(WindowName name)
{
    if (FormWindow *existing = m_instances.value(name))
        return *existing;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.cend())
        qFatal("The window %s is not in the window catalogue", qPrintable(nameOf(name)));
    FormWindow *window = (*factory)();
    if (!window)
        qFatal("The window %s was not made", qPrintable(nameOf(name)));
    // The instance is recorded before its connector runs, so a connector that asks for this name
    // (directly or through another window's connector) gets this instance instead of making a
    // second one.
    m_instances.insert(name, window);
    if (const Connector connect = m_connectors.value(name))
        connect(*window);
    // Checked after the connector runs, so a connector that wired too little stops here with
    // std::logic_error, and the instance stays recorded.
    const QStringList missing = window->missingConnections();
    if (!missing.isEmpty())
        throw std::logic_error(nameOf(name).toStdString() + " is not connected: "
                               + missing.join(QStringLiteral(", ")).toStdString());
    return *window;
}

std::optional<QPoint> WindowRegistry::placeTwips(WindowName window) const
{
    const FormWindow *found = loaded(window);
    if (!found)
        return std::nullopt;
    return QPoint(found->leftTwips(), found->topTwips());
}

void WindowRegistry::refuseType(WindowName name)
{
    throw std::logic_error("the window " + nameOf(name).toStdString() + " is not of the type connected to");
}

bool WindowRegistry::isShown(WindowName window) const
{
    const FormWindow *found = loaded(window);
    return found && found->isVisible();
}

FormWindow *WindowRegistry::loaded(WindowName name) const
{
    FormWindow *window = m_instances.value(name);
    return window && window->isLoaded() ? window : nullptr;
}

FormWindow *WindowRegistry::made(WindowName name) const
{
    return m_instances.value(name);
}

FormWindow &WindowRegistry::load(WindowName name)
{
    FormWindow &window = form(name);
    window.load();
    return window;
}

void WindowRegistry::adopt(WindowName name, FormWindow *window)
{
    // An adopted window is never deleted by clear().
    m_instances.insert(name, window);
    m_ownedElsewhere.insert(name);
}

QList<WindowName> WindowRegistry::names() const
{
    QList<WindowName> all;
    for (const WindowName name : allWindowNames())
        if (m_factories.contains(name) || m_instances.contains(name))
            all << name;
    return all;
}

void WindowRegistry::clear()
{
    // Deleting does not unload: no unload handler runs. A window deleted by an owner deleted
    // before it is already gone from its guarded pointer.
    for (auto it = m_instances.cbegin(); it != m_instances.cend(); ++it)
        if (!m_ownedElsewhere.contains(it.key()))
            delete it.value().data();
    // Definitions are forgotten too, so the catalogue has to be defined again before any window is
    // asked for.
    m_instances.clear();
    m_ownedElsewhere.clear();
    m_factories.clear();
    m_connectors.clear();
    // Windows made afterwards are given this new job document.
    m_document = std::make_unique<model::JobDocument>();
}

WindowRegistry &windows()
{
    // Made on the first call and destroyed at program exit.
    static WindowRegistry registry;
    return registry;
}

} // namespace hk::app
