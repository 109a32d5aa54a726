// Calculating the room typed in: the offer of Calculate as the room boxes fill, the checks of
// what was typed, and the room calculated.
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomDetailsTable.h"
#include "loadsheet/RoomInputBoxes.h"
#include "loadsheet/RoomInputTable.h"
#include "engine/StorableValues.h"
#include "jobstore/RoomRows.h"
#include "loadsheet/WorksheetView.h"
#include "engine/RoomInputs.h"
#include "model/RoomValues.h"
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
    m_inputs = new RoomInputBoxes(std::span(m_fields.boxes).first(model::RoomInputCount), m_ui.lblpromptline, this);
    setTabOrder(m_inputs->last(), m_ui.Command1);
    connect(m_inputs, &RoomInputBoxes::edited, this, &LoadWorksheet::updateCalculateOffer);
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
    const model::Room inputs = typedRoom();
    const model::Room edited = m_detailsEdit.appliedTo(document().currentRoom(), inputs);
    if (refuseBadNumber(inputs))
        return false;
    if (refuseValueTooLarge(edited, !m_detailsEdit.isEmpty(), QStringLiteral("Calculate")))
        return false;
    if (!openingsAccepted(inputs))
        return false;
    // The Room Details values edited and not applied are calculated with the room; a room the
    // engine refuses changes nothing of the job, and the typing stays for the user to correct.
    const bool calculated = calculateRoom(edited);
    if (calculated) {
        forgetTyping();
        calculatePair()->setPending(false);
    }
    return calculated;
}

model::Room LoadWorksheet::typedRoom() const
{
    return model::withTypedInputs(document().room(document().currentRoom()), m_inputs->texts());
}

// What the user typed is never dropped by a save: the room goes into the job calculated, or the
// save is refused with the reason Calculate gives.
bool LoadWorksheet::takeValuesIntoJob()
{
    if (!roomTyped())
        return true;
    if (!roomInputsComplete() && m_inputs->requiredFilled()) {
        calculateExplained(); // the room's parameters are still to be chosen
        return false;
    }
    return calculateTypedRoom();
}

// A room typed and not calculated is asked about before a print, as a typed total is: the
// reports print the job as calculated, so Print once left typing (a people count) out without a
// word.
bool LoadWorksheet::printAllowed()
{
    if (!roomTyped())
        return true;
    const int chosen =
        showChoice(QStringLiteral("Room \"%1\" has changes that are not calculated yet.\r"
                                  "Calculate the room and print, or print the job as last calculated?")
                       .arg(m_fields.txtRoomName->text()),
                   QStringLiteral("Print"),
                   {QStringLiteral("Calculate and Print"), QStringLiteral("Print as Calculated"), QStringLiteral("Cancel")});
    if (chosen == 0)
        return takeValuesIntoJob();
    return chosen == 1;
}

namespace {

struct TypedBoxes {
    QList<engine::TypedValue> values;
    QList<QLineEdit *> boxes;
};

// The title of a box's own number check, else the command's.
QString checkTitleOf(const QLineEdit *box, const QString &title)
{
    for (std::size_t index = 0; index < roomInputs().size(); ++index)
        if (box->objectName() == QLatin1String(roomInputs()[index].box) && *roomInputs()[index].checkTitle)
            return QLatin1String(roomInputs()[index].checkTitle);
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

// The room's numbers as its boxes hold them, read once (`typed`: the room with the boxes' texts
// and, with `details`, the Room Details values as edited, applied or not), each with its box.
TypedBoxes typedBoxes(const ViewFields &fields, const model::Room &typed, bool details)
{
    TypedBoxes boxes;
    const std::size_t count = details ? model::roomValues().size() : std::size_t(model::RoomInputCount);
    for (std::size_t index = 1; index < count; ++index) {
        const model::RoomValue &value = model::roomValues()[index];
        boxes.values << engine::TypedValue{value.member, typed.numbers.*value.member};
        boxes.boxes << fields.boxes[index];
    }
    return boxes;
}

} // namespace

namespace {

const QString BadNumberText = QStringLiteral("Please check input Value");

} // namespace

std::optional<std::size_t> LoadWorksheet::badNumber(const model::Room &typed)
{
    // Pasted text passes the key filter, so a box may hold text that is no number.
    for (std::size_t index = 1; index < std::size_t(model::RoomInputCount); ++index) {
        const model::TypedNumber &number = typed.numbers.*model::roomValues()[index].member;
        if (!number.isBlank() && !number.readsStrictly())
            return index;
    }
    return std::nullopt;
}

bool LoadWorksheet::refuseBadNumber(const model::Room &typed)
{
    const std::optional<std::size_t> bad = badNumber(typed);
    if (!bad)
        return false;
    QLineEdit *box = m_fields.boxes[*bad];
    showMessage(BadNumberText, Buttons::OK, checkTitleOf(box, {}));
    box->setFocus();
    return true;
}

std::optional<std::pair<std::size_t, QString>> LoadWorksheet::valueOutOfRange(const model::Room &typed, bool details)
{
    const std::size_t count = details ? model::roomValues().size() : std::size_t(model::RoomInputCount);
    for (std::size_t index = 1; index < count; ++index) {
        const model::RoomValue &value = model::roomValues()[index];
        if (std::optional<QString> refused = model::roomValueOutOfRange(value, typed.numbers.*value.member))
            return std::pair{index, std::move(*refused)};
    }
    return std::nullopt;
}

bool LoadWorksheet::refuseValueOutOfRange(const model::Room &typed, bool details, const QString &title)
{
    const std::optional<std::pair<std::size_t, QString>> refused = valueOutOfRange(typed, details);
    if (refused)
        refuseBox(refused->second, m_fields.boxes[refused->first], title);
    return refused.has_value();
}

QString LoadWorksheet::whySaveCannotWork() const
{
    if (!roomTyped())
        return {};
    const model::Room inputs = typedRoom();
    if (badNumber(inputs))
        return BadNumberText;
    const model::Room edited = m_detailsEdit.appliedTo(document().currentRoom(), inputs);
    const std::optional<std::pair<std::size_t, QString>> refused = valueOutOfRange(edited, !m_detailsEdit.isEmpty());
    return refused ? refused->second : QString();
}

bool LoadWorksheet::refuseValueTooLarge(const model::Room &typed, bool details, const QString &title)
{
    if (refuseValueOutOfRange(typed, details, title))
        return true;
    const TypedBoxes boxes = typedBoxes(m_fields, typed, details);
    const std::optional<qsizetype> blamed =
        engine::valueTooLargeToStore(document().job(), document().currentRoom(), boxes.values, jobstore::storableLimits());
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
