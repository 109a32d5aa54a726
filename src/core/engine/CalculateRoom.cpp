#include "engine/CalculateRoom.h"

#include "engine/RoomLoads.h"
#include "model/KeptTotals.h"
#include "engine/ValueMessages.h"
#include "shared/NumberText.h"


namespace hk::engine {

namespace {

const QString Title = QStringLiteral("Room Load Sizing");
const QString NothingStored =
    QStringLiteral("Nothing was stored for this room; please correct the value and calculate again.");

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

} // namespace

CalculateOutcome CalculateRoom(model::JobDocument &document, Notices &told)
{
    if (document.room(1).isEmptySlot())
        return CalculateOutcome::NoRoom;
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
    document.setRoomLoads(slot, outcome.results);
    document.setRoomTyped(false);
    document.setStatus(model::JobStatus::None);
    return CalculateOutcome::Calculated;
}

bool loadsWorkedOut(const model::Room &room)
{
    return room.loads && (room.loads->T.value() > 0 || room.loads->QW.value() != 0);
}

int namedRoomCount(const model::Job &job)
{
    int count = 0;
    while (count < model::Job::MaxRooms && !job.room(count + 1).isEmptySlot())
        ++count;
    return count;
}

} // namespace hk::engine
