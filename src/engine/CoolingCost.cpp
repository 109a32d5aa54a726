/*
 * Computes a season's cooling cost at eleven thermostat settings from four boxes.
 * calculateCoolingCost reads the boxes in a fixed order and stops at the first refusal, guards
 * SEER and hours against zero, then fills each CoolingTable row's thermostat, hours and cost
 * labels.
 */
#include "engine/CoolingCost.h"

#include "shared/NumberText.h"

namespace hk::worksheets {

// Each row shifts the season's hours from the 75 row: with 1,000 hours, the 80 row uses 750 and
// the 70 row 1,250.
const std::array<CoolingRow, CoolingRows> CoolingTable = {{
    {"lbl80", "80 ", "lblH1", "lblAmount1", -250},
    {"lbl79", "79", "lblH2", "lblAmount2", -200},
    {"lbl78", "78", "lblH3", "lblAmount3", -150},
    {"lbl77", "77", "lblH4", "lblAmount4", -100},
    {"lbl76", "76", "lblH5", "lblAmount5", -50},
    {"lbl75", "75", "lblH6", "lblAmount6", 0},
    {"lbl74", "74", "lblH7", "lblAmount7", 50},
    {"lbl73", "73", "lblH8", "lblAmount8", 100},
    {"lbl72", "72", "lblH9", "lblAmount9", 150},
    {"lbl71", "71", "lblH10", "lblAmount10", 200},
    {"lbl70", "70", "lblH11", "lblAmount11", 250},
}};

namespace {

// Stands in for a SEER or a number of hours that is not above 0, so that nothing divides by zero.
constexpr float Substitute = 0.001f;
const QString CostPattern = QStringLiteral("$###,##0.00");
const QString HoursPattern = QStringLiteral("####0");

} // namespace

float coolingValueUsed(float value)
{
    return value > 0.0f ? value : Substitute;
}

float coolingRowHours(float hoursUsed, int hoursOffset)
{
    const float hours = hoursUsed + static_cast<float>(hoursOffset);
    // With 200 hours, the 80 row gives -50, replaced by 0.001, so its cost comes out near zero
    // instead of negative.
    return hours > 0.0f ? hours : Substitute;
}

double coolingCost(float hours, float heatGain, float seerUsed, float price)
{
    // The product is taken in double. Example: 500 hours, 36,000 BTUH, SEER 10, $0.12 a kWh gives
    // 500 × 36,000 / 10 × 0.00012 = $216.00.
    return ((static_cast<double>(hours) * heatGain) / seerUsed) * (price / 1000.0);
}

bool coolingInputsComplete(const ControlTexts &boxes)
{
    return allFilled(boxes, {"txtHeatGain", "txtSEER", "txtKWHCost", "txtCoolingHours"});
}

CoolingCostResult calculateCoolingCost(const ControlTexts &boxes)
{
    CoolingCostResult result;
    // This order decides which refusal is reported first and where each value lands in read[]: the
    // price is read[3], not second as in coolingInputsComplete.
    const std::pair<const char *, const char *> order[] = {
        {"txtHeatGain", "Total Heat Gain for Building"},
        {"txtSEER", "S.E.E.R. for Cooling System"},
        {"txtCoolingHours", "Hours of Operation"},
        {"txtKWHCost", "Electric Cost Per K.W.H."}};
    float read[4] = {};
    for (int i = 0; i < 4; ++i) {
        BoxReading reading = readCostBox(boxes, QLatin1StringView(order[i].first),
                                         QLatin1StringView(order[i].second));
        if (reading.refusal) {
            result.refusal = std::move(reading.refusal);
            return result;
        }
        read[i] = reading.value;
    }
    const float gain = read[0];
    // Only SEER and hours are substituted; a zero gain or price stays and gives a zero cost on
    // every row.
    const float seer = coolingValueUsed(read[1]);
    const float hours = coolingValueUsed(read[2]);
    const float price = read[3];
    for (const CoolingRow &row : CoolingTable) {
        const float rowHours = coolingRowHours(hours, row.hoursOffset);
        const double cost = coolingCost(rowHours, gain, seer, price);
        result.labels.insert(QLatin1StringView(row.thermostatLabel), QLatin1StringView(row.thermostatCaption));
        result.labels.insert(QLatin1StringView(row.hoursLabel), num::format(rowHours, HoursPattern));
        result.labels.insert(QLatin1StringView(row.costLabel), num::format(cost, CostPattern));
    }
    return result;
}

} // namespace hk::worksheets
