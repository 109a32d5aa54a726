#include "jobstore/JobRooms.h"

#include "jobstore/JobDatabase.h"
#include "jobstore/RoomTableReader.h"
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/NumberText.h"

namespace hk {

void reportJobDataFailure(int errorNumber)
{
    showMessage(QStringLiteral("Error getting job data: ") + num::errorNumberText(errorNumber), Buttons::OK,
                QStringLiteral("Database Error"));
}

bool loadJobRooms(std::int64_t jobNumber)
{
    AppState &state = appState();
    const RoomTableRead read = readRoomTable(jobDatabasePath(), jobNumber, state.Rooms);
    if (read.slotCounter > 0)
        state.CurrentRoom = static_cast<std::int16_t>(read.slotCounter);
    if (read.failure) {
        reportJobDataFailure(read.failure->number());
        return false;
    }
    return true;
}

void reportBadJobNumber()
{
    appState().Rooms.erase();
    reportJobDataFailure(err::InvalidName);
}

} // namespace hk
