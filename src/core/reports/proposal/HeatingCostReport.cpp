#include "reports/proposal/HeatingCostReport.h"

#include "platform/files/AppError.h"
#include "platform/printing/Printer.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFrame.h"
#include "reports/proposal/JobValues.h"
#include "shared/NumberText.h"
#include "engine/CostWorksheetFill.h"
#include "model/KeptTotals.h"
#include "shared/WindowName.h"

namespace hk::reports {

namespace {

using engine::HeatingThermostats;

// The prices, efficiencies, contents and the inside and outside temperatures of a job.
HeatingReportInputs jobValues(const JobConditions &job)
{
    HeatingReportInputs in;
    in.outside = num::toSingle(num::startingNumber(job.AW)); // as the heating worksheet shows it
    in.prices.ELECCOST = job.ELECCOST;
    in.prices.NGASCOST = job.NGASCOST;
    in.prices.LPGASCOST = job.LPGASCOST;
    in.prices.FUELOILCOST = job.FUELOILCOST;
    in.prices.NGASEFF = job.NGASEFF;
    in.prices.LPGASEFF = job.LPGASEFF;
    in.prices.FUELOILEFF = job.FUELOILEFF;
    in.prices.HEATPUMPCOP = job.HEATPUMPCOP;
    in.job.NGOUTPUT = job.NGOUTPUT;
    in.job.LPOUTPUT = job.LPOUTPUT;
    in.job.OILOUTPUT = job.OILOUTPUT;
    in.job.IW = job.IW;
    return in;
}

// The heat loss a job's heating costs were worked out from: the kept value, or the rooms' total
// when it kept none. The same rule for the open job and a job chosen in the job list, and the
// cooling page's: a cost kept before the loads changed is printed as it was worked out, with the
// note that the rooms now give another load.
double pricedHeatLoss(const TypedNumber &kept, const ReportContext &context)
{
    return engine::isPresent(kept) ? kept.number() : context.totals.loss.value_or(0.0);
}

// A job chosen in the job list, named by its saved record's number, never by what a list shows.
double savedHeatLoss(const ReportContext &context, const JobConditions &saved)
{
    const ChosenJobRead &read = context.jobRead;
    if (!read.numbered)
        throw AppError(err::NoCurrentRecord, QStringLiteral("No job chosen"));
    if (read.failure)
        throw *read.failure;
    return pricedHeatLoss(saved.HEATBTUH, context);
}

QString money(float value)
{
    return num::format(value, QStringLiteral("##0.00"));
}

// A factor as the report prints it: a plain number, or a price after its "$".
struct Factor {
    const char *label;
    QString value;
    bool money = false;
};

void printFactor(Printer &printer, ReportColumns &columns, double labelX, double valueX, const Factor &factor,
                 bool endsLine)
{
    columns.at(labelX, QLatin1StringView(factor.label));
    if (factor.money)
        columns.at(valueX, QStringLiteral("$")); // the price follows right after it
    else
        printer.setCurrentX(columns.left() + valueX);
    if (endsLine)
        printer.print(factor.value);
    else
        printer.printOnLine(factor.value);
}

} // namespace

HeatingReportInputs heatingReportInputs(const ReportContext &context)
{
    if (context.fromJobList) {
        const JobConditions saved = savedConditions(context.saved);
        HeatingReportInputs in = jobValues(saved);
        in.degreeDays = num::toInt16(saved.DEGREEDAYS);
        in.heatLoss = savedHeatLoss(context, saved);
        return in;
    }
    const model::Job &job = context.job;
    HeatingReportInputs in = jobValues(job.conditions);
    const auto *boxes = std::get_if<HeatingEntries>(&context.typedOnWorksheet);
    if (context.printedFrom == WindowName::HeatingCostWorksheet && boxes) {
        // The boxes as the job would keep them: the number each begins with ("52,000" is 52000).
        in.heatLoss = TypedNumber(boxes->heatLoss).number();
        in.degreeDays = num::toInt16(TypedNumber(boxes->degreeDays).number());
    } else {
        in.heatLoss = pricedHeatLoss(job.conditions.HEATBTUH, context);
        in.degreeDays = num::toInt16(job.conditions.DEGREEDAYS);
    }
    return in;
}

void PrintHeatingCost(ReportContext &context)
{
    Printer &printer = context.printer;
    ReportFrame frame(printer, context.settings.topMargin);
    const HeatingReportInputs in = heatingReportInputs(context);

    frame.letterhead(context.settings.company);
    frame.title(QStringLiteral("Heating Operating Costs for "), titleCustomerName(context));
    ReportColumns columns(printer, frame);

    printer.setFontSize(10);
    printer.print(QString());
    frame.printCentred(QStringLiteral("Cost Analysis Factors"));
    printer.print(QString());
    printer.setBold(false);
    printer.setFontSize(8);

    const engine::HeatingCostValues &p = in.prices;
    const Factor factors[7][2] = {
        {{"Total Heat Loss for Building (BTUH) : ", num::printNumber(in.heatLoss)},
         {"L.P. Gas Energy Content (BTUH) : ", num::printNumber(in.job.LPOUTPUT)}},
        {{"Heating Season Length (Degree Days) : ", num::printNumber(in.degreeDays)},
         {"Natural Gas Cost (Per Therm or C.C.F.) : ", money(p.NGASCOST), true}},
        {{"Outside Winter Design Temperature (F.) : ", num::printNumber(in.outside)},
         {"Natural Gas Appliance Efficiency (%) : ", num::printNumber(p.NGASEFF)}},
        {{"Electric Cost per K.W.H. : ", money(p.ELECCOST), true},
         {"Natural Gas Energy Content (BTUH) : ", num::printNumber(in.job.NGOUTPUT)}},
        {{"Heat Pump Efficiency (C.O.P.) : ", num::printNumber(p.HEATPUMPCOP)},
         {"Fuel Oil Cost Per Gallon : ", money(p.FUELOILCOST), true}},
        {{"L.P. Gas Cost Per Gallon : ", money(p.LPGASCOST), true},
         {"Fuel Oil Appliance Efficiency (%) : ", num::printNumber(p.FUELOILEFF)}},
        {{"L.P. Gas Appliance Efficiency (%) : ", num::printNumber(p.LPGASEFF)},
         {"Fuel Oil Energy Content (BTUH) : ", num::printNumber(in.job.OILOUTPUT)}},
    };
    for (const auto &line : factors) {
        printFactor(printer, columns, 1620, 4680, line[0], false);
        printFactor(printer, columns, 5760, 8840, line[1], true);
    }

    printer.print(QString());
    printer.setFontSize(10);
    printer.setBold(true);
    printer.print(QString());
    columns.at(765, QStringLiteral("Thermostat"));
    columns.at(2385, QStringLiteral("Natural Gas"));
    columns.at(4005, QStringLiteral("Electric Heat"));
    columns.at(5985, QStringLiteral("L.P. Gas"));
    columns.at(7605, QStringLiteral("Heat Pump"));
    columns.last(9405, QStringLiteral("Fuel Oil"));

    const double season = engine::seasonalHeat(in.heatLoss, in.degreeDays);
    constexpr double CostX[5] = {2565, 4185, 5985, 7785, 9405};
    for (const int thermostat : HeatingThermostats) {
        printer.print(QString());
        printer.setCurrentY(printer.currentY() + 90);
        const double difference = engine::baseTemperature(thermostat) - static_cast<double>(in.outside);
        const engine::HeatingRowCosts costs = engine::heatingRowCosts(season, difference, in.prices, in.job);
        const QString label = QString::number(thermostat);
        const bool inside = in.job.IW == label;
        printer.setBold(inside);
        printer.setFontSize(inside ? 12 : 10);
        columns.at(1215, label);
        for (std::size_t c = 0; c < costs.size(); ++c) {
            const QString cell = costs[c] ? num::format(*costs[c], QStringLiteral("$###0.00")) : QStringLiteral("--");
            if (c + 1 < costs.size())
                columns.at(CostX[c], cell);
            else
                columns.last(CostX[c], cell);
        }
    }

    printer.setBold(false);
    printer.setFontSize(8);
    printLoadsChangedNote(printer, frame, in.heatLoss, context.totals.loss, QStringLiteral("heat loss"),
                          QStringLiteral("heating"));
    frame.disclaimer(context.settings.notesFile, QStringLiteral("Heat"), context.told, RaisedDisclaimer);
    frame.footer(context.today);
    printer.endDoc();
}

} // namespace hk::reports
