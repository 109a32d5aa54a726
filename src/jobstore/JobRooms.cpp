/*
 * Loads a job's rooms into the shared application state and turns job-data failures into notices:
 * loadJobRooms fills Rooms and CurrentRoom from the room table, refuseBadJobNumber empties Rooms,
 * and both report through jobDataFailure.
 */
#include "jobstore/JobRooms.h"

#include "jobstore/JobDatabase.h"
#include "jobstore/RoomTableReader.h"
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"

namespace hk::jobstore {

Notice jobDataFailure(int errorNumber)
{
    return {QStringLiteral("Error getting job data: ") + num::errorNumberText(errorNumber),
            QStringLiteral("Database Error")};
}

bool loadJobRooms(std::int64_t jobNumber, Notices &told)
{
    AppState &state = appState();
    const RoomTableRead read = readRoomTable(jobDatabasePath(), jobNumber, state.Rooms);
    // A count of zero leaves CurrentRoom unchanged; this runs before the failure check, so a
    // partial read still moves it.
    if (read.slotCounter > 0)
        state.CurrentRoom = static_cast<std::int16_t>(read.slotCounter);
    if (read.failure) {
        told << jobDataFailure(read.failure->number());
        return false;
    }
    return true;
}

void refuseBadJobNumber(Notices &told)
{
    appState().Rooms.erase();
    told << jobDataFailure(err::InvalidName);
}

} // namespace hk::jobstore
