/*
 * Runs the room load calculation for one room and stores its results in the job document, or turns
 * a stop into a titled notice instead. Edits and fills share one template that differs only in the
 * change kind and in whether the job status is reset. The typed variant works on the worksheet's
 * unsaved room, and the helpers count named rooms and test for worked-out loads.
 */
#include "engine/CalculateRoom.h"

#include "engine/RoomLoads.h"
#include "engine/StructureTotals.h"
#include "engine/ValueMessages.h"
#include "shared/NumberText.h"


namespace hk::engine {

namespace {

const QString Title = QStringLiteral("Room Load Sizing");
const QString NothingStored =
    QStringLiteral("Nothing was stored for this room; please correct the value and calculate again.");

// A bad value names the member, and also its text when it was read from text rather than computed.
// A pass-limit stop has no icon; any other stop is critical.
Notice stopNotice(const RoomLoadOutcome &outcome, int slot, const QString &room)
{
    if (outcome.stop == LoadStop::InvalidValue) {
        const QString text = outcome.computed
            ? cannotCalculateText(slot, room, outcome.badMember, NothingStored)
            : notANumberText(slot, room, outcome.badMember, outcome.badText, NothingStored);
        return {text, Title, Icon::Exclamation};
    }
    const Icon icon = outcome.stop == LoadStop::PassLimit ? Icon::None : Icon::Critical;
    return {loadStopText(outcome.stop), Title, icon};
}

template <model::Change change>
CalculateOutcome calculateCurrentRoom(model::JobDocument &document, Notices &told)
{
    if (document.room(1).isEmptySlot())
        return CalculateOutcome::NoRoom;
    // "na" slots take the room before them, so the calculation moves back to the nearest slot with
    // another name and makes that slot current.
    int slot = document.currentRoom();
    while (document.room(slot).name == QLatin1String("na"))
        --slot;
    document.setCurrentRoom(slot);

    const model::Room &room = document.room(slot);
    if (!room.loadReady())
        return CalculateOutcome::NotReady;
    const RoomLoadOutcome outcome = calculateRoomLoads(room);
    if (outcome.stop != LoadStop::None) {
        told << stopNotice(outcome, slot, room.name);
        return CalculateOutcome::Stopped;
    }
    document.setRoomLoads(slot, outcome.results, change);
    if constexpr (change == model::Change::Edit)
        document.setStatus(model::JobStatus::None);
    return CalculateOutcome::Calculated;
}

} // namespace

CalculateOutcome CalculateRoom(model::JobDocument &document, Notices &told)
{
    return calculateCurrentRoom<model::Change::Edit>(document, told);
}

CalculateOutcome CalculateOpenedRoom(model::JobDocument &document, Notices &told)
{
    return calculateCurrentRoom<model::Change::Fill>(document, told);
}

CalculateOutcome CalculateTypedRoom(model::JobDocument &document, const model::Room &typed, Notices &told)
{
    const int slot = document.currentRoom();
    // At slot 1 the typed room is the one that would replace room 1, so its own name decides.
    if ((slot == 1 ? typed : document.room(1)).isEmptySlot())
        return CalculateOutcome::NoRoom;
    if (!typed.loadReady()) {
        document.setRoom(slot, typed);
        return CalculateOutcome::NotReady;
    }
    const RoomLoadOutcome outcome = calculateRoomLoads(typed);
    if (outcome.stop != LoadStop::None) {
        told << stopNotice(outcome, slot, typed.name);
        return CalculateOutcome::Stopped;
    }
    model::Room calculated = typed;
    calculated.loads = outcome.results;
    document.setRoom(slot, calculated);
    document.setStatus(model::JobStatus::None);
    return CalculateOutcome::Calculated;
}

bool loadsWorkedOut(const model::Room &room)
{
    // Example: loads with T 0 and QW 0 count as not worked out, and so do missing loads.
    return room.loads && (room.loads->T > 0 || room.loads->QW != 0);
}

int namedRoomCount(const model::Job &job)
{
    int count = 0;
    // Stops at the first empty slot: rooms 1 to 3 named, 4 empty and 5 named gives 3.
    while (count < model::Job::MaxRooms && !job.room(count + 1).isEmptySlot())
        ++count;
    return count;
}

std::optional<model::Job> calculatedJob(model::Job job, int slot)
{
    model::Room &room = job.room(slot);
    const RoomLoadOutcome outcome = calculateRoomLoads(room);
    if (outcome.stop != LoadStop::None)
        return std::nullopt;
    room.loads = outcome.results;
    return job;
}

} // namespace hk::engine
