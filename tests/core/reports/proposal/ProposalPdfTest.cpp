// The proposal and the other reports of this folder printed to a PDF file as a contractor would
// e-mail them, read back with pdftotext.

#include "ProposalReportFixture.h"

#include "platform/printing/PaintingPrinter.h"
#include "platform/printing/PdfFileTarget.h"
#include "reports/proposal/CoolingCostReport.h"
#include "reports/proposal/CoverSheet.h"
#include "reports/proposal/HeatingCostReport.h"
#include "reports/proposal/PaybackReport.h"
#include "reports/proposal/ProposalReport.h"
#include "support/PdfText.h"

#include <QTemporaryDir>

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

// Prints reports through the real PDF path rather than the recording printer, then checks the
// file's page count and its text as pdftotext extracts it.
class ProposalPdfTest : public ProposalReportTest {
protected:
    // The proposal prints the open job's bid, so every test starts from the worked bid. A test
    // that needs other notes overwrites BNOTES before it prints.
    ProposalPdfTest() { openJob.bid = workedBid(); }

    // Prints the reports one after the other into one PDF file on a Letter sheet.
    QString printPdf(const QString &name, std::initializer_list<ReportProcedure> reports, const TypedCostValues &worksheet = {})
    {
        // The file sits in the fixture's QTemporaryDir, which is removed along with the fixture
        // when the test ends.
        const QString path = m_dir.filePath(name);
        PdfFileTarget target(path, QPageSize(QPageSize::Letter));
        for (ReportProcedure report : reports) {
            // Each report gets a new PaintingPrinter on the same target, so each one starts its
            // own pages in the one file. The four-page count in the last test relies on this.
            PaintingPrinter pdf(target);
            // false marks a print from inside the job, not from the job list. With no saved
            // record, the open job's values print. The fixed date keeps the date lines stable.
            ReportContext context = reportContext(pdf, false, nullptr, QDate(2026, 3, 9), worksheet);
            report(context);
            job.dialogs->showNotices(context.told); // as the print run tells them
        }
        // The PDF is read back only after this, so every report must be printed before finish is
        // called.
        target.finish();
        return path;
    }

    // pdftotext gives runs of blanks back as one.
    static void expectInOrder(const QString &text, const QStringList &items)
    {
        // simplified turns runs of blanks and line breaks into single spaces, and each item goes
        // through the same step. An expected phrase therefore matches even where pdftotext breaks
        // or spaces it differently.
        const QString simple = text.simplified();
        qsizetype at = 0;
        for (const QString &item : items) {
            // The search starts at the last match, so items must appear in the order given. Since
            // at becomes found, not found plus the length, two identical items can both match the
            // same place.
            const qsizetype found = simple.indexOf(item.simplified(), at);
            EXPECT_GE(found, at) << item.toStdString() << "\n" << simple.toStdString();
            // On a miss indexOf returns -1, which fails the check above and prints the whole text.
            // at stays where it was, so the items after it are still looked for.
            if (found >= 0)
                at = found;
        }
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(ProposalPdfTest, TheProposalReadsAsTheContractorHandsItOver)
{
    // printedFrom is the window the print run takes as its origin.
    printedFrom = WindowName::BidWorksheet;
    const QString path = printPdf(QStringLiteral("proposal.pdf"), {PrintProposal});
    EXPECT_EQ(pdfPages(path), 1);
    expectInOrder(pdfText(path),
                  {QStringLiteral("Acme Heating & Cooling"), QStringLiteral("12 Main St Springfield, IL 62701"),
                   QStringLiteral("Lic. 4471"), QStringLiteral("Date: 3/9/2026"), QStringLiteral("Proposal for : Smith"),
                   QStringLiteral("14 Elm Rd"), QStringLiteral("Dayton, OH 45402"), QStringLiteral("Phone : 555-0199"),
                   QStringLiteral("Thank you for the opportunity"), QStringLiteral("for the prices shown."),
                   QStringLiteral("3 Ton Acme AC-36 with 80,000 BTU Furnace"), QStringLiteral("Gas Furnace and Central Air"),
                   QStringLiteral("14 SEER"), QStringLiteral("Equipment, Taxes, Labor, etc. : $4,250.00"),
                   QStringLiteral("Duct System and/or other charges : $1,234.50"),
                   QStringLiteral("Total Installed Price : $5,484.50"), QStringLiteral("**** Special Job Notes ****"),
                   QStringLiteral("Remove the old furnace."), QStringLiteral("New return in the hall."),
                   QStringLiteral("Authorization"),
                   QStringLiteral("I hereby authorize the installation of the above mentioned equipment"),
                   QStringLiteral("and work at the prices and terms indicated above"),
                   QStringLiteral("Customer Signature _______________________________________________ Date ________________"),
                   QStringLiteral("Company Representative ___________________________________________ Date ________________"),
                   QStringLiteral("Prepared 3/9/2026 using Hestwick Kelvoran - Version 1.01")});
}

TEST_F(ProposalPdfTest, ALongProposalKeepsItsSignaturesTogetherOnItsLastPage)
{
    printedFrom = WindowName::BidWorksheet;
    QStringList notes;
    // Forty note lines are more than one page holds, so the proposal must run onto a second page.
    for (int i = 1; i <= 40; ++i)
        notes << QStringLiteral("Note line %1").arg(i);
    // Joined with CRLF, as the worked bid's notes are.
    openJob.bid.BNOTES = notes.join(QStringLiteral("\r\n"));
    const QString path = printPdf(QStringLiteral("long.pdf"), {PrintProposal});
    ASSERT_EQ(pdfPages(path), 2);
    // pdftotext ends each page with a form feed, so splitting on it gives one entry per page. The
    // ASSERT_GE keeps the indexing below in range.
    const QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    expectInOrder(pages[0], {QStringLiteral("Acme Heating & Cooling"), QStringLiteral("Note line 1"),
                             QStringLiteral("Prepared 3/9/2026")});
    expectInOrder(pages[1], {QStringLiteral("Acme Heating & Cooling"), QStringLiteral("Note line 40"),
                             QStringLiteral("Authorization"), QStringLiteral("Customer Signature"),
                             QStringLiteral("Company Representative"), QStringLiteral("Prepared 3/9/2026")});
    // The authorization block must stand whole on the last page, with nothing of it left on the
    // first.
    EXPECT_FALSE(pages[0].contains(QLatin1String("Authorization")));
}

TEST_F(ProposalPdfTest, TheCoverSheetCostAndPaybackReportsPrintTheirPages)
{
    // The heating cost report takes its factors from these conditions of the open job. The cooling
    // report takes its heat gain, SEER, electric cost and hours from the worksheet boxes passed to
    // printPdf.
    printedFrom = WindowName::CoolingCostWorksheet;
    JobConditions &open = openJob.conditions;
    open.ELECCOST = 0.1f;
    open.NGASCOST = 1;
    open.LPGASCOST = 2;
    open.FUELOILCOST = 1.5f;
    open.NGASEFF = 80;
    open.LPGASEFF = 80;
    open.FUELOILEFF = 75;
    open.HEATPUMPCOP = 2.5f;
    open.NGOUTPUT = 100000;
    open.LPOUTPUT = 91500;
    open.OILOUTPUT = 138000;
    open.AW = QStringLiteral("5");
    open.IW = QStringLiteral("70");
    open.DEGREEDAYS = 5000;
    // This value reappears as the heat loss line on the heating page.
    open.HEATBTUH = TypedNumber(QStringLiteral("50000"));
    const QString path = printPdf(QStringLiteral("costs.pdf"), {PrintCoolingCost, PrintHeatingCost, PrintPayback, PrintCoverSheet},
                                  coolingSheet({.heatGain = QStringLiteral("42500"),
                                                .seer = QStringLiteral("13"),
                                                .elecCost = QStringLiteral("0.0875"),
                                                .hours = QStringLiteral("1200")}));
    // One page per report, in the order they were passed.
    ASSERT_EQ(pdfPages(path), 4);
    const QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 4);
    expectInOrder(pages[0], {QStringLiteral("Cooling Operating Cost for Smith"),
                             QStringLiteral("Total Heat Gain for Building (BTUH): 42500"),
                             QStringLiteral("Thermostat Cooling Hours Cooling Cost"), QStringLiteral("80 950 $271.75"),
                             QStringLiteral("75 1200 $343.27"), QStringLiteral("70 1450 $414.78"),
                             QStringLiteral("Disclaimer")});
    expectInOrder(pages[1], {QStringLiteral("Heating Operating Costs for Smith"), QStringLiteral("Cost Analysis Factors"),
                             QStringLiteral("Total Heat Loss for Building (BTUH) : 50000"),
                             QStringLiteral("80 $1250.00 $2929.97 $2732.24 $1171.99 $1449.28"),
                             QStringLiteral("68 $1041.67 $2441.64 $2276.87 $976.66 $1207.73"), QStringLiteral("Disclaimer")});
    expectInOrder(pages[2], {QStringLiteral("Payback Analysis for Smith"), QStringLiteral("Standard Efficiency Equipment"),
                             QStringLiteral("20 Year Savings"), QStringLiteral("Disclaimer")});
    // The cover sheet shows the job's own date from the fixture header, not the print date.
    expectInOrder(pages[3], {QStringLiteral("PROPOSAL FOR:"), QStringLiteral("Smith"), QStringLiteral("14 Elm Rd"),
                             QStringLiteral("Dayton, OH 45402"), QStringLiteral("3/2/2026"), QStringLiteral("Prepared")});
}

} // namespace
