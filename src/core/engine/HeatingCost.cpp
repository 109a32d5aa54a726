/*
 * Builds the heating cost table from the worksheet's entries. readCostBoxes reads the boxes in one
 * of two fixed orders: eleven for Calculate, or the ten editable ones for Save Job, which leave
 * out the outside temperature. calculateHeatingCost reads the boxes and falls back to the job's
 * total heat loss when the box reads 0. It refuses any divisor of 0 and any outside temperature
 * equal to a row's base temperature. It then fills each of the thirteen thermostat rows with five
 * costs from heatingRowCosts, formatted as money, and marks the row of the inside winter
 * temperature.
 */
#include "engine/HeatingCost.h"

#include "shared/NumberText.h"

namespace hk::engine {

namespace {

using Box = CostBox<HeatingBox, HeatingEntries, HeatingInputs>;
using E = HeatingEntries;
using I = HeatingInputs;
using B = HeatingBox;

// Each Box ties a refusal's box name, the entry text, the input field it is read into, the caption
// a refusal shows, and the range kind.
const Box HeatLossBox{B::HeatLoss, &E::heatLoss, &I::heatLoss, "Total Heat Loss for Building", ValueKind::BuildingLoad};
const Box ElecCostBox{B::ElecCost, &E::elecCost, &I::ELECCOST, "Electric Cost Per K.W.H.", ValueKind::EnergyPrice};
const Box HeatPumpBox{B::HeatPumpCop, &E::heatPumpCop, &I::HEATPUMPCOP, "Heat Pump Efficiency in C.O.P.", ValueKind::Cop};
const Box LpCostBox{B::LpGasCost, &E::lpGasCost, &I::LPGASCOST, "L.P. Gas Cost Per Gallon", ValueKind::EnergyPrice};
const Box LpEffBox{B::LpGasEff, &E::lpGasEff, &I::LPGASEFF, "L.P. Gas Appliance Efficiency", ValueKind::Efficiency};
const Box DegreeDaysBox{B::DegreeDays, &E::degreeDays, &I::DEGREEDAYS, "Length of Heating Season in Degree Days", ValueKind::DegreeDays};
const Box NgCostBox{B::NgasCost, &E::ngasCost, &I::NGASCOST, "Natural Gas Cost Per C.C.F.", ValueKind::EnergyPrice};
const Box NgEffBox{B::NgasEff, &E::ngasEff, &I::NGASEFF, "Natural Gas Appliance Efficiency", ValueKind::Efficiency};
const Box OilCostBox{B::FuelOilCost, &E::fuelOilCost, &I::FUELOILCOST, "Fuel Oil Cost Per Gallon", ValueKind::EnergyPrice};
const Box OilEffBox{B::FuelOilEff, &E::fuelOilEff, &I::FUELOILEFF, "Fuel Oil Appliance Efficiency", ValueKind::Efficiency};
const Box OutsideBox{B::OutsideWinter, &E::outsideWinter, &I::outside, "Outside Winter Design Temperature", ValueKind::OutsideWinter};

// Calculate reads the boxes in this order, Save Job down the left column and then the right.
const std::array<Box, 11> CalculateOrder = {HeatLossBox, ElecCostBox, HeatPumpBox,  LpCostBox,
                                            LpEffBox,    DegreeDaysBox, NgCostBox, NgEffBox,
                                            OilCostBox,  OilEffBox,   OutsideBox};
// Save Job leaves out OutsideBox, so it never reads or refuses the outside temperature.
const std::array<Box, 10> SaveOrder = {HeatLossBox, DegreeDaysBox, ElecCostBox, HeatPumpBox, LpCostBox,
                                       LpEffBox,    NgCostBox,     NgEffBox,    OilCostBox,  OilEffBox};

// Converts the season's BTU into kilowatt-hours for the electric and heat pump columns.
constexpr double BtuPerKwh = 3413.0;
constexpr double HoursPerDay = 24.0;
// A thermostat of 70 has a base temperature of 75, and one of 80 has a base of 65.
constexpr int BaseTemperatureSum = 145; // base temperature B = 145 - thermostat T
const QString CostPattern = QStringLiteral("$###0.00");

// The job's total heat loss as a single; none, or one beyond a single's range, counts as 0.
float jobTotal(std::optional<double> value)
{
    if (!value)
        return 0.0f;
    try {
        return num::toSingle(*value);
    } catch (...) {
        return 0.0f;
    }
}

} // namespace

CostReading<HeatingBox, HeatingInputs> readHeatingInputs(const HeatingEntries &entries, BoxUse use)
{
    return use == BoxUse::Save ? readCostBoxes(entries, SaveOrder, use) : readCostBoxes(entries, CalculateOrder, use);
}

bool heatingEntriesFit(const HeatingEntries &entries)
{
    // Reads the ten Save Job boxes under BoxUse::Calculate and keeps only whether a refusal came
    // back; the numbers read are thrown away.
    return !readCostBoxes(entries, SaveOrder, BoxUse::Calculate).refusal;
}

int baseTemperature(int thermostat)
{
    return BaseTemperatureSum - thermostat;
}

double seasonalHeat(double heatLoss, double degreeDays)
{
    // 40000 BTUH over 5000 degree days at 24 hours a day gives 4.8e9 BTU.
    return heatLoss * HoursPerDay * degreeDays;
}

HeatingRowCosts heatingRowCosts(double season, double difference, const HeatingCostValues &v,
                                const HeatingJobValues &contents)
{
    // A divisor of 0 gives no cost; otherwise the cost is the price times the season's heat over
    // the divisor.
    const auto cost = [season](double price, double divisor) -> std::optional<double> {
        if (divisor == 0.0)
            return std::nullopt;
        return price * (season / divisor);
    };
    // In the electric column, a price of 0.10, a season of 4.8e9 and a difference of 60 give 0.10
    // × 4.8e9 / (60 × 3413), about $2343.98; the heat pump column also divides by the COP, and the
    // fuel columns divide by the heat content and by the efficiency as a percentage.
    return {cost(v.NGASCOST, difference * contents.NGOUTPUT * (v.NGASEFF * 0.01)),
            cost(v.ELECCOST, difference * BtuPerKwh),
            cost(v.LPGASCOST, difference * contents.LPOUTPUT * (v.LPGASEFF * 0.01)),
            cost(v.ELECCOST, difference * BtuPerKwh * v.HEATPUMPCOP),
            cost(v.FUELOILCOST, difference * contents.OILOUTPUT * (v.FUELOILEFF * 0.01))};
}

bool heatingInputsComplete(const HeatingEntries &entries)
{
    // This tests only that each box has text, not whether the text is a number; the full check
    // comes with Calculate.
    for (const Box &box : CalculateOrder)
        if ((entries.*box.text).isEmpty())
            return false;
    return true;
}

HeatingCostResult calculateHeatingCost(const HeatingEntries &entries, const HeatingJobValues &job)
{
    HeatingCostResult result;
    const CostReading<HeatingBox, HeatingInputs> read = readHeatingInputs(entries, BoxUse::Calculate);
    // A refused reading returns at once with no rows, so the window changes nothing.
    if (read.refusal) {
        result.refusal = read.refusal;
        return result;
    }
    const HeatingInputs &in = read.inputs;
    const HeatingCostValues &v = in;
    float heatLoss = in.heatLoss;
    // Only a heat loss that reads exactly 0 falls back to the job's total; a negative one is used
    // as typed.
    if (heatLoss == 0.0f)
        heatLoss = jobTotal(job.totalHeatLoss);

    // Every divisor must be other than 0: the efficiencies, the heat contents and each row's
    // temperature difference.
    const struct {
        float value;
        HeatingBox box;
        const char *caption;
    } divisors[] = {{v.HEATPUMPCOP, B::HeatPumpCop, HeatPumpBox.caption},
                    {v.LPGASEFF, B::LpGasEff, LpEffBox.caption},
                    {v.NGASEFF, B::NgasEff, NgEffBox.caption},
                    {v.FUELOILEFF, B::FuelOilEff, OilEffBox.caption},
                    {job.NGOUTPUT, B::NgOutput, "Natural Gas Energy Content"},
                    {job.LPOUTPUT, B::LpOutput, "L.P. Gas Energy Content"},
                    {job.OILOUTPUT, B::OilOutput, "Fuel Oil Energy Content"}};
    // The first zero in this list is the one refused, named by its box; the three heat contents
    // have no entry box, so their captions are written here.
    for (const auto &divisor : divisors) {
        if (divisor.value == 0.0f) {
            result.refusal = Refusal<HeatingBox>{divisor.box, divisorRefused(QLatin1String(divisor.caption), 0.0f)};
            return result;
        }
    }
    // An outside temperature of 70 equals the base temperature of the 75 thermostat, so the
    // difference would be 0 and Calculate is refused under OutsideWinter.
    for (const int thermostat : HeatingThermostats) {
        if (static_cast<double>(in.outside) == baseTemperature(thermostat)) {
            result.refusal = Refusal<HeatingBox>{
                B::OutsideWinter,
                costsNotCalculated(
                    QStringLiteral("The Outside Winter Design Temperature cannot be %1 F: the costs are "
                                   "worked out from its difference to the base temperatures of 65 to 77 F.")
                        .arg(baseTemperature(thermostat)))};
            return result;
        }
    }

    // An inside temperature that is not a number marks no row.
    const std::optional<double> inside = num::tryToDouble(job.IW);
    // The season's heat is the same for every row; only the temperature difference changes from
    // row to row.
    const double season = seasonalHeat(heatLoss, v.DEGREEDAYS);
    for (int r = 0; r < HeatingRows; ++r) {
        const int thermostat = HeatingThermostats[static_cast<std::size_t>(r)];
        // A thermostat of 70 with an outside temperature of 10 has a base of 75 and a difference
        // of 65.
        const double difference = baseTemperature(thermostat) - static_cast<double>(in.outside);
        // The refusals above leave no divisor at 0, so every cost has its value.
        const HeatingRowCosts costs = heatingRowCosts(season, difference, v, job);
        HeatingCostRow &row = result.rows.emplace_back();
        row.thermostat = thermostat;
        for (std::size_t c = 0; c < costs.size(); ++c)
            row.costs[c] = num::format(costs[c].value(), CostPattern);
        // The row number counts from 1: an IW of 72 is index 8, so highlightedRow is 9. The match
        // must be exact, so 72.5 marks no row.
        if (inside && *inside == thermostat)
            result.highlightedRow = r + 1;
    }
    // This reports the heat loss actually used, which is the job's total when the box read 0.
    result.heatLoss = heatLoss;
    result.values = v;
    return result;
}

} // namespace hk::engine
