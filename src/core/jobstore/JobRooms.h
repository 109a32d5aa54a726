#pragma once
// What the user is told when a stored job cannot be read: its record, its rooms or a report note.
// A job is read whole by readJob (JobFile.h), for the open job and for a print from the job list.

#include "platform/AppError.h"
#include "shared/Notice.h"

namespace hk::jobstore {

// "Error getting job data: " with the error number, title "Database Error": a job's record,
// rooms or report note could not be read.
Notice jobDataFailure(int errorNumber);
// The same with what the user is told of the failure (AppError::explanation) after the number.
Notice jobDataFailure(const AppError &error);

} // namespace hk::jobstore
