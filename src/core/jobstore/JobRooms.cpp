/*
 * Builds the notice shown when job data cannot be read. The error-number overload wraps the number
 * in an AppError, so both overloads read alike.
 */
#include "jobstore/JobRooms.h"

#include "shared/NumberText.h"

namespace hk::jobstore {

Notice jobDataFailure(int errorNumber)
{
    return jobDataFailure(AppError(errorNumber, QString()));
}

Notice jobDataFailure(const AppError &error)
{
    return {QStringLiteral("Error getting job data: ") + num::errorNumberText(error), QStringLiteral("Database Error")};
}

} // namespace hk::jobstore
