#pragma once
// "Error getting job data: " with the error number, title "Database Error": a job's record, its
// rooms or a report note printed with it could not be read. The job store and the report notes
// both tell it.

#include "platform/files/AppError.h"
#include "shared/Notice.h"

namespace hk {

Notice jobDataFailure(int errorNumber);
// The same with what the user is told of the failure (AppError::explanation) after the number.
Notice jobDataFailure(const AppError &error);

} // namespace hk
