/*
 * scheduleReports turns the ticked ids into named procedures in printing order. printReports
 * starts one print target for the run, named by the customer, then runs each report in turn. Each
 * report gets a fresh PaintingPrinter and a ReportContext copied from the shared ReportJob, so
 * nothing a report changes in its context reaches the next. Its notices and any failure go out
 * through tell as it ends, and finish closes the target after the last one.
 */
#include "reports/ReportRun.h"

#include "platform/files/AppError.h"
#include "platform/printing/PaintingPrinter.h"
#include "platform/printing/PrintService.h"
#include "reports/ReportCatalogue.h"
#include "shared/NumberText.h"

#include <optional>

namespace hk::reports {

namespace {

Notice printFailure(const QString &what, const AppError &failure)
{
    // The error's number text follows the report's name.
    return {QStringLiteral("Error printing ") + what + QStringLiteral(": ") + num::errorNumberText(failure),
            QStringLiteral("Print Reports")};
}

struct ReportRan {
    std::optional<AppError> failure; // why it failed
    Notices told;               // what the report itself had to say
};

// Runs one report on its own print job.
ReportRan runReport(ReportProcedure print, PrintTarget &target, const ReportJob &job)
{
    PaintingPrinter printer(target);
    // A fresh context for each report: today is read again, and told starts empty.
    ReportContext context{.printer = printer,
                          .fromJobList = job.fromJobList,
                          .saved = job.saved,
                          .today = QDate::currentDate(),
                          .typedOnWorksheet = job.typedOnWorksheet,
                          .job = job.job,
                          .totals = job.totals,
                          .settings = job.settings,
                          .printedFrom = job.printedFrom,
                          .jobRead = job.jobRead};
    // endDoc runs only after the procedure returns whole. On any throw the document is killed, so
    // nothing of a half-printed report is output. Notices gathered before the failure are still
    // returned.
    try {
        print(context);
        printer.endDoc();
        return {std::nullopt, context.told};
    } catch (const AppError &failure) {
        printer.killDoc();
        return {failure, context.told};
    } catch (const std::exception &) {
        printer.killDoc();
        // Any other standard exception counts as a PrinterError with no text.
        return {AppError(err::PrinterError, QString()), context.told};
    }
}

} // namespace

QList<ScheduledReport> scheduleReports(const QList<ReportId> &ticked)
{
    QList<ScheduledReport> reports;
    for (const ReportId id : printingOrder())
        if (ticked.contains(id))
            reports.append({QString::fromLatin1(report(id).caption).trimmed(), report(id).print});
    return reports;
}

PrintOutcome printReports(const QList<ScheduledReport> &reports, PrintService &printers, const ReportJob &job,
                          const Tell &tell)
{
    // With nothing ticked, no target is started and nothing is told.
    if (reports.isEmpty())
        return {};

    std::unique_ptr<PrintTarget> target;
    try {
        // No context exists yet, so the name comes straight from the job's fields, by the same
        // rule the titles use.
        target = printers.startRun(customerName(job.fromJobList, job.saved, job.job.header));
    } catch (const AppError &failure) {
        tell(printFailure(QStringLiteral("reports"), failure));
        return {};
    }
    // No target without an error means the user cancelled naming the file, and nothing is told.
    if (!target)
        return {.cancelled = true};

    int printed = 0;
    for (const ScheduledReport &report : reports) {
        const ReportRan ran = runReport(report.print, *target, job);
        for (const Notice &notice : ran.told)
            tell(notice);
        // A failure's notice comes after the notices the report told itself.
        if (ran.failure)
            tell(printFailure(report.name, *ran.failure));
        else
            ++printed;
    }
    try {
        // If finishing fails, the run reports none printed, even though reports already ran.
        target->finish();
    } catch (const AppError &failure) {
        tell(printFailure(QStringLiteral("reports"), failure));
        return {};
    }
    return {.printed = printed};
}

} // namespace hk::reports
