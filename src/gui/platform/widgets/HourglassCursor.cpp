/*
 * Drives Qt's override-cursor stack. HourglassCursor pushes and pops one wait cursor, while
 * NormalPointer pops them all, counting, and pushes that many back when it dies. withNormalPointer
 * runs each notice inside a NormalPointer.
 */
#include "platform/widgets/HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <utility>

namespace hk {

HourglassCursor::HourglassCursor()
{
    if (qGuiApp)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourglassCursor::~HourglassCursor()
{
    if (qGuiApp && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

NormalPointer::NormalPointer()
{
    if (!qGuiApp)
        return;
    for (; QGuiApplication::overrideCursor(); ++m_lifted)
        QGuiApplication::restoreOverrideCursor();
}

NormalPointer::~NormalPointer()
{
    for (; m_lifted > 0; --m_lifted)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Tell withNormalPointer(Tell tell)
{
    return [tell = std::move(tell)](const Notice &notice) {
        const NormalPointer shown;
        tell(notice);
    };
}

void restoreNormalPointer()
{
    if (!qGuiApp)
        return;
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace hk
