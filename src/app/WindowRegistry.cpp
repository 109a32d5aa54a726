#include "app/WindowRegistry.h"

namespace hk::app {

void WindowRegistry::define(const QString &name, Factory make)
{
    m_factories.insert(name, std::move(make));
}

bool WindowRegistry::isDefined(const QString &name) const
{
    return m_factories.contains(name);
}

QWidget *WindowRegistry::loaded(const QString &name) const
{
    return m_loaded.value(name).data();
}

QWidget *WindowRegistry::load(const QString &name)
{
    if (QWidget *existing = loaded(name))
        return existing;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.cend())
        return nullptr;
    QWidget *window = (*factory)();
    if (window)
        m_loaded.insert(name, window);
    return window;
}

void WindowRegistry::adopt(const QString &name, QWidget *window)
{
    m_loaded.insert(name, window);
    m_adopted.insert(name);
}

void WindowRegistry::unload(const QString &name)
{
    QPointer<QWidget> window = m_loaded.take(name);
    if (m_adopted.remove(name))
        return; // its maker owns it
    if (window) {
        window->close();
        delete window.data();
    }
}

void WindowRegistry::clear()
{
    const QStringList names = m_loaded.keys();
    for (const QString &name : names)
        unload(name);
    m_factories.clear();
}

WindowRegistry &windows()
{
    static WindowRegistry registry;
    return registry;
}

} // namespace hk::app
