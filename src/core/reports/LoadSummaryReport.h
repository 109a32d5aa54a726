#pragma once
// The load summary: one page with a row per room (floor area, heating loss, hydronic baseboard
// length, latent and sensible gain, cooling gain, tons, air flow) and the job's totals, inside
// the report frame with the load note.

#include "reports/ReportContext.h"

namespace hk::reports {

void PrintLoadSummary(ReportContext &context);

} // namespace hk::reports
