// Not a test: a tool run by hand for PDFs to look at as a contractor would: the load and duct
// reports of the worked job of the report tests (three rooms, printed from inside the job), and
// the customer's pages of a bid with long texts and parts left empty.
//   build/bin/report_samples                          writes reports.pdf and proposal.pdf
//   HK_REPORTS_FILE=out.pdf build/bin/report_samples  writes out.pdf (HK_PROPOSAL_FILE likewise)
#include "reports/ReportFixture.h"
#include "reports/WorkedJob.h"
#include "reports/proposal/ProposalReportFixture.h"

#include "platform/printing/PdfFileTarget.h"
#include "reports/ReportRun.h"
#include "support/RecordingPrintService.h"

#include <cstdio>

namespace hk::test {
namespace {

class ReportSamples : public ReportTest {
protected:
    // The ticked reports of the open job printed as the print dialog's run prints them, their
    // documents painted into one file: the one the environment variable names, or `fallback`.
    void printIntoFile(const QList<reports::ReportId> &ticked, const JobRecord &saved, const char *variable, const QString &fallback)
    {
        const QString file = qEnvironmentVariableIsEmpty(variable) ? fallback : qEnvironmentVariable(variable);
        RecordingPrintService service;
        const reports::ReportJob run = reportJob(false, &saved);
        const int printed = reports::printReports(reports::scheduleReports(ticked), service, run,
                                                  [](const Notice &notice) {
                                                      std::fprintf(stderr, "%s\n", qPrintable(notice.text));
                                                  }).printed;
        EXPECT_EQ(printed, ticked.size());
        PdfFileTarget target(file, QPageSize(QPageSize::Letter));
        for (const PrintDocument &document : service.documents)
            target.send(document);
        target.finish();
        std::printf("%s\n", qPrintable(file));
    }
};

TEST_F(ReportSamples, LoadAndDuctReportsOfTheWorkedJob)
{
    printedFrom = WindowName::LoadWorksheet;
    openJob.header.CustomerName = QStringLiteral("Jane Smith");
    for (int k = 0; k < DuctSizeTables::SupplyBands; ++k) {
        settings.ductSizes.SupplyDuctSizes[size_t(k)] = QStringLiteral("%1").arg(4 + k);
        settings.ductSizes.SupplyGrilleSizes[size_t(k)] = QStringLiteral("%1x6").arg(8 + 2 * k);
    }
    for (int k = 0; k < DuctSizeTables::ReturnBands; ++k) {
        settings.ductSizes.ReturnDuctSizes[size_t(k)] = QStringLiteral("%1").arg(6 + k);
        settings.ductSizes.ReturnGrilleSizes[size_t(k)] = QStringLiteral("%1x%2").arg(10 + 2 * k).arg(6 + k / 2 * 2);
    }
    setNote(QStringLiteral("LoadNote"),
            FieldValue(QStringLiteral("The loads in this report are calculated from the dimensions, construction "
                                      "and design conditions entered for each room. Actual loads depend on the "
                                      "workmanship of the installation and on how the building is used.")));
    setNote(QStringLiteral("DuctNote"),
            FieldValue(QStringLiteral("Duct sizes assume smooth round metal duct with a friction rate of 0.1 inch "
                                      "of water per 100 feet; flexible duct needs the next larger size.")));
    saveWorkedJob(job);
    putWorkedRooms(openJob.rooms);
    openJob.rooms[1].DUCTNOTE = QStringLiteral(
        "Supply run crosses the garage ceiling: insulate to R-8 and seal every joint with mastic; the return "
        "grille goes high on the inside wall, clear of the door swing.");
    const JobRecord saved = workedJobRecord(job);

    printIntoFile({reports::ReportId::LoadSummary, reports::ReportId::LoadDetail, reports::ReportId::DesignCriteria, reports::ReportId::DuctSizing},
                  saved, "HK_REPORTS_FILE", QStringLiteral("reports.pdf"));
}

// The proposal, its cover sheet and the payback analysis of a customer with a second address line
// and no phone, a long bid title, no other charges and equipment descriptions as long as the
// worksheets take.
TEST_F(ReportSamples, TheCustomersPagesOfABidWithLongTextsAndEmptyParts)
{
    printedFrom = WindowName::BidWorksheet;
    JobHeader &header = openJob.header;
    header.CustomerName = QStringLiteral("Whitfield, Dale & Karen");
    header.Address1 = QStringLiteral("2217 Old Mill Road");
    header.Address2 = QStringLiteral("Lot 14");
    header.City = QStringLiteral("Dayton");
    header.State = QStringLiteral("OH");
    header.Zip = QStringLiteral("45402");
    header.JobDate = QStringLiteral("3/2/2026");
    openJob.bid = workedBid();
    openJob.bid.BPRICEOTHER.clear();
    openJob.bid.BTOTAL = openJob.bid.BPRICEEQUIPMENT;
    setNote(QStringLiteral("PaybackNote"), FieldValue(QStringLiteral("Savings are estimates.")));
    Fields fields{{QStringLiteral("JobNumber"), FieldValue(25)},
                  {QStringLiteral("BIDTITLE"), FieldValue(QStringLiteral("Proposal and Agreement"))},
                  {QStringLiteral("PSTANDARDNAME"), FieldValue(QStringLiteral("Goodman GSX140361 3 Ton + GMVC960803BN 14 SEER 40K"))},
                  {QStringLiteral("PSTANDARDPRICE"), FieldValue(QStringLiteral("6400"))},
                  {QStringLiteral("PSTANDARDCOOLINGCOST"), FieldValue(QStringLiteral("1300"))},
                  {QStringLiteral("PSTANDARDHEATINGCOST"), FieldValue(QStringLiteral("1234.5"))},
                  {QStringLiteral("PHIEFFNAME"), FieldValue(QStringLiteral("Trane XV20i TRUCOMFORT Variable Speed + S9V2 96% AFUE"))},
                  {QStringLiteral("PHIEFFPRICE"), FieldValue(QStringLiteral("9800"))},
                  {QStringLiteral("PHIEFFCOOLINGCOST"), FieldValue(QStringLiteral("1050.25"))},
                  {QStringLiteral("PHIEFFHEATINGCOST"), FieldValue(QStringLiteral("980"))},
                  {QStringLiteral("STDANNUALCOST"), FieldValue(QStringLiteral("$2,534.50"))},
                  {QStringLiteral("PHIANNUALCOST"), FieldValue(QStringLiteral("$2,030.25"))},
                  {QStringLiteral("PPRICEDIFFERENCE"), FieldValue(QStringLiteral("$3,400.00"))},
                  {QStringLiteral("PANNUALSAVINGSAMOUNT"), FieldValue(QStringLiteral("504.25"))},
                  {QStringLiteral("PPAYBACKPERIOD"), FieldValue(QStringLiteral("6.74"))},
                  {QStringLiteral("PSAVINGSAMOUNT1"), FieldValue(QStringLiteral("$504.25"))},
                  {QStringLiteral("PSAVINGSAMOUNT5"), FieldValue(QStringLiteral("$2,521.25"))},
                  {QStringLiteral("PSAVINGSAMOUNT10"), FieldValue(QStringLiteral("$5,042.50"))},
                  {QStringLiteral("PSAVINGSAMOUNT15"), FieldValue(QStringLiteral("$7,563.75"))},
                  {QStringLiteral("PSAVINGSAMOUNT20"), FieldValue(QStringLiteral("$10,085.00"))}};
    const JobRecord saved = jobRecord(fields);

    printIntoFile({reports::ReportId::Payback, reports::ReportId::Proposal, reports::ReportId::CoverSheet}, saved,
                  "HK_PROPOSAL_FILE", QStringLiteral("proposal.pdf"));
}

} // namespace
} // namespace hk::test
