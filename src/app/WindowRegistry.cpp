/*
 * Keeps one window instance per name: define stores how to make and connect it, form makes and
 * connects it on first request, and load, loaded and placeTwips work on that instance. Instances
 * sit behind guarded pointers, so a deleted window reads as absent, and clear deletes only those
 * not marked as owned elsewhere.
 */
#include "app/WindowRegistry.h"

namespace hk::app {

void WindowRegistry::define(const QString &name, Factory make, Connector connect, Owner owner)
{
    // A second define of the same name replaces the factory and the connector; an instance already
    // made stays as it is.
    m_factories.insert(name, std::move(make));
    m_connectors.insert(name, std::move(connect));
    if (owner == Owner::Elsewhere)
        m_ownedElsewhere.insert(name);
}

FormWindow *WindowRegistry::form(const QString &name)
{
    if (FormWindow *existing = m_instances.value(name))
        return existing;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.cend())
        return nullptr;
    FormWindow *window = (*factory)();
    if (!window)
        return nullptr;
    // The window is registered before its connector runs, so a connector that asks for a window
    // which asks back for this one gets this instance instead of making a second.
    m_instances.insert(name, window);
    if (const Connector connect = m_connectors.value(name))
        connect(*window);
    // A refused window stays registered, so a later form of the same name returns it without
    // running its connector again.
    const QStringList missing = window->missingConnections();
    if (!missing.isEmpty())
        throw std::logic_error(name.toStdString() + " is not connected: " + missing.join(QStringLiteral(", ")).toStdString());
    return window;
}

std::optional<QPoint> WindowRegistry::placeTwips(const QString &window) const
{
    const FormWindow *found = loaded(window);
    if (!found)
        return std::nullopt;
    return QPoint(found->leftTwips(), found->topTwips());
}

FormWindow *WindowRegistry::loaded(const QString &name) const
{
    FormWindow *window = m_instances.value(name);
    return window && window->isLoaded() ? window : nullptr;
}

FormWindow *WindowRegistry::load(const QString &name)
{
    FormWindow *window = form(name);
    if (window)
        window->load();
    return window;
}

void WindowRegistry::adopt(const QString &name, FormWindow *window)
{
    m_instances.insert(name, window);
    m_ownedElsewhere.insert(name);
}

QStringList WindowRegistry::names() const
{
    QStringList all = m_factories.keys();
    for (auto it = m_instances.cbegin(); it != m_instances.cend(); ++it)
        if (!all.contains(it.key()))
            all << it.key();
    all.sort();
    return all;
}

void WindowRegistry::clear()
{
    // Deleting does not unload: no unload handler runs. A window deleted by an owner deleted
    // before it is already gone from its guarded pointer.
    for (auto it = m_instances.cbegin(); it != m_instances.cend(); ++it)
        if (!m_ownedElsewhere.contains(it.key()))
            delete it.value().data();
    m_instances.clear();
    m_ownedElsewhere.clear();
    m_factories.clear();
    m_connectors.clear();
}

WindowRegistry &windows()
{
    static WindowRegistry registry;
    return registry;
}

} // namespace hk::app
