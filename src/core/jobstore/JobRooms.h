#pragma once
// What the user is told when a stored job cannot be read: its record, its rooms or a report note.
// A job is read whole by readJob (JobFile.h), for the open job and for a print from the job list.

#include "shared/JobDataFailure.h"

namespace hk::jobstore {

// "Error getting job data: " with the error number, title "Database Error": the job store's as the
// report notes' (shared/JobDataFailure.h).
using hk::jobDataFailure;

} // namespace hk::jobstore
