#pragma once
// GetRoomData's work: the customer window opening a job by its job number box. A print from the
// job list reads its rooms into a list of its own (readRoomTable), never into the open job.

#include "platform/AppError.h"
#include "model/Job.h"
#include "shared/JobDataFailure.h"
#include "shared/Notice.h"
#include "jobstore/RoomRecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace hk::jobstore {

// Fills `rooms` from the job's room table in `jobDatabase` and leaves `currentRoom` one past the
// last slot filled. A failure adds jobDataFailure to `told`; the slots read until then stay
// filled. True when the whole table was read.
bool loadJobRooms(const QString &jobDatabase, std::int64_t jobNumber, RoomList &rooms, std::int16_t &currentRoom,
                  Notices &told);

// A job number that names no job: `rooms` are emptied and the failure told.
void refuseBadJobNumber(RoomList &rooms, Notices &told);

// The open job's rooms as a job's room table holds them, and its returns (the first slot's row).
struct OpenedRooms {
    std::array<model::Room, model::Job::MaxRooms> rooms;
    std::optional<model::ReturnSizing> returns;
};
// loadJobRooms for the open job: the rooms read (those read until a failure), typed.
OpenedRooms openJobRooms(const QString &jobDatabase, std::int64_t jobNumber, std::int16_t &currentRoom, Notices &told);
// refuseBadJobNumber for the open job: no rooms.
OpenedRooms refusedJobRooms(Notices &told);

// "Error getting job data: ", the job store's as the report notes' (shared/JobDataFailure.h).
using hk::jobDataFailure;

} // namespace hk::jobstore