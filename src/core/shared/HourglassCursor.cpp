/*
 * Pushes a wait cursor when constructed and pops one when destroyed; both do nothing without a
 * QGuiApplication.
 */
#include "shared/HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace hk {

HourglassCursor::HourglassCursor()
{
    if (qGuiApp)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourglassCursor::~HourglassCursor()
{
    // The check keeps the destructor from popping after restoreNormalPointer has already emptied
    // the stack.
    if (qGuiApp && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void restoreNormalPointer()
{
    if (!qGuiApp)
        return;
    // Override cursors stack, one for each live HourglassCursor, so the loop pops them all.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace hk
