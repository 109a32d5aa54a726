#pragma once
// The job values the cost reports print, as the job holds them: in memory for the job open in
// the worksheets, or in the saved record that the print dialog's job cursor stands on.

#include "shared/JobRecord.h"
#include "shared/JobConditions.h"

#include <QString>

namespace hk::reports {

// A number that the job keeps as text (a load total "48,000", a temperature "-5", a SEER): the
// whole text read as a number, thousands separators allowed; 0 for an empty text or one that
// is not a number.
double jobTextNumber(const QString &text);

// The design and operating-cost values of a saved record as opening the job would take them
// (Null fields give 0); all 0 without a record. The open job's own values are not touched.
JobConditions savedConditions(const JobRecord *record);

} // namespace hk::reports
