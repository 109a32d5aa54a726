#pragma once
// The worked cases of the printed cost reports, as cost_report_reference.py works them out.

#include <array>
#include <ostream>

namespace hk::test {

struct CoolingReportRow {
    const char *hours; // as printed
    const char *cost;  // after its "$"
    bool highlighted;
};
struct CoolingReportCase {
    const char *label;
    std::array<const char *, 4> boxes;    // heat gain, SEER, hours and price as typed
    std::array<const char *, 4> criteria; // heat gain, SEER used, price, hours used, as printed
    std::array<CoolingReportRow, 11> rows;
};

struct HeatingReportCase {
    const char *label;
    const char *heatLoss;   // as the heating worksheet's box, the job and the room table hold it
    const char *degreeDays; // as the box holds it
    const char *AW;
    const char *IW;
    // ELECCOST, NGASCOST, LPGASCOST, FUELOILCOST, NGASEFF, LPGASEFF, FUELOILEFF, HEATPUMPCOP,
    // NGOUTPUT, LPOUTPUT, OILOUTPUT
    std::array<float, 11> singles;
    std::array<const char *, 14> factors; // line by line, left value then right value
    std::array<std::array<const char *, 5>, 13> cells;
    std::array<bool, 13> highlighted;
};

#include "CostReportCases.inc"

// Test output names a case by its label.
inline void PrintTo(const CoolingReportCase &c, std::ostream *out)
{
    *out << c.label;
}
inline void PrintTo(const HeatingReportCase &c, std::ostream *out)
{
    *out << c.label;
}

} // namespace hk::test
