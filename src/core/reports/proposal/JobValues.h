#pragma once
// The job values the cost reports print, as the job holds them: in memory for the job open in
// the worksheets, or as its saved record keeps them, which the print dialog read.

#include "shared/JobAsSaved.h"
#include "shared/JobConditions.h"

#include <QString>
#include <optional>

namespace hk::reports {

// The design and operating-cost values of the saved job; all empty or 0 without one.
JobConditions savedConditions(const std::optional<JobAsSaved> &saved);

} // namespace hk::reports
