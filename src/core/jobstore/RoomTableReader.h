#pragma once
// Reading a stored job's rooms back into room slots: one slot per row of the room table in slot order,
// every stored member from its column (names without regard to case), the return air flow from
// the room's supply air flow, and a room named "na" read as an empty slot.

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "jobstore/RoomRecord.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace hk::jobstore {

struct RoomTableRead {
    int slotsFilled = 0;             // rows read completely or in part
    int slotCounter = 0;             // the slot the read was at when it ended; 0 before the first row
    std::optional<AppError> failure; // why the read stopped early
};

// Empties `rooms`, then fills slots from 1 upward from the rows of `jobNumber` in the room table
// of the job database at `databasePath`. A Null column reads as the empty text. Stops with a
// failure when the database cannot be opened, the job has no rows, or it has more rows than there
// are slots; the slots and members read so far stay filled.
RoomTableRead readRoomTable(const QString &databasePath, std::int64_t jobNumber, RoomList &rooms);
// The same on a job database already open (in the transaction its caller reads the job in).
RoomTableRead readRoomTable(const Database &db, std::int64_t jobNumber, RoomList &rooms);

} // namespace hk::jobstore