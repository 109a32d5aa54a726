/*
 * Prints the one-page cooling operating cost report. coolingReportInputs takes the four inputs
 * from the worksheet boxes, the saved record or the job in memory. The engine then guards the SEER
 * and the hours. tableRows turns these into one formatted row per CoolingTable entry.
 * PrintCoolingCost prints the criteria, the table with its leader lines, the loads-changed note,
 * the disclaimer and the footer in that order, then ends the document.
 */
#include "reports/proposal/CoolingCostReport.h"

#include "platform/printing/Printer.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFrame.h"
#include "reports/proposal/JobValues.h"
#include "shared/NumberText.h"
#include "engine/CoolingCost.h"
#include "shared/WindowName.h"

#include <array>
#include <cstdint>

namespace hk::reports {

namespace {

using engine::CoolingRows;
using engine::CoolingTable;

// The boxes of the cooling cost worksheet hold what the user typed: each counts as the job
// would keep it, the number it begins with ("36,000" is 36000).
float boxNumber(const QString &text)
{
    // The number read from the box is narrowed to single precision, the width every input is held
    // in.
    return num::toSingle(TypedNumber(text).number());
}

CoolingReportInputs jobInputs(const JobConditions &job)
{
    // The heat gain, SEER and hours are read as numbers and narrowed to float, while ELECCOST goes
    // in as the job holds it.
    return {num::toSingle(job.COOLBTUH.number()), num::toSingle(job.SEER.number()),
            num::toSingle(job.OPHOURS.number()), job.ELECCOST};
}

// One printed line of the cost table. Everything in it is formatted before printing starts, so the
// print loop only has to place the values.
struct ReportRow {
    QString thermostat;
    // Passed through the "####0" pattern and read back, so that the highlight compares the rounded
    // value the page prints.
    float hours = 0;   // as shown: whole hours
    QString cost;      // "#####0.00", no thousands separators
    bool highlighted = false;
    // Used only when the row is highlighted: 12 for the first row, 14 for every other.
    double highlightSize = 14;
    // Offsets in twips below the line's y at which the two leader lines are drawn.
    double leader1 = 90, leader2 = 90; // below the line's top
};

std::array<ReportRow, CoolingRows> tableRows(const CoolingReportInputs &in, float seer, float hours)
{
    std::array<ReportRow, CoolingRows> rows;
    for (int i = 0; i < CoolingRows; ++i) {
        const engine::CoolingRow &table = CoolingTable[static_cast<std::size_t>(i)];
        ReportRow &row = rows[static_cast<std::size_t>(i)];
        // The row's hours come from the guarded hours and the row's own offset.
        const float rowHours = engine::coolingRowHours(hours, table.hoursOffset);
        row.thermostat = QString::number(table.thermostat);
        row.cost = num::format(engine::coolingCost(rowHours, in.heatGain, seer, in.price), QStringLiteral("#####0.00"));
        row.hours = num::toSingle(num::format(rowHours, QStringLiteral("####0")));
        // The highlighted row is the one whose whole hours equal the guarded hours printed among
        // the criteria.
        row.highlighted = row.hours == hours;
        row.highlightSize = i == 0 ? 12 : 14;
        // A highlighted row, which prints in a larger font, drops both leaders to 180. The
        // unhighlighted row with offset 0 lowers only its second leader, to 135.
        if (row.highlighted)
            row.leader1 = row.leader2 = 180;
        else if (table.hoursOffset == 0)
            row.leader2 = 135;
    }
    return rows;
}

} // namespace

CoolingReportInputs coolingReportInputs(const ReportContext &context)
{
    // The boxes are used only when printing from the cooling cost worksheet itself and the context
    // carries cooling entries. Any other alternative of typedOnWorksheet falls through to the
    // job's values.
    const bool fromWorksheet = !context.fromJobList && context.printedFrom == WindowName::CoolingCostWorksheet;
    if (const auto *boxes = std::get_if<CoolingEntries>(&context.typedOnWorksheet); fromWorksheet && boxes)
        return {boxNumber(boxes->heatGain), boxNumber(boxes->seer), boxNumber(boxes->hours),
                boxNumber(boxes->elecCost)};
    // From the job list the values come from the saved record. Otherwise they come from the job in
    // memory.
    if (context.fromJobList)
        return jobInputs(savedConditions(context.saved));
    return jobInputs(context.job.conditions);
}

void PrintCoolingCost(ReportContext &context)
{
    Printer &printer = context.printer;
    ReportFrame frame(printer, context.settings.topMargin);
    const CoolingReportInputs in = coolingReportInputs(context);
    // Both the table and the criteria use the guarded SEER and hours rather than the values typed;
    // the heat gain and the price are used as read.
    const float seer = engine::coolingValueUsed(in.seer);
    const float hours = engine::coolingValueUsed(in.hours);
    const std::array<ReportRow, CoolingRows> rows = tableRows(in, seer, hours);

    frame.letterhead(context.settings.company);
    frame.title(QStringLiteral("Cooling Operating Cost for "), titleCustomerName(context));
    ReportColumns columns(printer, frame);

    // The criteria the costs rest on; their values stand at one place on the sheet.
    printer.print(QString());
    printer.setBold(false);
    printer.setFontSize(8);
    frame.printCentred(QStringLiteral("The cost analysis shown below was calculated using the following criteria:"));
    printer.setFontSize(10);
    printer.print(QString());
    constexpr double LabelX = 3330;
    constexpr double ValuePageX = 7290;
    // The heat gain prints as a whole number.
    const std::int32_t heatGain = num::toInt32(in.heatGain);
    columns.at(LabelX, QStringLiteral("Total Heat Gain for Building (BTUH): "));
    columns.lastOnPage(ValuePageX, num::printNumber(heatGain));
    columns.at(LabelX, QStringLiteral("SEER for Cooling System: "));
    columns.lastOnPage(ValuePageX, num::printNumber(seer));
    columns.at(LabelX, QStringLiteral("Electric Cost per KWH: "));
    // The price line places the "$" at the value column and prints the number right after it,
    // ending the line. The other criteria use lastOnPage instead.
    columns.atPage(ValuePageX, QStringLiteral("$"));
    printer.print(num::printNumber(in.price));
    columns.at(LabelX, QStringLiteral("Hours of Operation: "));
    columns.lastOnPage(ValuePageX, num::printNumber(hours));
    printer.print(QString());
    printer.print(QString());

    printer.setBold(true);
    columns.at(1050, QStringLiteral("Thermostat"));
    columns.at(4590, QStringLiteral("Cooling Hours"));
    columns.last(8250, QStringLiteral("Cooling Cost"));
    printer.print(QString());

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReportRow &row = rows[i];
        printer.setBold(row.highlighted);
        printer.setFontSize(row.highlighted ? row.highlightSize : 10);
        // An extra blank line, in the first row's font size, separates the table from its
        // headings.
        if (i == 0)
            printer.print(QString());
        columns.at(1500, row.thermostat);
        // y is taken after the thermostat is placed on the line, and both leaders are measured
        // from it.
        const double y = printer.currentY();
        // Leader lines from the setting to its hours and from the hours to the cost; the pen
        // goes back up to the line after each.
        printer.line(columns.left() + 2270, y + row.leader1, columns.left() + 4790, y + row.leader1);
        printer.setCurrentY(y);
        columns.number(4950, row.hours);
        printer.line(columns.left() + 5760, y + row.leader2, columns.left() + 7990, y + row.leader2);
        printer.setCurrentY(y);
        columns.at(8460, QStringLiteral("$"));
        printer.print(row.cost);
        // Two blank lines at size 10 separate the rows, so the gap does not grow after a
        // highlighted row. None follow the last row.
        if (i + 1 < rows.size()) {
            printer.setFontSize(10);
            printer.print(QString());
            printer.print(QString());
        }
    }

    printer.setBold(false);
    printer.setFontSize(8);
    // Compares the heat gain that was priced with the rooms' current total gain. No note prints
    // when no total is known or the two match.
    printLoadsChangedNote(printer, frame, in.heatGain, context.totals.gain, QStringLiteral("heat gain"),
                          QStringLiteral("cooling"));
    frame.disclaimer(context.settings.notesFile, QStringLiteral("Cool"), context.told);
    frame.footer(context.today);
    printer.endDoc();
}

} // namespace hk::reports
