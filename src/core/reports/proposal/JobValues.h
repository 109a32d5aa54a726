#pragma once
// The job values the cost reports print, as the job holds them: in memory for the job open in
// the worksheets, or as its saved record keeps them, which the print dialog read.

#include "shared/JobAsSaved.h"
#include "shared/JobConditions.h"

#include <QString>
#include <optional>

namespace hk::reports {

// A number that the job keeps as text (a load total "48,000", a temperature "-5", a SEER): the
// whole text read as a number, thousands separators allowed; 0 for an empty text or one that
// is not a number.
double jobTextNumber(const QString &text);

// The design and operating-cost values of the saved job; all empty or 0 without one.
JobConditions savedConditions(const std::optional<JobAsSaved> &saved);

} // namespace hk::reports
