#include "reports/proposal/JobValues.h"

#include "shared/NumberText.h"

namespace hk::reports {

double jobTextNumber(const QString &text)
{
    return num::tryToDouble(text).value_or(0.0);
}

JobConditions savedConditions(const std::optional<JobAsSaved> &saved)
{
    return saved ? saved->conditions : JobConditions();
}

} // namespace hk::reports
