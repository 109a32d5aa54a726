#pragma once
// GetRoomData's work: the customer window opening a job by its job number box. A print from the
// job list reads its rooms into a list of its own (readRoomTable), never into the open job.

#include "shared/Notice.h"

#include <cstdint>

namespace hk::jobstore {

// Fills Rooms from the job's room table and leaves CurrentRoom one past the last slot filled.
// A failure adds jobDataFailure to `told`; the slots read until then stay filled. True when the
// whole table was read.
bool loadJobRooms(std::int64_t jobNumber, Notices &told);

// A job number that names no job: the rooms in memory are emptied and the failure told.
void refuseBadJobNumber(Notices &told);

// "Error getting job data: " with the error number, title "Database Error": a job's record,
// rooms or report note could not be read.
Notice jobDataFailure(int errorNumber);

} // namespace hk::jobstore