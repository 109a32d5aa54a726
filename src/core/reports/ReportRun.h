#pragma once
// A print run: the reports of the ticked boxes, in printing order, each its own print job on the
// printer of the print service.

#include "shared/CostEntries.h"
#include "shared/Notice.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportContext.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

namespace hk {

class PrintService;

namespace reports {

// What the print dialog hands every report of a run (see ReportContext).
struct ReportJob {
    bool fromJobList = false;           // printing from the main menu's job list
    std::optional<JobAsSaved> saved = std::nullopt; // as its saved record keeps it; none without one
    TypedCostValues typedOnWorksheet = {}; // typed on the cost worksheet printed from
    model::Job job = {};                 // the job printed
    model::TotalValues totals = {};     // its structure totals as it keeps them
    ReportSettings settings = {};        // the settings printed with
    std::optional<WindowName> printedFrom = std::nullopt; // the worksheet printed from
    ChosenJobRead jobRead = {};          // from the job list: how the job was read
};

struct ScheduledReport {
    QString name; // as the messages name it
    ReportProcedure print;
};

// The reports ticked, in printing order.
QList<ScheduledReport> scheduleReports(const QList<ReportId> &ticked);

// Runs the reports one after the other (the print dialog shows the hourglass meanwhile). What a
// report has to say is told through `tell` when it is done, before the next one starts. A report
// that fails prints nothing: its print job is dropped, one notice names the report and the
// error ("Error printing <report>: " and the number, title "Print Reports"), and the run goes on
// with the next report. When the user cancels naming the PDF file, nothing is printed and
// nothing is said.
struct PrintOutcome {
    bool cancelled = false; // the user cancelled naming the PDF file
    int printed = 0;        // reports printed whole
};
PrintOutcome printReports(const QList<ScheduledReport> &reports, PrintService &printers, const ReportJob &job,
                          const Tell &tell);

} // namespace reports
} // namespace hk
