#pragma once
// The seasonal cooling cost table of the cooling cost worksheet: the electricity cost of one
// season for eleven lengths of the season, 50 hours apart around the hours entered. Plain
// functions of the worksheet's four entries; the window shows what they return.

#include "engine/CostBoxes.h"
#include "shared/CostEntries.h"

#include <array>
#include <vector>

namespace hk::engine {

// The boxes of the cooling cost worksheet, as a refusal names them.
enum class CoolingBox { HeatGain, Seer, ElecCost, Hours };
inline constexpr int CoolingBoxes = 4;

// One row: its thermostat setting (a point of reference only) and its hours relative to the
// hours entered.
struct CoolingRow {
    int thermostat;
    int hoursOffset;
};
inline constexpr int CoolingRows = 11;
extern const std::array<CoolingRow, CoolingRows> CoolingTable;
// The row of the hours entered, drawn in red.
inline constexpr int CoolingEnteredRow = 6;

// The table reads these until the first calculation.
inline const QString CoolingHoursPlaceholder = QStringLiteral("0000");
inline const QString CoolingCostPlaceholder = QStringLiteral("0.00");

// The numbers of the four boxes.
struct CoolingInputs {
    float heatGain = 0, seer = 0, hours = 0, price = 0;
};
// Reads the entries for Calculate or Save Job; Save Job refuses an empty box.
CostReading<CoolingBox, CoolingInputs> readCoolingInputs(const CoolingEntries &entries, BoxUse use);
// Whether the job can take what the four boxes hold: each a number within its range, or blank.
bool coolingEntriesFit(const CoolingEntries &entries);

struct CoolingCostRow {
    QString hours; // "####0"
    QString cost;  // "$###,##0.00"
};

struct CoolingCostResult {
    std::optional<Refusal<CoolingBox>> refusal; // set: nothing below holds, nothing is to change
    std::vector<CoolingCostRow> rows;           // in CoolingTable's order
};

// The SEER and the hours as the printed table uses them: a value that is not above 0 becomes
// 0.001, so that nothing divides by zero.
float coolingValueUsed(float value);
// A row's hours: the hours used plus the row's offset, 0.001 when that is not above 0.
float coolingRowHours(float hoursUsed, int hoursOffset);
// The electricity cost of a season of `hours`: ((hours x heat gain) / SEER) x (price / 1000), in
// double precision. The printed cooling report works its table out with this too.
double coolingCost(float hours, float heatGain, float seerUsed, float price);

// Refuses, naming the box, a box that is not a number and a SEER that is not above 0 (an empty
// box, or one of blanks, reads 0): the costs are divided by it. Hours that are not above 0 are
// worked with as 0.001.
CoolingCostResult calculateCoolingCost(const CoolingEntries &entries);

// The four boxes all hold text (a blank counts).
bool coolingInputsComplete(const CoolingEntries &entries);

} // namespace hk::engine