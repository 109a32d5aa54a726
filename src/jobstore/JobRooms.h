#pragma once
// GetRoomData's work for any caller: the customer window names the job by its job number box,
// the print dialog by its job cursor.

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