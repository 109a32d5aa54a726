#include "reports/proposal/JobValues.h"

#include "jobstore/StoredJob.h"
#include "shared/NumberText.h"

namespace hk::reports {

double jobTextNumber(const QString &text)
{
    return num::tryToDouble(text).value_or(0.0);
}

JobConditions savedConditions(const JobRecord *record)
{
    JobConditions conditions;
    if (record)
        jobstore::loadJobConditions(*record, conditions);
    return conditions;
}

} // namespace hk::reports
