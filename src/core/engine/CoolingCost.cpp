/*
 * Works out the cooling cost worksheet's eleven-row table from its four boxes. Each box is
 * described once as a CostBox record and read through readCostBoxes in one of two orders.
 * calculateCoolingCost then refuses a SEER that is not above 0 and works with hours that are not
 * above 0 as 0.001. It formats one hours text and one cost text for each row of CoolingTable.
 */
#include "engine/CoolingCost.h"

#include "shared/NumberText.h"

namespace hk::engine {

// The offsets run from -250 to +250 hours in steps of 50; the row with offset 0 is the hours
// entered.
const std::array<CoolingRow, CoolingRows> CoolingTable = {{
    {80, -250},
    {79, -200},
    {78, -150},
    {77, -100},
    {76, -50},
    {75, 0},
    {74, 50},
    {73, 100},
    {72, 150},
    {71, 200},
    {70, 250},
}};

namespace {

using Box = CostBox<CoolingBox, CoolingEntries, CoolingInputs>;
using E = CoolingEntries;
using I = CoolingInputs;

const Box HeatGainBox{CoolingBox::HeatGain, &E::heatGain, &I::heatGain, "Total Heat Gain for Building", ValueKind::BuildingLoad};
const Box SeerBox{CoolingBox::Seer, &E::seer, &I::seer, "S.E.E.R. for Cooling System", ValueKind::Seer};
const Box HoursBox{CoolingBox::Hours, &E::hours, &I::hours, "Hours of Operation", ValueKind::CoolingHours};
const Box PriceBox{CoolingBox::ElecCost, &E::elecCost, &I::price, "Electric Cost Per K.W.H.", ValueKind::EnergyPrice};
// Calculate reads the hours before the price, Save Job the boxes top to bottom.
const std::array<Box, 4> CalculateOrder = {HeatGainBox, SeerBox, HoursBox, PriceBox};
// Price comes before hours here, so when both are unreadable Save Job names the price box while
// Calculate names the hours box.
const std::array<Box, 4> SaveOrder = {HeatGainBox, SeerBox, PriceBox, HoursBox};

// Stands in for a SEER or a number of hours that is not above 0, so that nothing divides by zero.
constexpr float Substitute = 0.001f;
const QString CostPattern = QStringLiteral("$###,##0.00");
const QString HoursPattern = QStringLiteral("####0");

} // namespace

CostReading<CoolingBox, CoolingInputs> readCoolingInputs(const CoolingEntries &entries, BoxUse use)
{
    return readCostBoxes(entries, use == BoxUse::Save ? SaveOrder : CalculateOrder, use);
}

bool coolingEntriesFit(const CoolingEntries &entries)
{
    // Reading for Calculate lets a blank box pass as 0, so only text that is no number, or a
    // number outside its range, makes the entries unfit.
    return !readCostBoxes(entries, SaveOrder, BoxUse::Calculate).refusal;
}

float coolingValueUsed(float value)
{
    return value > 0.0f ? value : Substitute;
}

float coolingRowHours(float hoursUsed, int hoursOffset)
{
    const float hours = hoursUsed + static_cast<float>(hoursOffset);
    // With 100 hours entered, the -250 row gives -150, which is worked with as 0.001.
    return hours > 0.0f ? hours : Substitute;
}

double coolingCost(float hours, float heatGain, float seerUsed, float price)
{
    // For 1000 hours, a gain of 36000, a SEER of 12 and a price of 0.10: 1000 x 36000 / 12 =
    // 3,000,000, and 3,000,000 x 0.0001 gives 300.00.
    return ((static_cast<double>(hours) * heatGain) / seerUsed) * (price / 1000.0);
}

bool coolingInputsComplete(const CoolingEntries &entries)
{
    for (const Box &box : CalculateOrder)
        if ((entries.*box.text).isEmpty())
            return false;
    return true;
}

CoolingCostResult calculateCoolingCost(const CoolingEntries &entries)
{
    CoolingCostResult result;
    const CostReading<CoolingBox, CoolingInputs> read = readCoolingInputs(entries, BoxUse::Calculate);
    if (read.refusal) {
        result.refusal = read.refusal;
        return result;
    }
    const float seer = read.inputs.seer;
    // Because this is a negated comparison, a NaN SEER is refused as well as 0 and negatives.
    if (!(seer > 0.0f)) {
        result.refusal = Refusal<CoolingBox>{CoolingBox::Seer, divisorRefused(QLatin1String(SeerBox.caption), seer)};
        return result;
    }
    const float gain = read.inputs.heatGain;
    const float hours = coolingValueUsed(read.inputs.hours);
    const float price = read.inputs.price;
    for (const CoolingRow &row : CoolingTable) {
        const float rowHours = coolingRowHours(hours, row.hoursOffset);
        result.rows.push_back({num::format(rowHours, HoursPattern),
                               num::format(coolingCost(rowHours, gain, seer, price), CostPattern)});
    }
    return result;
}

} // namespace hk::engine
