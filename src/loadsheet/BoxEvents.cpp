// Keys in the room boxes: what they mark as changed and when the calculation is offered.
#include "shared/AppState.h"
#include "loadsheet/LoadCalc.h"
#include "loadsheet/RoomInputTable.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace hk::loadsheet {

bool LoadCalc::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !qobject_cast<QLineEdit *>(watched))
        return FormWindow::eventFilter(watched, event);
    // Tab moves the focus and is no key of the box: it is pressed in the box being left and
    // released in the box being entered, and neither counts.
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return FormWindow::eventFilter(watched, event);
    if (const qsizetype index = m_roomBoxes.indexOf(watched); index >= 0) {
        const RoomInput &input = roomInputs()[static_cast<size_t>(index)];
        // Every key pressed in a numeric box counts, also one that changes no text or is dropped.
        if (type == QEvent::KeyPress && input.member != 0)
            appState().RoomChanged = 1;
        if (type == QEvent::KeyRelease)
            updateCalculateOffer();
    }
    return FormWindow::eventFilter(watched, event);
}

} // namespace hk::loadsheet
