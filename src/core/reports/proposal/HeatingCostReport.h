#pragma once
// The heating operating cost report: one page listing the job's cost analysis factors (heat
// loss, degree days, outside design temperature, prices, efficiencies, heat contents) and the
// season's cost of natural gas, electric heat, LP gas, a heat pump and fuel oil for the
// thermostat settings 80 down to 68 F, the row of the job's inside winter temperature larger and
// bold, inside the report frame with the heating note.
//
// Where the values come from:
// - from the job list: the chosen job's saved record, and its total heat loss from its room
//   table (the job named by the record's number);
// - from the heating cost worksheet: the heat loss and degree days as its boxes stand, the
//   prices, efficiencies and contents as the job holds them;
// - from another worksheet: the job in memory, its heat loss the one its heating costs were
//   worked out from (the room loads' total when none was kept).
// No window is opened and no job value changes. A cost whose divisor is 0 (an outside design
// temperature at a row's base temperature, an efficiency, COP or heat content of 0) prints "--".

#include "reports/ReportContext.h"
#include "engine/HeatingCost.h"

#include <cstdint>

namespace hk::reports {

struct HeatingReportInputs {
    double heatLoss = 0;          // BTUH
    std::int16_t degreeDays = 0;
    float outside = 0;            // outside winter design temperature, F
    engine::HeatingCostValues prices; // prices and efficiencies (its DEGREEDAYS unused)
    engine::HeatingJobValues job;     // heat contents and the inside winter temperature IW
};
HeatingReportInputs heatingReportInputs(const ReportContext &context);

void PrintHeatingCost(ReportContext &context);

} // namespace hk::reports
