#include "loadsheet/RoomInputBoxes.h"

#include "loadsheet/RoomInputTable.h"
#include "loadsheet/WorksheetView.h"
#include "shared/AppState.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/NumericKeyFilter.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace hk::loadsheet {

RoomInputBoxes::RoomInputBoxes(QWidget *client, const ViewFields &fields, QLabel *promptLine,
                               model::JobDocument &document, QObject *parent)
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
        // A stored value longer than that is shown whole: the box shows what the calculation reads.
        limitTyping(edit, input.member == 0 ? RoomNameMaxLength : RoomNumberMaxLength);
        focus->addBox(edit, QLatin1String(input.prompt), QLatin1String(input.checkTitle));
        const bool numeric = input.member != 0;
        if (numeric)
            keyFilter->attach(edit);
        // Only a change of a numeric box marks the room's values changed.
        connect(edit, &QLineEdit::textEdited, this, [this, &document, numeric] {
            if (numeric)
                document.setRoomTyped(true);
            emit edited();
        });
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
    return std::any_of(m_boxes.begin(), m_boxes.end(),
                       [](const QLineEdit *edit) { return !edit->text().trimmed().isEmpty(); });
}

} // namespace hk::loadsheet
