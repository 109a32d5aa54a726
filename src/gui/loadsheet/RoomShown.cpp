// The open job as the load worksheet shows it, always from the job document: the current room's
// inputs, results, note and parameter line, the structure totals and the room list, each shown
// again as the document says it changed; and the engine's commands on the current room.
#include "engine/CalculateRoom.h"
#include "engine/DeleteRoom.h"
#include "engine/NamedRooms.h"
#include "engine/RoomInputs.h"
#include "engine/SizeDucts.h"
#include "jobstore/RoomTexts.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"
#include "shared/widgets/NamedRoomList.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/EntryBoxes.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TextArea.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/RoomParametersDialog.h"
#include "loadsheet/WorksheetView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <utility>

namespace hk::loadsheet {

ViewFields takeViewFields(const QWidget *client)
{
    return {
#define HK_TAKE_BOX(member, name) HK_CONTROL(client, QLineEdit, name),
        HK_ROOM_INPUT_BOXES(HK_TAKE_BOX) HK_ROOM_DETAIL_BOXES(HK_TAKE_BOX)
#undef HK_TAKE_BOX
#define HK_TAKE_LABEL(member, name) HK_CONTROL(client, QLabel, name),
        HK_WORKSHEET_LABELS(HK_TAKE_LABEL)
#undef HK_TAKE_LABEL
        HK_CONTROL(client, QPlainTextEdit, txtLoadNote)};
}

namespace {

void setShown(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// A number of the room as its box shows it: as typed, and nothing for one that reads 0.
QString shownNumber(const model::TypedNumber &number)
{
    return number.leading() == 0 ? QString() : number.text();
}

// The room's inputs as its boxes show them; the name of an emptied slot ("na") is none.
RoomInputEntries entriesOf(const model::Room &room)
{
    RoomInputEntries entries;
    entries.S = room.name == QLatin1String("na") ? QString() : room.name;
#define HK_SHOW_NUMBER(member) entries.member = shownNumber(room.numbers.member);
    HK_ROOM_INPUT_NUMBERS(HK_SHOW_NUMBER)
#undef HK_SHOW_NUMBER
    return entries;
}

bool sameInputs(const model::Room &one, const model::Room &other)
{
    if (one.name != other.name)
        return false;
#define HK_SAME_NUMBER(member)                                                                     \
    if (!(one.numbers.member == other.numbers.member))                                             \
        return false;
    HK_ROOM_INPUT_NUMBERS(HK_SAME_NUMBER)
#undef HK_SAME_NUMBER
    return true;
}

// The entries as typed are what the room keeps: taken into it, they would change nothing.
bool entriesHoldInputs(const RoomInputEntries &entries, const model::Room &room)
{
    if (entries.S != room.name)
        return false;
#define HK_HELD_NUMBER(member)                                                                     \
    if (entries.member != room.numbers.member.text())                                             \
        return false;
    HK_ROOM_INPUT_NUMBERS(HK_HELD_NUMBER)
#undef HK_HELD_NUMBER
    return true;
}

bool sameChoices(const model::Room &one, const model::Room &other)
{
    return one.floor == other.floor && one.ceiling == other.ceiling && one.walls == other.walls
           && one.otherChoices == other.otherChoices;
}

// A room's results show while it is a named room with a heat loss.
bool hasResults(const model::Room &room)
{
    return room.loads && room.loads->QW != 0 && !room.isEmptySlot() && room.name != QLatin1String("0");
}

} // namespace

void LoadWorksheet::keepRoomEntries()
{
    keepEntriesInDocument<RoomInputEntries>(this, document(),
                                            {
#define HK_ENTRY_BOX(member, name) {m_fields.name, &RoomInputEntries::member},
                                                HK_ROOM_INPUT_BOXES(HK_ENTRY_BOX)
#undef HK_ENTRY_BOX
                                            },
                                            &model::JobDocument::roomEntries, &model::JobDocument::setRoomEntries,
                                            &model::JobDocument::roomEntriesChanged);
}

void LoadWorksheet::observeDocument()
{
    model::JobDocument &doc = document();
    connect(&doc, &model::JobDocument::jobReplaced, this, [this] {
        forgetTyping();
        followCurrentRoom();
    });
    connect(&doc, &model::JobDocument::currentRoomChanged, this, &LoadWorksheet::followCurrentRoom);
    connect(&doc, &model::JobDocument::roomChanged, this, &LoadWorksheet::showChangedRoom);
}

void LoadWorksheet::followCurrentRoom()
{
    if (!m_blank) {
        displayRoom();
        return;
    }
    m_roomShown = document().room(document().currentRoom());
    showNote();
    showRoomList();
}

void LoadWorksheet::showRoom()
{
    forgetTyping();
    engine::takeChoicesOfRoomBefore(document());
    displayRoom();
}

void LoadWorksheet::displayRoom()
{
    m_blank = false;
    const model::Room &room = document().room(document().currentRoom());
    m_roomShown = room;
    document().setRoomEntries(entriesOf(room));
    showResults();
    showTotals();
    showParameterLine();
    showNote();
    showRoomList();
    m_parametersPair->setPending(false);
    const RoomInputEntries &entries = document().roomEntries();
    const bool due = !resultsShown() && engine::roomParametersChosen(room) && !entries.S.isEmpty()
                     && !entries.A.isEmpty() && !entries.B.isEmpty() && !entries.H.isEmpty();
    calculatePair()->setPending(due);
}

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
    const model::Room before = std::exchange(m_roomShown, room);
    // Typing the boxes hold stays while the room keeps the inputs it had, or takes those typed.
    if (!sameInputs(room, before) && !entriesHoldInputs(document().roomEntries(), room))
        document().setRoomEntries(entriesOf(room));
    // A room calculated is shown, after a clearing too.
    if (room.loads != before.loads)
        m_blank = false;
    showResults();
    if (!m_blank && !sameChoices(room, before))
        showParameterLine();
    showNote();
}

void LoadWorksheet::showResults()
{
    const model::Room &room = document().room(document().currentRoom());
    const bool shown = !m_blank && hasResults(room);
    setShown(m_fields.lblRoomGain, shown ? num::format(room.loads->BTU, QStringLiteral("######,###")) : QString());
    setShown(m_fields.lblRoomLoss, shown ? num::format(room.loads->QW, QStringLiteral("######,###")) : QString());
    setShown(m_fields.LblRoomTons, shown ? num::format(room.loads->T, QStringLiteral("0.###")) : QString());
    setShown(m_fields.lblRoomHydronic, shown ? engine::roomHydronicText(room) : QString());
}

bool LoadWorksheet::resultsShown() const
{
    return !m_fields.lblRoomLoss->text().isEmpty();
}

bool LoadWorksheet::loadTotalShown() const
{
    return !m_fields.lblTotalLoss->text().isEmpty();
}

void LoadWorksheet::showTotals()
{
    const model::Job &job = document().job();
    std::optional<model::StructureTotals> shown;
    if (!m_blank && job.hasLoads())
        shown = jobTotals();
    if (shown == m_totalsShown)
        return;
    m_totalsShown = shown;
    const jobstore::StructureTotalTexts totals = shown ? jobstore::structureTotalTexts(*shown) : jobstore::StructureTotalTexts{};
    setShown(m_fields.lblTotalGain, totals.gain);
    setShown(m_fields.lblTotalLoss, totals.loss);
    setShown(m_fields.LblTotalTons, totals.tons);
    setShown(m_fields.lblTotalHydronic, totals.hydronic);
}

model::StructureTotals LoadWorksheet::jobTotals()
{
    const model::Job &job = document().job();
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
        const model::Room &room = job.room(slot);
        const std::optional<model::RoomLoadResults> &loads = room.loads;
        KeptShare &kept = m_shares[size_t(slot - 1)];
        const bool same = loads ? kept.calculated && kept.BTU == loads->BTU && kept.QW == loads->QW
                                      && kept.T == loads->T && kept.HHEAT == loads->HHEAT
                                : !kept.calculated && kept.typedLoad == room.typedCoolingLoad.text();
        if (!same) {
            kept = loads ? KeptShare{true, loads->BTU, loads->QW, loads->T, loads->HHEAT, {}, model::roomShare(room), {}}
                         : KeptShare{false, 0, 0, 0, 0, room.typedCoolingLoad.text(), model::roomShare(room), {}};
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
    const bool chosen = !document().room(1).isEmptySlot() && engine::roomParametersChosen(room);
    setShown(m_fields.lblRoomParameters,
             chosen ? QStringLiteral("Parameters: ") + room.ceilingText() + QStringLiteral(", ") + room.floorText()
                          + QStringLiteral(", ") + room.wallsText()
                    : RoomParametersHint);
}

void LoadWorksheet::showNote()
{
    const model::Room &room = document().room(document().currentRoom());
    hk::showNote(m_fields.txtLoadNote, room.note == QLatin1String("na") ? QString() : room.note);
}

void LoadWorksheet::showRoomList()
{
    m_roomList.show(document().job());
}

void LoadWorksheet::putBackRoom(int slot, const model::Room &room, model::JobParts unsavedBefore)
{
    document().setRoom(slot, room);
    if (!unsavedBefore.testFlag(model::JobPart::Rooms))
        document().markSaved(model::JobPart::Rooms);
}

void LoadWorksheet::forgetTyping()
{
    m_roomTyped = false;
    m_detailsEdit.clear();
}

bool LoadWorksheet::calculateRoom(bool sizing)
{
    Notices told;
    const engine::CalculateOutcome outcome = engine::CalculateRoom(document(), told);
    if (sizing && outcome != engine::CalculateOutcome::Stopped) {
        engine::DuctDesign design(appState().DuctSizes, m_quality, settings::designDataPath(appState().ProgramFolder));
        engine::SizeDucts(document(), design, told);
    }
    showNotices(told);
    if (outcome == engine::CalculateOutcome::Calculated)
        calculatePair()->setPending(false);
    return outcome != engine::CalculateOutcome::Stopped;
}

void LoadWorksheet::removeRoom()
{
    Notices told;
    engine::DuctDesign design(appState().DuctSizes, m_quality, settings::designDataPath(appState().ProgramFolder));
    engine::DeleteRoom(document(), design, told);
    showNotices(told);
    showRoom();
}

} // namespace hk::loadsheet
