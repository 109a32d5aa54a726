// The system's print service with no printer, or with a printer set to write a file: each print
// run goes into one PDF file, read back with pdftotext.

#include "reports/ReportPdfFixture.h"

#include "platform/widgets/SystemPrintService.h"

#include <QPrinter>

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

using SystemPrintServiceTest = ReportPdfTest;

TEST_F(SystemPrintServiceTest, WithoutAPrinterEachRunGoesToTheFileTheUserNames)
{
    int asked = 0;
    QString answer = pdf(QStringLiteral("named.pdf"));
    QString offered;
    SystemPrintService printers([&](const QString &title) {
        ++asked;
        offered = pdfFileName(title);
        return answer;
    });
    if (printers.hasPrinters())
        GTEST_SKIP() << "this machine has a printer installed";

    EXPECT_EQ(printReports(loadSummaries(2), printers, reportJob(), job.dialogs->tell()).printed, 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(offered, QStringLiteral("Smith.pdf")); // the customer's name
    EXPECT_EQ(pdfPages(answer), 2); // both reports in the one file
    expectReport(pdfText(answer));

    // Cancelling the file name prints nothing and says nothing.
    answer.clear();
    EXPECT_EQ(printReports(loadSummaries(1), printers, reportJob(), job.dialogs->tell()).cancelled, true);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

TEST_F(SystemPrintServiceTest, APrinterSetToWriteAFilePutsTheRunIntoThatFile)
{
    SystemPrintService printers([](const QString &) { return QString(); });
    printers.printer().setOutputFormat(QPrinter::PdfFormat);
    printers.printer().setOutputFileName(pdf(QStringLiteral("printer.pdf")));
    printers.printer().setPageSize(QPageSize(QPageSize::A4));
    EXPECT_EQ(printReports(loadSummaries(2), printers, reportJob(), job.dialogs->tell()).printed, 2);
    EXPECT_EQ(pdfPages(pdf(QStringLiteral("printer.pdf"))), 2);
    expectReport(pdfText(pdf(QStringLiteral("printer.pdf"))));
}

TEST_F(SystemPrintServiceTest, TheFileNameOfferedIsTheCustomersName)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Jane Marlow", "Jane Marlow.pdf"}, {"A/B: C?  \"D\"", "AB C D.pdf"}, {"", "Reports.pdf"},
        {"..", "Reports.pdf"},              {"  O'Neil \t", "O'Neil.pdf"},
    };
    for (const auto &[title, name] : cases)
        EXPECT_EQ(pdfFileName(QString::fromUtf8(title)), QString::fromUtf8(name)) << title;
}

} // namespace
