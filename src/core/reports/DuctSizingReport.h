#pragma once
// The duct sizing report: one page per room with the room's dimensions, loads and air flows, its
// supply runs and own return, the job's central returns, the duct size tables in force, the
// room's duct note and the duct note of the report notes.

#include "reports/ReportContext.h"

namespace hk::reports {

void PrintDuctSizing(ReportContext &context);

} // namespace hk::reports
