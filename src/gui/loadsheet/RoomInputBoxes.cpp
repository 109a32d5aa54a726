/*
 * Gathers the worksheet's room boxes into one object. The constructor gives each box its typing
 * limit, its prompt and check title through one shared FieldFocus, and a numeric key filter on
 * number boxes; it also chains the boxes in tab order and passes every textEdited on as edited().
 * texts() reads the boxes so the worksheet can build the typed room, and show() writes a room into
 * them. hold() and holdNumbers() compare the boxes with a room using the same shownText rule as
 * show(), so a box left blank for a zero still counts as holding the room. Position i of the boxes
 * matches position i of roomInputs() and model::roomInputValues() throughout.
 */
#include "loadsheet/RoomInputBoxes.h"

#include "loadsheet/RoomInputTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/NumericKeyFilter.h"
#include "shared/widgets/TextBox.h"

#include <QLabel>
#include <QLineEdit>

namespace hk::loadsheet {

namespace {

// The text a box shows for a room's value: the name of an emptied slot ("na") as none; a number
// as typed, and nothing for one that reads 0.
QString shownText(const model::Room &room, const model::RoomValue &value)
{
    // Only the name entry has no member, so this branch is the name box; a stored name of "na"
    // shows as an empty box.
    if (!value.member)
        return room.name == QLatin1String("na") ? QString() : room.name;
    const model::TypedNumber &number = room.numbers.*value.member;
    return number.leading() == 0 ? QString() : number.text();
}

// The box holds the value as the room keeps it, or as the box shows it.
bool holds(const QLineEdit *box, const model::Room &room, const model::RoomValue &value)
{
    // Either form counts as held. For example, a width kept as "0" that shows as an empty box
    // holds the room, and so does the same box holding the text "0".
    const QString &kept = value.member ? (room.numbers.*value.member).text() : room.name;
    return box->text() == kept || box->text() == shownText(room, value);
}

} // namespace

// m_required takes the first four boxes (name, length, width, height), so `boxes` needs at least
// four entries. The loop reads roomInputs() and roomInputValues() at the same index as each box,
// so their order must match the boxes' order.
RoomInputBoxes::RoomInputBoxes(std::span<QLineEdit *const> boxes, QLabel *promptLine, QObject *parent)
    : QObject(parent), m_boxes(boxes.begin(), boxes.end()),
      m_required{m_boxes[0], m_boxes[1], m_boxes[2], m_boxes[3]}
{
    auto *focus = new FieldFocus(this);
    focus->setPromptLine(promptLine);
    auto *keyFilter = new NumericKeyFilter(this);
    QWidget *previous = nullptr;
    for (qsizetype index = 0; index < m_boxes.size(); ++index) {
        const RoomInput &input = roomInputs()[size_t(index)];
        const model::RoomValue &value = model::roomInputValues()[size_t(index)];
        QLineEdit *edit = m_boxes[index];
        const bool numeric = value.member != nullptr;
        // Number boxes take at most RoomNumberMaxLength (6) characters; the name box takes the
        // stored width of its room value.
        limitTyping(edit, numeric ? RoomNumberMaxLength : value.storedWidth, QLatin1String(value.caption));
        focus->addBox(edit, QLatin1String(input.prompt), QLatin1String(input.checkTitle));
        if (numeric)
            keyFilter->attach(edit);
        connect(edit, &QLineEdit::textEdited, this, &RoomInputBoxes::edited);
        // Each box follows the one before it, starting from the first. The worksheet then links
        // last() to the next control.
        if (previous)
            QWidget::setTabOrder(previous, edit);
        previous = edit;
    }
}

bool RoomInputBoxes::requiredFilled() const
{
    // Only emptiness is checked, so a box holding spaces counts as filled here; calculateTypedRoom
    // trims before it refuses a required box.
    for (const QLineEdit *edit : m_required)
        if (edit->text().isEmpty())
            return false;
    return true;
}

model::RoomInputTexts RoomInputBoxes::texts() const
{
    model::RoomInputTexts texts;
    for (qsizetype index = 0; index < m_boxes.size(); ++index)
        texts[size_t(index)] = m_boxes[index]->text();
    return texts;
}

void RoomInputBoxes::show(const model::Room &room)
{
    for (qsizetype index = 0; index < m_boxes.size(); ++index) {
        const QString shown = shownText(room, model::roomInputValues()[size_t(index)]);
        // Boxes already showing the text are left untouched. The static_cast takes every box to be
        // a TextBox.
        if (m_boxes[index]->text() != shown)
            static_cast<TextBox *>(m_boxes[index])->showText(shown);
    }
}

void RoomInputBoxes::clear()
{
    for (QLineEdit *edit : m_boxes)
        edit->clear();
}

bool RoomInputBoxes::hold(const model::Room &room) const
{
    // Box 0 is the name; holdNumbers() checks the rest, from index 1.
    return holds(m_boxes[0], room, model::roomInputValues()[0]) && holdNumbers(room);
}

bool RoomInputBoxes::holdNumbers(const model::Room &room) const
{
    for (qsizetype index = 1; index < m_boxes.size(); ++index)
        if (!holds(m_boxes[index], room, model::roomInputValues()[size_t(index)]))
            return false;
    return true;
}

} // namespace hk::loadsheet
