#pragma once
// The load detail: one page per room with the room's inputs, the design temperatures that apply
// to it, its design conditions and U-factors, its summer heat gains and winter heat losses, and
// the totals for the entire structure, inside the report frame with the load note.

#include "reports/ReportContext.h"

namespace hk::reports {

void PrintLoadDetail(ReportContext &context);

} // namespace hk::reports
