#pragma once
// The design criteria: one page with the job's design temperatures, design conditions and
// U-factors as saved (the CFM per ton the rooms are sized with, where an adjusted system size
// gave them another), and the duct size tables that duct sizing uses, closed by four fixed lines
// in place of a note.

#include "reports/ReportContext.h"

namespace hk::reports {

void PrintDesignCriteria(ReportContext &context);

} // namespace hk::reports
