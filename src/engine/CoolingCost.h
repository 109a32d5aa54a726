#pragma once
// The seasonal cooling cost table of the cooling cost worksheet: the electricity cost of one
// season for eleven lengths of the season, 50 hours apart around the hours entered. A plain
// function of the worksheet's four box texts; the window shows what it returns.

#include "engine/CostBoxes.h"

#include <array>

namespace hk::worksheets {

// One row: its thermostat label and caption (a point of reference only), its hours and cost labels,
// and its hours relative to the hours entered.
struct CoolingRow {
    const char *thermostatLabel;
    const char *thermostatCaption;
    const char *hoursLabel;
    const char *costLabel;
    int hoursOffset;
};
inline constexpr int CoolingRows = 11;
extern const std::array<CoolingRow, CoolingRows> CoolingTable;
// The row of the hours entered, drawn in red.
inline constexpr int CoolingEnteredRow = 6;

// The labels read these until the first calculation.
inline const QString CoolingHoursPlaceholder = QStringLiteral("0000");
inline const QString CoolingCostPlaceholder = QStringLiteral("0.00");

struct CoolingCostResult {
    std::optional<Refusal> refusal; // set: nothing below holds, nothing is to change
    ControlTexts labels;            // the 11 thermostat captions, hours ("####0"), costs ("$###,##0.00")
};

// The SEER and the hours as the table uses them: a value that is not above 0 becomes 0.001, so
// that nothing divides by zero.
float coolingValueUsed(float value);
// A row's hours: the hours used plus the row's offset, 0.001 when that is not above 0.
float coolingRowHours(float hoursUsed, int hoursOffset);
// The electricity cost of a season of `hours`: ((hours x heat gain) / SEER) x (price / 1000), in
// double precision. The printed cooling report works its table out with this too.
double coolingCost(float hours, float heatGain, float seerUsed, float price);

// `boxes` holds the texts of txtHeatGain, txtSEER, txtCoolingHours and txtKWHCost.
CoolingCostResult calculateCoolingCost(const ControlTexts &boxes);

// The four boxes all hold text (a blank counts).
bool coolingInputsComplete(const ControlTexts &boxes);

} // namespace hk::worksheets
