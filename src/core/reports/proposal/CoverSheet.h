#pragma once
// The cover sheet that goes in front of a proposal: the letterhead, then, well down the page,
// "PROPOSAL FOR:" over the customer's name, the whole address (street, second line and city line,
// the parts that hold something) and the job date, all centred, and the footer.
//
// From inside a job the customer block is the customer window's as it stands; from the job list,
// the chosen job's saved record.

#include "reports/ReportContext.h"

namespace hk::reports {

void PrintCoverSheet(ReportContext &context);

} // namespace hk::reports
