#pragma once
// GetRoomData's work for any caller: the customer window names the job by its job number box,
// the print dialog by its job cursor.

#include <cstdint>

namespace hk {

// Fills Rooms from the job's room table and leaves CurrentRoom one past the last slot filled.
// A failure shows "Error getting job data: " with its number (title "Database Error"); the
// slots read until then stay filled. True when the whole table was read.
bool loadJobRooms(std::int64_t jobNumber);

// Shows the failure message for a job number that names no job.
void reportBadJobNumber();

// "Error getting job data: " with the error number, title "Database Error": a job's record,
// rooms or report note could not be read.
void reportJobDataFailure(int errorNumber);

} // namespace hk
