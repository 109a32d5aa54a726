#pragma once
// The payback analysis report: one page comparing the standard and the high-efficiency
// equipment (names, prices, seasonal costs), their annual operating costs and price difference,
// the annual savings with the years to recover the added price, and the savings after 1, 5, 10,
// 15 and 20 years, inside the report frame with the payback note. It computes nothing: every
// value prints as the payback worksheet or the saved job holds it.
//
// Printed from the payback worksheet it takes the worksheet's values as they stand, saved or
// not; otherwise the job's saved record, where a value never saved prints "--".
//
// Each block's values stand in one column clear of its labels, and a value wider than the room
// to the band's edge (an equipment description) goes on under itself: nothing is cut or overprinted.

#include "reports/ReportContext.h"

namespace hk::reports {

void PrintPayback(ReportContext &context);

} // namespace hk::reports
