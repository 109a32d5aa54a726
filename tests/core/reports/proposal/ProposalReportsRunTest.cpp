// The proposal, cover sheet, cost and payback reports in a print run: each ticked box prints its
// report as a document of its own, in the printing order, and a report that cannot find its job
// is named in one message while the others print.

#include "ProposalReportFixture.h"

#include "reports/ReportRun.h"
#include "support/RecordingPrintService.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

QString titleOf(const PrintDocument &document)
{
    // The first bold 12 pt text under the letterhead, or the cover sheet's heading.
    for (const PrintItem &item : document.pages.at(0))
        if (item.kind == PrintItem::Kind::Text && item.font.size == 12 && item.font.bold)
            return item.text;
    return {};
}

TEST_F(ProposalReportTest, TickedBoxesPrintTheirReportsInThePrintingOrder)
{
    openJob.bid = workedBid();
    job.addJob(25, {{QStringLiteral("CustomerName"), FieldValue(QStringLiteral("Jones"))}});
    job.addRooms(25, {roomRow(1, QStringLiteral("Den"), {{QStringLiteral("GTHL"), FieldValue("48,000")}})});
    const JobRecord record = jobRecord({{QStringLiteral("JobNumber"), FieldValue(25)},
                                        {QStringLiteral("CustomerName"), FieldValue(QStringLiteral("Jones"))}});
    printedFrom = WindowName::MainMenu;
    const QList<ScheduledReport> reports =
        scheduleReports({ReportId::CoverSheet, ReportId::Proposal, ReportId::HeatingCost,
                         ReportId::CoolingCost, ReportId::Payback});
    QStringList names;
    for (const ScheduledReport &report : reports)
        names << report.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("Payback Analysis"), QStringLiteral("Cooling Operating Costs"),
                                  QStringLiteral("Heating Operating Costs"), QStringLiteral("Proposal"),
                                  QStringLiteral("Cover Sheet")}));

    RecordingPrintService printers;
    const ReportJob chosen = reportJob(true, &record);
    EXPECT_EQ(printReports(reports, printers, chosen, job.dialogs->tell()).printed, 5);
    ASSERT_EQ(printers.documents.size(), 5);
    EXPECT_EQ(titleOf(printers.documents[0]), QStringLiteral("Payback Analysis for Jones"));
    EXPECT_EQ(titleOf(printers.documents[1]), QStringLiteral("Cooling Operating Cost for Jones"));
    EXPECT_EQ(titleOf(printers.documents[2]), QStringLiteral("Heating Operating Costs for Jones"));
    EXPECT_TRUE(printers.firstPageTexts(3).contains(QStringLiteral("Proposal for :")));
    EXPECT_EQ(titleOf(printers.documents[4]), QStringLiteral("PROPOSAL FOR:"));
    EXPECT_TRUE(printers.firstPageTexts(2).contains(QStringLiteral(" 48000 ")));
    EXPECT_TRUE(job.dialogs->shown().isEmpty());

    // A job without its room table: the heating report says so and prints nothing; the others print.
    printers.documents.clear();
    const JobRecord tableless = jobRecord({{QStringLiteral("JobNumber"), FieldValue(26)}});
    EXPECT_EQ(printReports(reports, printers, reportJob(true, &tableless), job.dialogs->tell()).printed, 4);
    ASSERT_EQ(job.dialogs->shown().size(), 1);
    EXPECT_TRUE(job.dialogs->lastText().startsWith(QLatin1String("Error printing Heating Operating Costs: ")));
}

} // namespace
