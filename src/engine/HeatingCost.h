#pragma once
// The seasonal heating cost table of the heating cost worksheet: five kinds of heating over
// thirteen thermostat settings, by degree days. A plain function of the worksheet's box texts and
// the job values it reads; the window shows what it returns.

#include "engine/CostBoxes.h"

#include <QString>
#include <array>

namespace hk::worksheets {

// One row of the table: the thermostat setting, its label and caption, and its five cost labels
// (natural gas, electric heat, LP gas, heat pump, fuel oil).
struct HeatingRow {
    int thermostat;
    const char *thermostatLabel;
    const char *thermostatCaption;
    std::array<const char *, 5> costLabels;
};
inline constexpr int HeatingRows = 13;
extern const std::array<HeatingRow, HeatingRows> HeatingTable;

// Every cost label reads this until the first calculation.
inline const QString HeatingCostPlaceholder = QStringLiteral("0.00");

// The input boxes in the order they are read, with the names the refusals give them.
struct CostBox {
    const char *name;
    const char *caption;
};
extern const std::array<CostBox, 11> HeatingInputBoxes;
// The three read-only heat content boxes and their captions.
extern const std::array<CostBox, 3> HeatContentBoxes;

// The job values the calculation reads without a box (fields' names).
struct HeatingJobValues {
    float NGOUTPUT = 0.0f; // BTU per CCF
    float LPOUTPUT = 0.0f; // BTU per gallon
    float OILOUTPUT = 0.0f;
    QString IW;            // inside winter design temperature: marks its row
    QString GTHL;          // room 1's job total heat loss ("48,000"): used when the box reads 0
};

// The nine cost values a calculation takes into the job.
struct HeatingCostValues {
    float ELECCOST = 0, HEATPUMPCOP = 0, LPGASCOST = 0, LPGASEFF = 0, DEGREEDAYS = 0, NGASCOST = 0,
          NGASEFF = 0, FUELOILCOST = 0, FUELOILEFF = 0;
};

struct HeatingCostResult {
    std::optional<Refusal> refusal; // set: nothing below holds, nothing is to change
    ControlTexts labels;            // the 13 thermostat captions and the 65 costs, "$###0.00"
    int highlightedRow = 0;         // 1..13, the row of the inside winter temperature; 0 for none
    float heatLoss = 0;             // the heat loss used (the box, else the job total)
    HeatingCostValues values;
};

// The base temperature of a thermostat setting: 80 F stands beside 65, 68 F beside 77.
int baseTemperature(int thermostat);

// The season's heat in BTU: the heat loss over the degree days, 24 hours a day.
double seasonalHeat(double heatLoss, double degreeDays);

// The seasonal costs of one row for the season's heat and the row's temperature difference (its
// base temperature less the outside design temperature), in the table's column order: natural
// gas, electric heat, LP gas, heat pump, fuel oil. A cost whose divisor is 0 (no temperature
// difference, no efficiency or heat content) has no value. The printed heating report works its
// table out with this too.
using HeatingRowCosts = std::array<std::optional<double>, 5>;
HeatingRowCosts heatingRowCosts(double season, double difference, const HeatingCostValues &values,
                                const HeatingJobValues &contents);

// `boxes` holds the texts of the eleven input boxes by control name.
HeatingCostResult calculateHeatingCost(const ControlTexts &boxes, const HeatingJobValues &job);

// The eleven boxes needed for Calculate all hold text (a blank counts).
bool heatingInputsComplete(const ControlTexts &boxes);

} // namespace hk::worksheets
