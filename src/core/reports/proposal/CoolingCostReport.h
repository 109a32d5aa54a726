#pragma once
// The cooling operating cost report: one page stating the building's heat gain, the SEER, the
// electricity price and the hours of operation, then the season's hours and electricity cost for
// the thermostat settings 80 down to 70 F (the hours entered stand beside 75 F, 50 hours fewer a
// degree warmer), inside the report frame with the cooling note.
//
// Printed from the cooling cost worksheet it takes the four boxes as they stand, saved or not;
// from another worksheet and from the job list, the job's saved record; a job without a saved
// record, its values in memory. Printing changes no value of the job.

#include "reports/ReportContext.h"

namespace hk::reports {

// The four values the table rests on, as read (before the SEER and the hours are guarded).
struct CoolingReportInputs {
    float heatGain = 0; // BTUH
    float seer = 0;
    float hours = 0;    // hours of operation in the season
    float price = 0;    // dollars a kWh
};
CoolingReportInputs coolingReportInputs(const ReportContext &context);

void PrintCoolingCost(ReportContext &context);

} // namespace hk::reports
