// The open job as the load worksheet shows it, always from the job document: the current room's
// inputs, results, note and parameter line, the structure totals and the room list, each shown
// again as the document says it changed; and the engine's commands on the current room.
#include "engine/CalculateRoom.h"
#include "engine/DeleteRoom.h"
#include "engine/NamedRooms.h"
#include "engine/RoomInputs.h"
#include "engine/SizeDucts.h"
#include "model/KeptTotals.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"
#include "shared/widgets/NamedRoomList.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TextArea.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomInputBoxes.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/RoomParametersDialog.h"
#include "loadsheet/RoomValueBoxes.h"
#include "loadsheet/WorksheetView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <utility>

namespace hk::loadsheet {

// Fills `boxes` in the order of model::roomValues(), each entry looked up by the object name
// roomValueBox gives. The named room boxes are then aliases into that same array, not separate
// lookups.
ViewFields takeViewFields(const QWidget *client)
{
    ViewFields fields{};
    for (std::size_t index = 0; index < fields.boxes.size(); ++index)
        fields.boxes[index] = control<QLineEdit>(client, QLatin1String(roomValueBox(model::roomValues()[index])));
    // The index is the distance of the found value from the start of roomValues(), so
    // model::roomValue must return a pointer into that array. For example, a column found at index
    // 3 gives boxes[3].
    const auto boxOf = [&fields](const char *column) {
        return fields.boxes[std::size_t(model::roomValue(QLatin1StringView(column)) - model::roomValues().data())];
    };
    fields.txtRoomName = boxOf("S");
    fields.txtRoomLength = boxOf("A");
    fields.txtRoomWidth = boxOf("B");
    fields.txtWallHeight = boxOf("H");
    fields.txtExposedLength = boxOf("L1");
// Each label member is looked up under an object name equal to its own field name.
#define HK_TAKE_LABEL(member, name) fields.name = control<QLabel>(client, QStringLiteral(#name));
    HK_WORKSHEET_LABELS(HK_TAKE_LABEL)
#undef HK_TAKE_LABEL
    fields.txtLoadNote = control<QPlainTextEdit>(client, QStringLiteral("txtLoadNote"));
    return fields;
}

namespace {

// Text that is already shown leaves the label untouched, so repeated refreshes do not set it
// again.
void setShown(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// The name is compared directly; the first input value is skipped and every other input number is
// compared by its member pointer.
bool sameInputs(const model::Room &one, const model::Room &other)
{
    if (one.name != other.name)
        return false;
    for (const model::RoomValue &value : model::roomInputValues().subspan(1))
        if (!(one.numbers.*value.member == other.numbers.*value.member))
            return false;
    return true;
}

// Includes otherChoices, so a change in the free text beside a choice counts as a change too.
bool sameChoices(const model::Room &one, const model::Room &other)
{
    return one.floor == other.floor && one.ceiling == other.ceiling && one.walls == other.walls
           && one.otherChoices == other.otherChoices;
}

// A room's results show while it is a named room with a heat loss.
bool hasResults(const model::Room &room)
{
    // A room with loads but a heat loss of 0, an empty slot, or the name "0" shows no results.
    return room.loads && room.loads->QW.value() != 0 && !room.isEmptySlot() && room.name != QLatin1String("0");
}

} // namespace

// Every view of the worksheet follows these three signals rather than the code that changed the
// document.
void LoadWorksheet::observeDocument()
{
    model::JobDocument &doc = document();
    connect(&doc, &model::JobDocument::jobReplaced, this, [this] {
        forgetTyping();
        followCurrentRoom();
        // A job dropped for an empty new one leaves the worksheet blank until a room is shown.
        if (document().status() == model::JobStatus::New)
            ClearFields();
    });
    connect(&doc, &model::JobDocument::currentRoomChanged, this, &LoadWorksheet::followCurrentRoom);
    connect(&doc, &model::JobDocument::roomChanged, this, &LoadWorksheet::showChangedRoom);
}

// On a blank worksheet only the note and the room list follow the room. The inputs, results and
// totals stay empty until displayRoom runs.
void LoadWorksheet::followCurrentRoom()
{
    if (!m_blank) {
        displayRoom();
        return;
    }
    // Recording the room keeps the next showChangedCurrentRoom comparing against the current room.
    m_roomShown = document().room(document().currentRoom());
    showNote();
    showRoomList();
}

void LoadWorksheet::showRoom()
{
    stepToRoom(document().currentRoom());
}

// Moving to another slot on a shown worksheet relies on the currentRoomChanged handler
// (followCurrentRoom) to display the room. Staying on the same slot, or stepping from blank, calls
// displayRoom here, so the room is shown exactly once either way.
void LoadWorksheet::stepToRoom(int slot)
{
    forgetTyping();
    // The room takes its choices before it is current, so that the step shows it once, whole.
    engine::takeChoicesOfRoomBefore(document(), slot);
    const bool shownByStep = !m_blank && slot != document().currentRoom();
    document().setCurrentRoom(slot);
    if (!shownByStep)
        displayRoom();
}

// Shows every part of the room. Calculate becomes pending only when no results show, all three
// parameters are chosen and the required inputs are filled; a filled room with choices but no
// loads is one example.
void LoadWorksheet::displayRoom()
{
    m_blank = false;
    const model::Room &room = document().room(document().currentRoom());
    m_roomShown = room;
    m_inputs->show(room);
    showResults();
    showTotals();
    showParameterLine();
    showNote();
    showRoomList();
    m_parametersPair->setPending(false);
    calculatePair()->setPending(!resultsShown() && engine::roomParametersChosen(room) && m_inputs->requiredFilled());
}

// The room list row and the totals are refreshed for every room, because any room's change can
// alter the structure totals.
void LoadWorksheet::showChangedRoom(int number)
{
    m_roomList.showChanged(document().job(), number);
    if (number == document().currentRoom())
        showChangedCurrentRoom();
    showTotals();
}

void LoadWorksheet::showChangedCurrentRoom()
{
    const model::Room &room = document().room(document().currentRoom());
    // The room shown before is kept so that only the parts that changed are shown again.
    const model::Room before = std::exchange(m_roomShown, room);
    // A room calculated is shown, after a clearing too.
    if (room.loads != before.loads)
        m_blank = false;
    // Typing the boxes hold stays while the room keeps the inputs it had, or takes those typed; a
    // cleared worksheet shows none until a room is shown.
    if (!m_blank && !sameInputs(room, before) && !m_inputs->hold(room))
        m_inputs->show(room);
    // Results are always refreshed, since the loads or the name they depend on may have changed.
    showResults();
    if (!m_blank && !sameChoices(room, before))
        showParameterLine();
    showNote();
}

void LoadWorksheet::showResults()
{
    const model::Room &room = document().room(document().currentRoom());
    // room.loads is read only when results are shown, and showing them requires loads to be
    // present.
    const bool shown = resultsShown();
    setShown(m_fields.lblRoomGain, shown ? num::format(room.loads->BTU.single(), QStringLiteral("######,###")) : QString());
    setShown(m_fields.lblRoomLoss, shown ? num::format(room.loads->QW.single(), QStringLiteral("######,###")) : QString());
    setShown(m_fields.LblRoomTons, shown ? num::format(room.loads->T.single(), QStringLiteral("0.###")) : QString());
    setShown(m_fields.lblRoomHydronic, shown ? engine::roomHydronicText(room) : QString());
}

bool LoadWorksheet::resultsShown() const
{
    return !m_blank && hasResults(document().room(document().currentRoom()));
}

const model::Room &LoadWorksheet::shownRoom() const
{
    // The static empty room gives a blank worksheet a room to compare the boxes against, and the
    // reference stays valid for the caller.
    static const model::Room none;
    return m_blank ? none : document().room(document().currentRoom());
}

bool LoadWorksheet::roomTyped() const
{
    // roomChanged, with the room's name: the boxes are read once.
    return !m_detailsEdit.isEmpty() || !m_changedConditions.isEmpty() || !m_inputs->hold(shownRoom());
}

// Differs from roomTyped only in asking holdNumbers instead of hold.
bool LoadWorksheet::roomChanged() const
{
    return !m_detailsEdit.isEmpty() || !m_changedConditions.isEmpty() || !m_inputs->holdNumbers(shownRoom());
}

// Totals are computed only when the worksheet is not blank and the job has loads. When they are
// unchanged, the labels are not touched; with no totals, empty texts clear the labels.
void LoadWorksheet::showTotals()
{
    const model::Job &job = document().job();
    std::optional<model::StructureTotals> shown;
    if (!m_blank && job.hasLoads())
        shown = jobTotals();
    if (shown == m_totalsShown)
        return;
    m_totalsShown = shown;
    const model::StructureTotalTexts totals = shown ? model::structureTotalTexts(*shown) : model::StructureTotalTexts{};
    setShown(m_fields.lblTotalGain, totals.gain);
    setShown(m_fields.lblTotalLoss, totals.loss);
    setShown(m_fields.LblTotalTons, totals.tons);
    setShown(m_fields.lblTotalHydronic, totals.hydronic);
}

// Keeps one share per slot and adds them up again only after some slot's share or name changed.
// Renaming room 5 alone reuses its share but forces the sum to be added up again.
model::StructureTotals LoadWorksheet::jobTotals()
{
    const model::Job &job = document().job();
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
        const model::Room &room = job.room(slot);
        const std::optional<model::RoomLoadResults> &loads = room.loads;
        KeptShare &kept = m_shares[size_t(slot - 1)];
        // A calculated room is compared by its four results and an uncalculated one by its typed
        // cooling load text. A room that changes between calculated and uncalculated never
        // matches.
        const bool same = loads ? kept.calculated && kept.BTU == loads->BTU && kept.QW == loads->QW
                                      && kept.T == loads->T && kept.HHEAT == loads->HHEAT
                                : !kept.calculated && kept.typedLoad == room.typedCoolingLoad.text();
        if (!same) {
            kept = loads ? KeptShare{true, loads->BTU, loads->QW, loads->T, loads->HHEAT, {}, model::roomShare(room), {}}
                         : KeptShare{false, {}, {}, {}, {}, room.typedCoolingLoad.text(), model::roomShare(room), {}};
            m_sharesAddedUp.reset();
        }
        if (kept.name != room.name) {
            kept.name = room.name;
            m_sharesAddedUp.reset();
        }
    }
    if (!m_sharesAddedUp)
        m_sharesAddedUp = model::addUpStructureTotals([this](int n) -> const QString & { return m_shares[size_t(n - 1)].name; },
                                                      [this](int n) { return m_shares[size_t(n - 1)].share; });
    return *m_sharesAddedUp;
}

void LoadWorksheet::showParameterLine()
{
    // A job without rooms tells how to choose them, whatever the empty first slot keeps.
    const model::Room &room = document().room(document().currentRoom());
    // While slot 1 is empty, the hint shows even if the current room has all three choices.
    const bool chosen = !document().room(1).isEmptySlot() && engine::roomParametersChosen(room);
    setShown(m_fields.lblRoomParameters,
             chosen ? QStringLiteral("Parameters: ") + room.ceilingText() + QStringLiteral(", ") + room.floorText()
                          + QStringLiteral(", ") + room.wallsText()
                    : RoomParametersHint);
}

void LoadWorksheet::showNote()
{
    const model::Room &room = document().room(document().currentRoom());
    // A stored note of "na" shows as an empty box.
    hk::showNote(m_fields.txtLoadNote, room.note == QLatin1String("na") ? QString() : room.note);
}

void LoadWorksheet::showRoomList()
{
    m_roomList.show(document().job());
}

void LoadWorksheet::forgetTyping()
{
    m_detailsEdit.clear();
    m_changedConditions.clear();
    // Nothing is left to apply.
    m_ui.PixDesign->hide();
}

// Ducts are sized unless the calculation stopped. Notices are shown only once the hold has ended.
// Calculate stops being pending only on Calculated, yet the method returns true for every outcome
// but Stopped.
bool LoadWorksheet::calculateRoom(const model::Room &typed)
{
    Notices told;
    engine::CalculateOutcome outcome;
    {
        // The room typed, its results, its ducts and the job's returns: one change to the views.
        const model::JobDocument::Hold held(document());
        outcome = engine::CalculateTypedRoom(document(), typed, told);
        if (outcome != engine::CalculateOutcome::Stopped) {
            engine::DuctDesign design(appState().DuctSizes, m_quality,
                                      settings::designDataPath(appState().ProgramFolder));
            engine::SizeDucts(document(), design, told);
        }
    }
    showNotices(told);
    if (outcome == engine::CalculateOutcome::Calculated)
        calculatePair()->setPending(false);
    return outcome != engine::CalculateOutcome::Stopped;
}

// After deletion, showRoom displays whichever slot the document then holds as current.
void LoadWorksheet::removeRoom()
{
    Notices told;
    engine::DuctDesign design(appState().DuctSizes, m_quality, settings::designDataPath(appState().ProgramFolder));
    engine::DeleteRoom(document(), design, told);
    showNotices(told);
    showRoom();
}

} // namespace hk::loadsheet
