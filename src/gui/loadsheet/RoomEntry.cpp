// Calculating the room typed in: the offer of Calculate as the room boxes fill, the checks of
// what was typed, and the room calculated.
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomDetailsTable.h"
#include "loadsheet/RoomInputBoxes.h"
#include "loadsheet/RoomInputTable.h"
#include "engine/StorableValues.h"
#include "loadsheet/WorksheetView.h"
#include "engine/RoomInputs.h"
#include "shared/AppState.h"
#include "shared/ValueRanges.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace hk::loadsheet {

void LoadWorksheet::wireRoomInputs()
{
    m_inputs = new RoomInputBoxes(client(), m_fields, m_ui.lblpromptline, document(), this);
    setTabOrder(m_inputs->last(), m_ui.Command1);
    connect(m_inputs, &RoomInputBoxes::edited, this, [this] {
        m_roomTyped = true;
        updateCalculateOffer();
    });
    connect(calculatePair(), &PendingActionPair::yellowClicked, this, &LoadWorksheet::calculate);
    connect(calculatePair(), &PendingActionPair::greyClicked, this, &LoadWorksheet::calculateExplained);
}

bool LoadWorksheet::roomInputsComplete() const
{
    return m_inputs->requiredFilled() && engine::roomParametersChosen(document().room(document().currentRoom()));
}

void LoadWorksheet::updateCalculateOffer()
{
    calculatePair()->setPending(roomInputsComplete());
}

void LoadWorksheet::calculate()
{
    calculateTypedRoom();
}

bool LoadWorksheet::calculateTypedRoom()
{
    // In the order of RoomInputBoxes::required().
    static constexpr const char *required[] = {"A Room Name is required", "The Room Length is required",
                                               "The Room Width is required", "The Wall Height is required"};
    const QList<QLineEdit *> boxes = m_inputs->required();
    for (qsizetype index = 0; index < boxes.size(); ++index) {
        if (boxes[index]->text().trimmed().isEmpty()) {
            showMessage(QLatin1String(required[index]), Buttons::OK, QStringLiteral("Calculate"));
            boxes[index]->setFocus();
            return false;
        }
    }
    // What was typed since the room was shown is read here, once; every check and the
    // calculation take the numbers read.
    const int slot = document().currentRoom();
    const model::Room inputs = engine::roomWithEntries(document());
    const model::Room edited = m_detailsEdit.appliedTo(slot, inputs);
    if (refuseBadNumber(inputs))
        return false;
    if (refuseValueTooLarge(edited, !m_detailsEdit.isEmpty(), QStringLiteral("Calculate")))
        return false;
    if (!openingsAccepted(inputs))
        return false;
    // The Room Details values edited and not applied are calculated with the room; a room the
    // engine refused keeps what it had of them and stays due, so the user corrects it and
    // calculates again.
    m_roomTyped = false;
    document().setRoom(slot, edited);
    const bool calculated = calculateRoom(true);
    if (calculated) {
        m_detailsEdit.clear();
        calculatePair()->setPending(false);
    } else {
        document().setRoom(slot, inputs);
    }
    return calculated;
}

bool LoadWorksheet::roomTypedNotCalculated() const
{
    return m_inputs->anyTyped() && (m_roomTyped || document().roomTyped());
}

// What the user typed is never dropped by a save: the room goes into the job calculated, or the
// save is refused with the reason Calculate gives.
bool LoadWorksheet::takeValuesIntoJob()
{
    if (!roomTypedNotCalculated())
        return true;
    if (!roomInputsComplete() && m_inputs->requiredFilled()) {
        calculateExplained(); // the room's parameters are still to be chosen
        return false;
    }
    return calculateTypedRoom();
}

namespace {

struct TypedBoxes {
    QList<engine::TypedValue> values;
    QList<const char *> names; // the values' names, as the job file's columns
    QList<QLineEdit *> boxes;
};

// The title of a box's own number check, else the command's.
QString checkTitleOf(const QLineEdit *box, const QString &title)
{
    for (const RoomInput &input : roomInputs())
        if (box->objectName() == QLatin1String(input.box) && *input.checkTitle)
            return QLatin1String(input.checkTitle);
    for (const DetailBox &detail : detailBoxes())
        if (box->objectName() == QLatin1String(detail.box) && *detail.checkTitle)
            return QLatin1String(detail.checkTitle);
    return title;
}

void refuseBox(const QString &message, QLineEdit *box, const QString &title)
{
    showMessage(message, Buttons::OK, checkTitleOf(box, title));
    box->setFocus();
    box->selectAll();
}

// The room's numbers as its boxes hold them, read once (`typed`: the room with the entries and,
// with `details`, the Room Details values as edited, applied or not), each with its box.
TypedBoxes typedBoxes(const ViewFields &fields, const model::Room &typed, bool details)
{
    TypedBoxes boxes;
#define HK_TYPED(member, name)                                                                     \
    boxes.values << engine::TypedValue{&model::RoomNumbers::member, typed.numbers.member};         \
    boxes.names << #member;                                                                        \
    boxes.boxes << fields.name;
    HK_ROOM_NUMBER_BOXES(HK_TYPED)
    if (details) {
        HK_ROOM_DETAIL_BOXES(HK_TYPED)
    }
#undef HK_TYPED
    return boxes;
}

} // namespace

bool LoadWorksheet::refuseBadNumber(const model::Room &typed)
{
    // Pasted text passes the key filter, so a box may hold text that is no number.
    const TypedBoxes boxes = typedBoxes(m_fields, typed, false);
    for (qsizetype index = 0; index < boxes.values.size(); ++index) {
        const model::TypedNumber &number = boxes.values[index].number;
        if (!number.isBlank() && !number.readsStrictly()) {
            showMessage(QStringLiteral("Please check input Value"), Buttons::OK, checkTitleOf(boxes.boxes[index], {}));
            boxes.boxes[index]->setFocus();
            return true;
        }
    }
    return false;
}

bool LoadWorksheet::refuseValueOutOfRange(const model::Room &typed, bool details, const QString &title)
{
    const TypedBoxes boxes = typedBoxes(m_fields, typed, details);
    for (qsizetype index = 0; index < boxes.values.size(); ++index) {
        if (const std::optional<QString> refused =
                roomValueOutOfRange(QLatin1StringView(boxes.names[index]), boxes.values[index].number)) {
            refuseBox(*refused, boxes.boxes[index], title);
            return true;
        }
    }
    return false;
}

bool LoadWorksheet::refuseValueTooLarge(const model::Room &typed, bool details, const QString &title)
{
    if (refuseValueOutOfRange(typed, details, title))
        return true;
    const TypedBoxes boxes = typedBoxes(m_fields, typed, details);
    const std::optional<qsizetype> blamed =
        engine::valueTooLargeToStore(document().job(), document().currentRoom(), boxes.values);
    if (!blamed)
        return false;
    if (*blamed == boxes.values.size()) {
        showMessage(QStringLiteral("The loads and totals of this room would be too large "
                                   "to be saved with the job.\rPlease check the room's values."),
                    Buttons::OK, title);
        return true;
    }
    refuseBox(engine::valueTooLargeText(), boxes.boxes[*blamed], title);
    return true;
}

bool LoadWorksheet::openingsAccepted(const model::Room &typed)
{
    const std::optional<QString> question = openingsLargerThanWalls(typed.numbers);
    if (!question || showMessage(*question, Buttons::YesNoDefaultNo, QStringLiteral("Calculate")) == answer::Yes)
        return true;
    m_fields.txtExposedLength->setFocus();
    m_fields.txtExposedLength->selectAll();
    return false;
}

void LoadWorksheet::calculateExplained()
{
    showMessage(QStringLiteral("When a room name, length, width, and height, have been entered, "
                               "and you have specified ROOM PARAMETERS for this room, "
                               "this button will turn yellow, allowing you to calculate.\r"
                               "\r"
                               "If the room has already been calculated, changing any value will "
                               "enable the calculate function."),
                Buttons::OK, QStringLiteral("Calculate"));
}

} // namespace hk::loadsheet
