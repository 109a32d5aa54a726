#pragma once
// The seasonal heating cost table of the heating cost worksheet: five kinds of heating over
// thirteen thermostat settings, by degree days. Plain functions of the worksheet's entries and
// the job values it reads; the window shows what they return.

#include "engine/CostBoxes.h"
#include "shared/CostEntries.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace hk::engine {

// The boxes of the heating cost worksheet, as a refusal names them.
enum class HeatingBox {
    HeatLoss, DegreeDays, OutsideWinter, ElecCost, HeatPumpCop, LpGasCost, LpGasEff, NgasCost, NgasEff,
    FuelOilCost, FuelOilEff, LpOutput, NgOutput, OilOutput
};
inline constexpr int HeatingBoxes = 14;
static_assert(int(HeatingBox::OilOutput) + 1 == HeatingBoxes);

// The thermostat settings of the table's rows, top to bottom.
inline constexpr int HeatingRows = 13;
inline constexpr std::array<int, HeatingRows> HeatingThermostats = {80, 79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68};
// The table's columns, left to right.
enum HeatingFuel { NaturalGas, ElectricHeat, LpGas, HeatPump, FuelOil };
inline constexpr int HeatingFuels = 5;

// Every cost reads this until the first calculation.
inline const QString HeatingCostPlaceholder = QStringLiteral("0.00");

// The job values the calculation reads without a box (fields' names).
struct HeatingJobValues {
    float NGOUTPUT = 0.0f; // BTU per CCF
    float LPOUTPUT = 0.0f; // BTU per gallon
    float OILOUTPUT = 0.0f;
    QString IW;            // inside winter design temperature: marks its row
    std::optional<double> totalHeatLoss; // the job's total heat loss as kept (keptTotalValues): used when the box reads 0
};

// The nine cost values a calculation takes into the job.
struct HeatingCostValues {
    float ELECCOST = 0, HEATPUMPCOP = 0, LPGASCOST = 0, LPGASEFF = 0, DEGREEDAYS = 0, NGASCOST = 0,
          NGASEFF = 0, FUELOILCOST = 0, FUELOILEFF = 0;
};

// The numbers of the eleven input boxes.
struct HeatingInputs : HeatingCostValues {
    float heatLoss = 0;
    float outside = 0; // outside winter design temperature; Save Job does not read it
};

// Reads the entries for Calculate (eleven boxes) or Save Job (the ten that can be edited).
CostReading<HeatingBox, HeatingInputs> readHeatingInputs(const HeatingEntries &entries, BoxUse use);
// Whether the job can take what the ten editable boxes hold: each a number within its range, or blank.
bool heatingEntriesFit(const HeatingEntries &entries);

struct HeatingCostRow {
    int thermostat = 0;
    std::array<QString, HeatingFuels> costs; // "$###0.00", by HeatingFuel
    bool operator==(const HeatingCostRow &) const = default;
};

struct HeatingCostResult {
    std::optional<Refusal<HeatingBox>> refusal; // set: nothing below holds, nothing is to change
    std::vector<HeatingCostRow> rows;           // one a thermostat setting, in HeatingThermostats' order
    int highlightedRow = 0;                     // 1..13, the row of the inside winter temperature; 0 for none
    float heatLoss = 0;                         // the heat loss used (the box, else the job total)
    HeatingCostValues values;
};

// The base temperature of a thermostat setting: 80 F stands beside 65, 68 F beside 77.
int baseTemperature(int thermostat);

// The season's heat in BTU: the heat loss over the degree days, 24 hours a day.
double seasonalHeat(double heatLoss, double degreeDays);

// The seasonal costs of one row for the season's heat and the row's temperature difference (its
// base temperature less the outside design temperature), by HeatingFuel. A cost whose divisor is 0
// (no temperature difference, no efficiency or heat content) has no value. The printed heating
// report works its table out with this too.
using HeatingRowCosts = std::array<std::optional<double>, HeatingFuels>;
HeatingRowCosts heatingRowCosts(double season, double difference, const HeatingCostValues &values,
                                const HeatingJobValues &contents);

HeatingCostResult calculateHeatingCost(const HeatingEntries &entries, const HeatingJobValues &job);

// The eleven boxes needed for Calculate all hold text (a blank counts).
bool heatingInputsComplete(const HeatingEntries &entries);

} // namespace hk::engine