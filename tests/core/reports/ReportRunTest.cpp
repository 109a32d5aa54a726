// A print run: the ticked reports in printing order, each its own print job; a report that fails
// is named in one message, prints nothing, and the others still print.

#include "ReportFixture.h"

#include "platform/printing/Printer.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRun.h"
#include "support/RecordingPrintService.h"

#include <QCursor>
#include <QGuiApplication>
#include <stdexcept>

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

// The override cursor is null when none is set, so it is tested first; only a wait cursor counts.
bool hourglassShown()
{
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// What the reports below saw while they ran.
QStringList ran;
// These lists persist across tests, so the fixture constructor clears them before each test.
QList<bool> hourglassWhileRunning;

void printFirst(ReportContext &context)
{
    ran << QStringLiteral("first");
    hourglassWhileRunning << hourglassShown();
    context.printer.print(QStringLiteral("first report"));
    // Ends its own document, unlike printLast.
    context.printer.endDoc();
}

void failHalfWay(ReportContext &context)
{
    ran << QStringLiteral("failing");
    context.printer.print(QStringLiteral("half a page"));
    // Throws after printing part of a page. The test expects the run's message for this report to
    // end in 13.
    throw AppError(err::TypeMismatch, QStringLiteral("not a number"));
}

void failOtherwise(ReportContext &context)
{
    ran << QStringLiteral("other");
    context.printer.print(QStringLiteral("half a page"));
    // Throws something other than AppError. The run still names the report; its message ends in
    // 482.
    throw std::runtime_error("anything else");
}

void printLast(ReportContext &context)
{
    ran << QStringLiteral("last");
    // A report that leaves its document open still has it sent.
    context.printer.print(QStringLiteral("last report"));
}

// Notes whether the hourglass was showing when each box came up.
class PointerWatchingDialogs : public ScriptedDialogs {
public:
    // Records whether the wait cursor is showing at the moment the box appears, then gives the
    // scripted answer.
    int show(const QString &text, const QString &title, Buttons buttons, Icon icon) override
    {
        hourglassAtBox << hourglassShown();
        return ScriptedDialogs::show(text, title, buttons, icon);
    }
    QList<bool> hourglassAtBox;
};

class ReportRunTest : public ReportTest {
protected:
    ReportRunTest()
    {
        ran.clear();
        hourglassWhileRunning.clear();
    }
    RecordingPrintService printers;
};

TEST_F(ReportRunTest, TickedBoxesPrintInTheFixedOrder)
{
    using R = ReportId;
    const QList<ReportId> order{R::LoadSummary, R::LoadDetail,  R::Payback,  R::DesignCriteria, R::DuctSizing,
                                R::CoolingCost, R::HeatingCost, R::Proposal, R::CoverSheet};
    // printingOrder() is the fixed order for the nine reports.
    EXPECT_EQ(QList<ReportId>(printingOrder().begin(), printingOrder().end()), order);

    // The ids are ticked out of order; scheduleReports puts them in printing order and gives each
    // its name.
    const QList<ScheduledReport> scheduled =
        scheduleReports({ReportId::CoverSheet, ReportId::DuctSizing, ReportId::LoadSummary});
    ASSERT_EQ(scheduled.size(), 3);
    EXPECT_EQ(scheduled[0].name, QStringLiteral("Load Calculation Summary Report"));
    EXPECT_EQ(scheduled[1].name, QStringLiteral("Duct Sizing"));
    EXPECT_EQ(scheduled[2].name, QStringLiteral("Cover Sheet"));
}

// Every report has its procedure, and each is scheduled once.
TEST_F(ReportRunTest, EveryReportPrintsItsReport)
{
    QList<ReportId> all;
    for (const Report &each : reportCatalogue()) {
        EXPECT_NE(each.print, nullptr) << each.caption;
        // report(id) returns the catalogue's own entry, not a copy, so the addresses match.
        EXPECT_EQ(&report(each.id), &each);
        all << each.id;
    }
    EXPECT_EQ(scheduleReports(all).size(), 9);
    // Each id ticked twice still schedules once, so the count stays 9.
    EXPECT_EQ(scheduleReports(all + all).size(), 9);
}

TEST_F(ReportRunTest, AFailingReportIsNamedOnceAndTheRunGoesOn)
{
    PointerWatchingDialogs dialogs;
    const QList<ScheduledReport> reports{{QStringLiteral("First Report"), printFirst},
                                         {QStringLiteral("Failing Report"), failHalfWay},
                                         {QStringLiteral("Other Report"), failOtherwise},
                                         {QStringLiteral("Last Report"), printLast}};
    // printed counts only the reports that finished: the two that threw are not counted.
    EXPECT_EQ(printReports(reports, printers, {}, dialogs.tell()).printed, 2);

    EXPECT_EQ(ran, (QStringList{QStringLiteral("first"), QStringLiteral("failing"), QStringLiteral("other"),
                                QStringLiteral("last")}));
    // The pointer is the print dialog's: the run never sets it.
    EXPECT_EQ(hourglassWhileRunning, QList<bool>{false});
    // The half pages of the failing reports are never sent. Only the first and last reports reach
    // the printer, each as its own document.
    ASSERT_EQ(printers.documents.size(), 2);
    EXPECT_EQ(printers.firstPageTexts(0), QStringList{QStringLiteral("first report")});
    EXPECT_EQ(printers.firstPageTexts(1), QStringList{QStringLiteral("last report")});
    // All four reports share a single run.
    EXPECT_EQ(printers.finishedRuns, 1);

    ASSERT_EQ(dialogs.shown().size(), 2);
    // One box per failing report, titled "Print Reports", with two blanks before the number.
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Error printing Failing Report:  13"));
    EXPECT_EQ(dialogs.shown()[0].title, QStringLiteral("Print Reports"));
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Error printing Other Report:  482"));
    EXPECT_EQ(dialogs.hourglassAtBox, (QList<bool>{false, false}));
    EXPECT_FALSE(hourglassShown());
}

TEST_F(ReportRunTest, APrinterThatFailsIsReportedForEachReport)
{
    // Each report's send fails, so each gets its own message and none counts as printed.
    printers.printerFails = true;
    const QList<ScheduledReport> reports{{QStringLiteral("First Report"), printFirst},
                                         {QStringLiteral("Last Report"), printLast}};
    EXPECT_EQ(printReports(reports, printers, reportJob(), job.dialogs->tell()).printed, 0);
    EXPECT_EQ(job.dialogs->shown().size(), 2);
    EXPECT_EQ(job.dialogs->lastText(), QStringLiteral("Error printing Last Report:  482"));
    EXPECT_FALSE(hourglassShown());
}

TEST_F(ReportRunTest, ACancelledFileNamePrintsNothingAndSaysNothing)
{
    // With no printer installed and the file-name prompt cancelled, the run reports cancelled. It
    // calls no report and shows no box.
    printers.printersInstalled = false;
    printers.cancelFileName = true;
    EXPECT_EQ(printReports({{QStringLiteral("First Report"), printFirst}}, printers, reportJob(), job.dialogs->tell()).cancelled, true);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(printers.documents.isEmpty());
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
    EXPECT_FALSE(hourglassShown());
}

TEST_F(ReportRunTest, TheLoadSummaryPrintsAsOneDocument)
{
    openJob.rooms[1].S = QStringLiteral("Den");
    openJob.header.CustomerName = QStringLiteral("Smith");
    EXPECT_EQ(printReports(scheduleReports({ReportId::LoadSummary}), printers, reportJob(), job.dialogs->tell()).printed, 1);
    ASSERT_EQ(printers.documents.size(), 1);
    EXPECT_TRUE(printers.firstPageTexts(0).contains(QStringLiteral("Heat Load Summary Report for Smith")));

    // A value that is no number does not stop the report: its cell shows "--".
    openJob.rooms[1].QW = QStringLiteral("abc");
    // The second run appends to the same service, so its document is number 1. A QW that is not a
    // number prints "--" in its cell, and no box is shown.
    EXPECT_EQ(printReports(scheduleReports({ReportId::LoadSummary}), printers, reportJob(), job.dialogs->tell()).printed, 1);
    ASSERT_EQ(printers.documents.size(), 2);
    EXPECT_TRUE(printers.firstPageTexts(1).contains(QStringLiteral("--")));
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

} // namespace
