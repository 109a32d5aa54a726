#include "jobstore/JobRooms.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/RoomTableReader.h"
#include "jobstore/RoomTexts.h"
#include "platform/AppError.h"

namespace hk::jobstore {

bool loadJobRooms(const QString &jobDatabase, std::int64_t jobNumber, RoomList &rooms, std::int16_t &currentRoom,
                  Notices &told)
{
    const RoomTableRead read = readRoomTable(jobDatabase, jobNumber, rooms);
    if (read.slotCounter > 0)
        currentRoom = static_cast<std::int16_t>(read.slotCounter);
    if (read.failure) {
        told << jobDataFailure(explainedJobDatabaseFailure(*read.failure, jobDatabase));
        return false;
    }
    told << unreadableRoomNotices(rooms);
    return true;
}

void refuseBadJobNumber(RoomList &rooms, Notices &told)
{
    rooms.erase();
    told << jobDataFailure(err::InvalidName);
}

OpenedRooms openJobRooms(const QString &jobDatabase, std::int64_t jobNumber, std::int16_t &currentRoom, Notices &told)
{
    RoomList rooms;
    loadJobRooms(jobDatabase, jobNumber, rooms, currentRoom, told);
    return {roomsOf(rooms), returnsOf(rooms[1])};
}

OpenedRooms refusedJobRooms(Notices &told)
{
    RoomList rooms;
    refuseBadJobNumber(rooms, told);
    return {roomsOf(rooms), returnsOf(rooms[1])};
}

} // namespace hk::jobstore