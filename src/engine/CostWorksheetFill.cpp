/*
 * Works out what the cooling and heating cost worksheets show when they open: the box texts from
 * the job's saved conditions, whether every saved value is present, and how a saved total compares
 * with the load worksheet's current total. A new job takes its values as they stand plus the load
 * total; an existing job shows only values that count as present and gets a reconciliation. The
 * two question texts word the choice offered when the totals differ.
 */
#include "engine/CostWorksheetFill.h"

#include "shared/NumberText.h"

#include <QStringList>

namespace hk::worksheets {

namespace {

// Joins the lines with carriage returns; an empty entry gives a blank line between paragraphs.
QString lines(std::initializer_list<const char *> texts)
{
    QStringList joined;
    for (const char *text : texts)
        joined << QLatin1StringView(text);
    return joined.join(QLatin1Char('\r'));
}

QString presentText(const QString &text)
{
    return isPresent(text) ? text : QString();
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

bool isPresent(const QString &text)
{
    // Present means a leading number above 0: "0" or a negative value counts as absent, and
    // presentText then gives an empty box.
    return num::leadingNumber(text) > 0;
}

bool isPresent(float value)
{
    // Goes through the value's text, so a float is judged by the same rule as a saved text.
    return isPresent(num::singleText(value));
}

QString wholeBtuh(const QString &text)
{
    return num::format(text, QStringLiteral("##########"));
}

Reconciliation reconcileWithLoadTotal(const QString &saved, const QString &loadTotal)
{
    // No usable load total: the default Reconciliation, nothing to offer.
    if (!isPresent(loadTotal))
        return {};
    const QString total = wholeBtuh(loadTotal);
    // Both totals pass through the same whole-number format, so they are compared in one form;
    // equal keeps the saved value, different asks.
    if (isPresent(saved))
        return {wholeBtuh(saved) == total ? TotalAction::Keep : TotalAction::Ask, total};
    // A saved total of 0 takes the load total; one whose leading number is below 0 is left alone.
    if (num::leadingNumber(saved) == 0)
        return {TotalAction::Take, total};
    return {};
}

CostWorksheetFill coolingFill(const JobConditions &job, const QString &totalHeatGain, bool newJob)
{
    CostWorksheetFill fill;
    ControlTexts &b = fill.boxes;
    // A new job fills the boxes from the job unfiltered and leaves complete and reconciliation at
    // their defaults.
    if (newJob) {
        b.insert(QStringLiteral("txtKWHCost"), num::singleText(job.ELECCOST));
        b.insert(QStringLiteral("txtCoolingHours"), job.OPHOURS);
        b.insert(QStringLiteral("txtSEER"), job.SEER);
        b.insert(QStringLiteral("txtHeatGain"), isPresent(totalHeatGain) ? wholeBtuh(totalHeatGain) : QString());
        return fill;
    }
    b.insert(QStringLiteral("txtHeatGain"), presentText(job.COOLBTUH));
    b.insert(QStringLiteral("txtKWHCost"), presentText(job.ELECCOST));
    b.insert(QStringLiteral("txtSEER"), presentText(job.SEER));
    b.insert(QStringLiteral("txtCoolingHours"), presentText(job.OPHOURS));
    // Complete only when all four saved values are present.
    fill.complete = isPresent(job.COOLBTUH) && isPresent(job.ELECCOST) && isPresent(job.SEER)
                    && isPresent(job.OPHOURS);
    fill.reconciliation = reconcileWithLoadTotal(job.COOLBTUH, totalHeatGain);
    return fill;
}

CostWorksheetFill heatingFill(const JobConditions &job, const QString &totalHeatLoss, bool newJob)
{
    CostWorksheetFill fill;
    ControlTexts &b = fill.boxes;
    const std::pair<const char *, float> singles[] = {
        {"txtKWHCost", job.ELECCOST},         {"txtEFFHeatPump", job.HEATPUMPCOP},
        {"txtLPGasCost", job.LPGASCOST},      {"txtEFFLPGas", job.LPGASEFF},
        {"txtDegreeDays", job.DEGREEDAYS},    {"txtNaturalGasCost", job.NGASCOST},
        {"txtNaturalGasEFF", job.NGASEFF},    {"txtFuelOilCost", job.FUELOILCOST},
        {"txtEFFFuelOil", job.FUELOILEFF},    {"txtLPOutput", job.LPOUTPUT},
        {"txtNGOutput", job.NGOUTPUT},        {"txtOilOutput", job.OILOUTPUT}};
    // The outside temperature is copied as it stands in both branches and plays no part in
    // complete.
    b.insert(QStringLiteral("txtOutsideWinter"), job.AW);
    if (newJob) {
        for (const auto &[box, value] : singles)
            b.insert(QLatin1StringView(box), num::singleText(value));
        b.insert(QStringLiteral("txtHeatLoss"), isPresent(totalHeatLoss) ? wholeBtuh(totalHeatLoss) : QString());
        return fill;
    }
    b.insert(QStringLiteral("txtHeatLoss"), presentText(job.HEATBTUH));
    // Starts from the heat loss and is anded with each of the twelve values in turn.
    fill.complete = isPresent(job.HEATBTUH);
    for (const auto &[box, value] : singles) {
        b.insert(QLatin1StringView(box), presentText(value));
        fill.complete = fill.complete && isPresent(value);
    }
    fill.reconciliation = reconcileWithLoadTotal(job.HEATBTUH, totalHeatLoss);
    return fill;
}

// Keeps only the field's leading number and writes it back as double text.
QString outsideTemperatureFromField(const QString &field)
{
    return num::doubleText(num::leadingNumber(field));
}

} // namespace hk::worksheets
