/*
 * Fills the heating cost table: the eleven input boxes are read in a fixed order, the heat loss
 * falls back on the job total, every divisor is checked for 0, and each of the thirteen rows gets
 * five costs from heatingRowCosts. The first failed read or zero divisor ends the calculation with
 * a Refusal and no labels. The row tables give the label names the window fills.
 */
#include "engine/HeatingCost.h"

#include "shared/NumberText.h"

namespace hk::worksheets {

const std::array<HeatingRow, HeatingRows> HeatingTable = {{
    {80, "lbl80", "80 ", {"lblNGCost1", "lblElectricCost1", "lblLPCost1", "lblHeatPump1", "lblFuelOil1"}},
    {79, "lbl79", "79", {"lblNGCost2", "lblElectricCost2", "lblLPCost2", "lblHeatPump2", "lblFuelOil2"}},
    {78, "lbl78", "78", {"lblNGCost3", "lblElectricCost3", "lblLPCost3", "lblHeatPump3", "lblFuelOil3"}},
    {77, "lbl77", "77", {"lblNGCost4", "lblElectricCost4", "lblLPCost4", "lblHeatPump4", "lblFuelOil4"}},
    {76, "lbl76", "76", {"lblNGCost5", "lblElectricCost5", "lblLPCost5", "lblHeatPump5", "lblFuelOil5"}},
    {75, "lbl75", "75", {"lblNGCost6", "lblElectricCost6", "lblLPCost6", "lblHeatPump6", "lblFuelOil6"}},
    {74, "lbl74", "74", {"lblNGCost7", "lblElectricCost7", "lblLPCost7", "lblHeatPump7", "lblFuelOil7"}},
    {73, "lbl73", "73", {"lblNGCost8", "lblElectricCost8", "lblLPCost8", "lblHeatPump8", "lblFuelOil8"}},
    {72, "lbl72", "72", {"lblNGCost9", "lblElectricCost9", "lblLPCost9", "lblHeatPump9", "lblFuelOil9"}},
    {71, "lbl71", "71", {"lblNGCost10", "lblElectricCost10", "lblLPCost10", "lblHeatPump10", "lblFuelOil10"}},
    {70, "lbl70", "70", {"lblNGCost11", "lblElectricCost11", "lblLPCost11", "lblHeatPump11", "lblFuelOil11"}},
    {69, "Lbl69", "69", {"LblNGCost12", "lblElectricCost12", "lblLPCost12", "lblHeatPump12", "lblFuelOil12"}},
    {68, "lbl68", "68", {"LblNGCost13", "lblElectricCost13", "lblLPCost13", "lblHeatPump13", "lblFuelOil13"}},
}};

const std::array<CostBox, 11> HeatingInputBoxes = {{
    {"txtHeatLoss", "Total Heat Loss for Building"},
    {"txtKWHCost", "Electric Cost Per K.W.H."},
    {"txtEFFHeatPump", "Heat Pump Efficiency in C.O.P."},
    {"txtLPGasCost", "L.P. Gas Cost Per Gallon"},
    {"txtEFFLPGas", "L.P. Gas Appliance Efficiency"},
    {"txtDegreeDays", "Length of Heating Season in Degree Days"},
    {"txtNaturalGasCost", "Natural Gas Cost Per C.C.F."},
    {"txtNaturalGasEFF", "Natural Gas Appliance Efficiency"},
    {"txtFuelOilCost", "Fuel Oil Cost Per Gallon"},
    {"txtEFFFuelOil", "Fuel Oil Appliance Efficiency"},
    {"txtOutsideWinter", "Outside Winter Design Temperature"},
}};

const std::array<CostBox, 3> HeatContentBoxes = {{
    {"txtNGOutput", "Natural Gas Energy Content"},
    {"txtLPOutput", "L.P. Gas Energy Content"},
    {"txtOilOutput", "Fuel Oil Energy Content"},
}};

namespace {

// BTU in one kilowatt hour; electric heat and the heat pump divide the season's heat by it.
constexpr double BtuPerKwh = 3413.0;
constexpr double HoursPerDay = 24.0;
// Thermostat 80 gives base 65 and 68 gives 77, so the base falls as the thermostat rises.
constexpr int BaseTemperatureSum = 145; // base temperature B = 145 - thermostat T
const QString CostPattern = QStringLiteral("$###0.00");

// The job total as the load worksheet shows it, "48,000": its commas do not count. A total that
// is not a number counts as 0.
float jobTotal(const QString &text)
{
    // A number beyond the single-precision range also gives 0, since the exception from toSingle
    // is swallowed.
    QString digits = text;
    digits.remove(QLatin1Char(','));
    const std::optional<double> value = num::tryToDouble(digits);
    if (!value)
        return 0.0f;
    try {
        return num::toSingle(*value);
    } catch (...) {
        return 0.0f;
    }
}

Refusal zeroRefusal(const CostBox &box)
{
    return costRefusal(QLatin1StringView(box.name),
                       QLatin1StringView(box.caption) + QStringLiteral(" cannot be 0."));
}

} // namespace

int baseTemperature(int thermostat)
{
    return BaseTemperatureSum - thermostat;
}

double seasonalHeat(double heatLoss, double degreeDays)
{
    return heatLoss * HoursPerDay * degreeDays;
}

HeatingRowCosts heatingRowCosts(double season, double difference, const HeatingCostValues &v,
                                const HeatingJobValues &contents)
{
    // Each cost is the price times the season's heat over the heat one unit of fuel delivers; a
    // zero divisor gives no value instead of a division.
    const auto cost = [season](double price, double divisor) -> std::optional<double> {
        if (divisor == 0.0)
            return std::nullopt;
        return price * (season / divisor);
    };
    // Efficiencies are percentages, hence the 0.01; the heat pump's C.O.P. multiplies the electric
    // divisor. Example: heat loss 48000 over 5000 degree days is a season of 5,760,000,000 BTU; at
    // thermostat 72 (base 73) and outside 10 the difference is 63, so electric heat at 0.10 per
    // kWh costs 0.10 x 5,760,000,000 / (63 x 3413), about 2678.83.
    return {cost(v.NGASCOST, difference * contents.NGOUTPUT * (v.NGASEFF * 0.01)),
            cost(v.ELECCOST, difference * BtuPerKwh),
            cost(v.LPGASCOST, difference * contents.LPOUTPUT * (v.LPGASEFF * 0.01)),
            cost(v.ELECCOST, difference * BtuPerKwh * v.HEATPUMPCOP),
            cost(v.FUELOILCOST, difference * contents.OILOUTPUT * (v.FUELOILEFF * 0.01))};
}

bool heatingInputsComplete(const ControlTexts &boxes)
{
    return allFilled(boxes, {"txtHeatLoss", "txtKWHCost", "txtEFFHeatPump", "txtLPGasCost",
                             "txtEFFLPGas", "txtDegreeDays", "txtNaturalGasCost", "txtNaturalGasEFF",
                             "txtFuelOilCost", "txtEFFFuelOil", "txtOutsideWinter"});
}

HeatingCostResult calculateHeatingCost(const ControlTexts &boxes, const HeatingJobValues &job)
{
    HeatingCostResult result;
    // Reading stops at the first refusal, so the user is told of one box at a time, in
    // HeatingInputBoxes order.
    std::array<float, HeatingInputBoxes.size()> read{};
    for (std::size_t i = 0; i < HeatingInputBoxes.size(); ++i) {
        const CostBox &box = HeatingInputBoxes[i];
        BoxReading reading = readCostBox(boxes, QLatin1StringView(box.name), QLatin1StringView(box.caption));
        if (reading.refusal) {
            result.refusal = std::move(reading.refusal);
            return result;
        }
        read[i] = reading.value;
    }
    float heatLoss = read[0];
    // A heat loss box that reads 0, blank included, takes the job total instead.
    if (heatLoss == 0.0f)
        heatLoss = jobTotal(job.GTHL);
    HeatingCostValues v;
    v.ELECCOST = read[1];
    v.HEATPUMPCOP = read[2];
    v.LPGASCOST = read[3];
    v.LPGASEFF = read[4];
    v.DEGREEDAYS = read[5];
    v.NGASCOST = read[6];
    v.NGASEFF = read[7];
    v.FUELOILCOST = read[8];
    v.FUELOILEFF = read[9];
    const float outside = read[10];

    // Every divisor must be other than 0: the efficiencies, the heat contents and each row's
    // temperature difference.
    const std::pair<float, const CostBox &> divisors[] = {
        {v.HEATPUMPCOP, HeatingInputBoxes[2]}, {v.LPGASEFF, HeatingInputBoxes[4]},
        {v.NGASEFF, HeatingInputBoxes[7]},     {v.FUELOILEFF, HeatingInputBoxes[9]},
        {job.NGOUTPUT, HeatContentBoxes[0]},   {job.LPOUTPUT, HeatContentBoxes[1]},
        {job.OILOUTPUT, HeatContentBoxes[2]}};
    // Checked in the listed order, so the first zero met is the one reported; the heat contents
    // come from the job, not a box, yet the refusal names their read-only boxes.
    for (const auto &[value, box] : divisors) {
        if (value == 0.0f) {
            result.refusal = zeroRefusal(box);
            return result;
        }
    }
    // An outside temperature equal to any row's base temperature would give that row a difference
    // of 0; the message quotes the base met, for example outside 70 against thermostat 75.
    for (const HeatingRow &row : HeatingTable) {
        if (static_cast<double>(outside) == baseTemperature(row.thermostat)) {
            result.refusal = costRefusal(
                QStringLiteral("txtOutsideWinter"),
                QStringLiteral("The Outside Winter Design Temperature cannot be %1 F: the costs are "
                               "worked out from its difference to the base temperatures of 65 to 77 F.")
                    .arg(baseTemperature(row.thermostat)));
            return result;
        }
    }

    // The inside temperature is read once; a text that is not a number marks no row.
    const std::optional<double> inside = num::tryToDouble(job.IW);
    const double season = seasonalHeat(heatLoss, v.DEGREEDAYS);
    for (int r = 0; r < HeatingRows; ++r) {
        const HeatingRow &row = HeatingTable[static_cast<std::size_t>(r)];
        const double difference = baseTemperature(row.thermostat) - static_cast<double>(outside);
        // The refusals above leave no divisor at 0, so every cost has its value.
        const HeatingRowCosts costs = heatingRowCosts(season, difference, v, job);
        result.labels.insert(QLatin1StringView(row.thermostatLabel), QLatin1StringView(row.thermostatCaption));
        for (std::size_t c = 0; c < row.costLabels.size(); ++c)
            result.labels.insert(QLatin1StringView(row.costLabels[c]), num::format(costs[c].value(), CostPattern));
        // Rows count from 1 here: an inside temperature of 72 matches the ninth row, so
        // highlightedRow is 9.
        if (inside && *inside == row.thermostat)
            result.highlightedRow = r + 1;
    }
    // Set only on success; the heat loss is the one actually used, which may be the job total.
    result.heatLoss = heatLoss;
    result.values = v;
    return result;
}

} // namespace hk::worksheets
