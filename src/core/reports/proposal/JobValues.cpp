#include "reports/proposal/JobValues.h"

namespace hk::reports {

JobConditions savedConditions(const std::optional<JobAsSaved> &saved)
{
    return saved ? saved->conditions : JobConditions();
}

} // namespace hk::reports
