/*
 * Gathers the worksheet's room entry boxes by their names in roomInputs() and gives each its
 * maximum length, its prompt, the digit-only key filter when numeric, and a tab order in table
 * order. An event filter on every box marks the room changed on any key press in a numeric box and
 * emits keyReleased on each key release, while user edits are passed on as edited. The query
 * methods only read the boxes: whether the required ones are filled, whether anything is typed,
 * and which box holds the first bad number.
 */
#include "loadsheet/RoomInputBoxes.h"

#include "loadsheet/RoomInputTable.h"
#include "loadsheet/WorksheetView.h"
#include "shared/AppState.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/NumericKeyFilter.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace hk::loadsheet {

// m_required holds name, length, width and wall height, the boxes requiredFilled checks.
RoomInputBoxes::RoomInputBoxes(QWidget *client, const ViewFields &fields, QLabel *promptLine, QObject *parent)
    : QObject(parent),
      m_required{fields.txtRoomName, fields.txtRoomLength, fields.txtRoomWidth, fields.txtWallHeight}
{
    for (const RoomInput &input : roomInputs())
        m_boxes << control<QLineEdit>(client, QLatin1String(input.box));
    auto *focus = new FieldFocus(this);
    focus->setPromptLine(promptLine);
    auto *keyFilter = new NumericKeyFilter(this);
    QWidget *previous = nullptr;
    for (size_t index = 0; index < roomInputs().size(); ++index) {
        const RoomInput &input = roomInputs()[index];
        QLineEdit *edit = m_boxes[static_cast<qsizetype>(index)];
        edit->setMaxLength(input.member == 0 ? RoomNameMaxLength : RoomNumberMaxLength);
        focus->addBox(edit, QLatin1String(input.prompt), QLatin1String(input.checkTitle));
        if (input.member != 0)
            keyFilter->attach(edit);
        // Installed last, so it sees every key before the filter drops one.
        edit->installEventFilter(this);
        // textEdited fires only for user edits, not for text set by code, so showing a room emits
        // no edited.
        connect(edit, &QLineEdit::textEdited, this, &RoomInputBoxes::edited);
        if (previous)
            QWidget::setTabOrder(previous, edit);
        previous = edit;
    }
}

bool RoomInputBoxes::requiredFilled() const
{
    for (const QLineEdit *edit : m_required)
        if (edit->text().isEmpty())
            return false;
    return true;
}

bool RoomInputBoxes::anyTyped() const
{
    // Trims, so a box holding only spaces counts as untyped.
    return std::any_of(m_boxes.begin(), m_boxes.end(),
                       [](const QLineEdit *edit) { return !edit->text().trimmed().isEmpty(); });
}

// Returns the first failing numeric box in table order, or nullptr when all pass; title is written
// only on a failure.
QLineEdit *RoomInputBoxes::firstBadNumber(QString *title) const
{
    for (size_t index = 0; index < roomInputs().size(); ++index) {
        const RoomInput &input = roomInputs()[index];
        if (input.member == 0)
            continue;
        QLineEdit *edit = m_boxes[static_cast<qsizetype>(index)];
        if (!FieldFocus::passesNumberCheck(edit->text())) {
            *title = QLatin1String(input.checkTitle);
            return edit;
        }
    }
    return nullptr;
}

bool RoomInputBoxes::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // Tab moves the focus and is no key of the box: it is pressed in the box being left and
    // released in the box being entered, and neither counts.
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    // Watched objects that are not room boxes pass untouched, and the filter never consumes an
    // event.
    if (const qsizetype index = m_boxes.indexOf(watched); index >= 0) {
        const RoomInput &input = roomInputs()[static_cast<size_t>(index)];
        // Every key pressed in a numeric box counts, also one that changes no text or is dropped.
        if (type == QEvent::KeyPress && input.member != 0)
            appState().RoomChanged = 1;
        if (type == QEvent::KeyRelease)
            emit keyReleased();
    }
    return false;
}

} // namespace hk::loadsheet
