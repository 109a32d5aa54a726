/*
 * Builds what the cost worksheets show when a job is opened. For a new job the boxes take the
 * job's values as they stand, and the heat box takes the load total. For a stored job each box
 * shows its value only when it is present, and `complete` says whether all of them are.
 * reconcileWithLoadTotal compares the saved heat value with the load total as whole BTUH text.
 */
#include "engine/CostWorksheetFill.h"

#include "shared/NumberText.h"

#include <QStringList>

namespace hk::engine {

namespace {

// Each text becomes one line; the empty texts give the blank lines between paragraphs.
QString lines(std::initializer_list<const char *> texts)
{
    QStringList joined;
    for (const char *text : texts)
        joined << QLatin1StringView(text);
    return joined.join(QLatin1Char('\r'));
}

QString presentText(const TypedNumber &value)
{
    // A missing value shows as an empty box rather than as 0 or a negative number.
    return isPresent(value) ? value.text() : QString();
}

QString presentText(float value)
{
    return isPresent(value) ? num::singleText(value) : QString();
}

} // namespace

const QString CoolingTotalQuestion =
    lines({"Cooling Costs and Heat Loads can be calculated at different times using different values.",
           "",
           "The saved Total Heat Gain value used in calculating your cooling costs does not",
           "match the most recent Total Heat Gain value in your load calculations.",
           "",
           "Click on YES to update your Cooling Cost Calculations to eliminate the discrepency.",
           "",
           "Click on NO to ignore the discrepency."});

const QString HeatingTotalQuestion =
    lines({"Heating Costs and Heat Loads can be calculated at different times using different values.",
           "",
           "The saved Total Heat Loss value used in calculating your heating costs does not",
           "match the most recent Total Heat Loss value in your load calculations.",
           "",
           "Click on YES to update your Heating Cost Calculations to eliminate the discrepency.",
           "",
           "Click on NO to ignore the discrepency."});

bool isPresent(const TypedNumber &value)
{
    return value.number() > 0;
}

bool isPresent(float value)
{
    return value > 0.0f;
}

QString wholeBtuh(double value)
{
    return num::format(value, QStringLiteral("##########"));
}

namespace {
bool isTotal(std::optional<double> total)
{
    // An empty optional and a total of 0 or below both count as no total.
    return total && *total > 0;
}
} // namespace

Reconciliation reconcileWithLoadTotal(const TypedNumber &saved, std::optional<double> loadTotal)
{
    if (!isTotal(loadTotal))
        return {};
    const QString total = wholeBtuh(*loadTotal);
    // Saved value and total are compared as whole BTUH text: a saved "48,000.4" gives "48000" and
    // matches a total of 48000.2, so Keep; a total of 47999 gives Ask.
    if (isPresent(saved))
        return {wholeBtuh(saved.number()) == total ? TotalAction::Keep : TotalAction::Ask, total};
    // Only a saved 0 takes the total without a question; a negative saved value leaves the
    // reconciliation at Keep.
    if (saved.number() == 0)
        return {TotalAction::Take, total};
    return {};
}

CostWorksheetFill<CoolingEntries> coolingFill(const JobConditions &job, std::optional<double> totalHeatGain, bool newJob)
{
    CostWorksheetFill<CoolingEntries> fill;
    CoolingEntries &e = fill.entries;
    // A new job's boxes are not filtered by presence, `complete` stays false and the
    // reconciliation stays Keep.
    if (newJob) {
        e.elecCost = num::singleText(job.ELECCOST);
        e.hours = job.OPHOURS.text();
        e.seer = job.SEER.text();
        e.heatGain = isTotal(totalHeatGain) ? wholeBtuh(*totalHeatGain) : QString();
        return fill;
    }
    e.heatGain = presentText(job.COOLBTUH);
    e.elecCost = presentText(job.ELECCOST);
    e.seer = presentText(job.SEER);
    e.hours = presentText(job.OPHOURS);
    fill.complete = isPresent(job.COOLBTUH) && isPresent(job.ELECCOST) && isPresent(job.SEER)
                    && isPresent(job.OPHOURS);
    fill.reconciliation = reconcileWithLoadTotal(job.COOLBTUH, totalHeatGain);
    return fill;
}

CostWorksheetFill<HeatingEntries> heatingFill(const JobConditions &job, std::optional<double> totalHeatLoss, bool newJob)
{
    CostWorksheetFill<HeatingEntries> fill;
    HeatingEntries &e = fill.entries;
    const std::pair<QString HeatingEntries::*, float> singles[] = {
        {&HeatingEntries::elecCost, job.ELECCOST},       {&HeatingEntries::heatPumpCop, job.HEATPUMPCOP},
        {&HeatingEntries::lpGasCost, job.LPGASCOST},     {&HeatingEntries::lpGasEff, job.LPGASEFF},
        {&HeatingEntries::degreeDays, job.DEGREEDAYS},   {&HeatingEntries::ngasCost, job.NGASCOST},
        {&HeatingEntries::ngasEff, job.NGASEFF},         {&HeatingEntries::fuelOilCost, job.FUELOILCOST},
        {&HeatingEntries::fuelOilEff, job.FUELOILEFF},   {&HeatingEntries::lpOutput, job.LPOUTPUT},
        {&HeatingEntries::ngOutput, job.NGOUTPUT},       {&HeatingEntries::oilOutput, job.OILOUTPUT}};
    // The outside winter temperature is set the same way for new and stored jobs.
    e.outsideWinter = job.AW;
    if (newJob) {
        for (const auto &[box, value] : singles)
            e.*box = num::singleText(value);
        e.heatLoss = isTotal(totalHeatLoss) ? wholeBtuh(*totalHeatLoss) : QString();
        return fill;
    }
    e.heatLoss = presentText(job.HEATBTUH);
    fill.complete = isPresent(job.HEATBTUH);
    // `complete` starts from the heat loss and is cleared by any of the twelve values that is
    // missing, while every box is still filled.
    for (const auto &[box, value] : singles) {
        e.*box = presentText(value);
        fill.complete = fill.complete && isPresent(value);
    }
    fill.reconciliation = reconcileWithLoadTotal(job.HEATBTUH, totalHeatLoss);
    return fill;
}

QString outsideTemperatureFromField(const QString &field)
{
    return num::doubleText(num::startingNumber(field));
}

} // namespace hk::engine
