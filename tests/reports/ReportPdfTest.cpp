// Reports printed to PDF files, read back with pdftotext: what a contractor e-mails shows the
// letterhead, the title, the note and the footer.

#include "ReportFixture.h"

#include "platform/AppError.h"
#include "platform/PdfFileTarget.h"
#include "platform/widgets/SystemPrintService.h"
#include "reports/LoadSummaryReport.h"
#include "reports/ReportFrame.h"
#include "reports/ReportRun.h"
#include "support/ErrorNumber.h"
#include "support/PdfText.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

// Every run into one PDF file on a Letter sheet.
class OneFile : public PrintService {
public:
    // Every run gets a fresh PdfFileTarget on the same path; hasPrinters is false and setup does
    // nothing.
    explicit OneFile(const QString &path) : m_path(path) {}
    bool hasPrinters() const override { return false; }
    std::unique_ptr<PrintTarget> startRun(const QString &) override
    {
        return std::make_unique<PdfFileTarget>(m_path, QPageSize(QPageSize::Letter));
    }
    void setup() override {}

private:
    QString m_path;
};

class ReportPdfTest : public ReportTest {
protected:
    // Each test prints for customer Smith with one room and a two-line note whose lines are split
    // by CR LF.
    ReportPdfTest()
    {
        AppState &state = appState();
        state.CurrentForm = QStringLiteral("LoadCalc");
        state.Header.CustomerName = QStringLiteral("Smith");
        state.Rooms[1].S = QStringLiteral("Living Room");
        state.Rooms[1].SQFT = QStringLiteral("240");
        state.Rooms[1].QW = QStringLiteral("5120");
        state.Rooms[1].GTHL = QStringLiteral("5,120");
        setNote(QStringLiteral("LoadNote"),
                FieldValue(QStringLiteral("First line of the note.\r\nSecond line of the note.")));
    }
    QString pdf(const QString &name) const { return m_dir.filePath(name); }
    // The footer is built for today's date, matching a report printed during the test.
    QString footer() const { return footerText(QDate::currentDate()); }

    // Gives count identical entries for the load summary, so a single run prints several reports.
    static QList<ScheduledReport> loadSummaries(int count)
    {
        return QList<ScheduledReport>(count, ScheduledReport{QStringLiteral("Load Calculation Summary Report"),
                                                             PrintLoadSummary});
    }

    // pdftotext gives runs of blanks back as one.
    void expectReport(const QString &pdfText) const
    {
        // Both sides are simplified, so the letterhead's runs of blanks match the single blanks
        // pdftotext gives back.
        const QString text = pdfText.simplified();
        for (const char *expected :
             {"Acme Heating & Cooling", "12 Main St    Springfield, IL    62701",
              "Phone: 555-0100    Fax: 555-0101    E-mail: office@acme.test", "Lic. 4471",
              "Heat Load Summary Report for Smith", "Living Room", "Disclaimer", "First line of the note.",
              "Second line of the note."})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected).simplified())) << expected << "\n"
                                                                                 << text.toStdString();
        EXPECT_TRUE(text.contains(footer())) << text.toStdString();
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(ReportPdfTest, ALoadSummaryPdfShowsTheWholeFrame)
{
    // Reports are laid out on the Letter sheet inside its quarter-inch printable margin.
    EXPECT_EQ(PdfFileTarget(pdf(QStringLiteral("summary.pdf")), QPageSize(QPageSize::Letter)).pageSize(),
              QSizeF(11520, 15120));
    OneFile service(pdf(QStringLiteral("summary.pdf")));
    EXPECT_EQ(printReports(loadSummaries(1), service, {}).printed, 1);

    const QString text = pdfText(pdf(QStringLiteral("summary.pdf")));
    expectReport(text);
    EXPECT_EQ(pdfPages(pdf(QStringLiteral("summary.pdf"))), 1);
    // The letterhead, title, table, note and footer come down the page in that order.
    const QStringList order{QStringLiteral("Acme Heating"), QStringLiteral("Lic. 4471"),
                            QStringLiteral("Heat Load Summary Report"), QStringLiteral("TOTALS"),
                            QStringLiteral("Disclaimer"), QStringLiteral("Second line"), QStringLiteral("Prepared")};
    // Each item is searched from where the previous one was found, and found > at - 1 means found
    // >= at, so the items must come in this order.
    qsizetype at = 0;
    for (const QString &item : order) {
        const qsizetype found = text.indexOf(item, at);
        EXPECT_GT(found, at - 1) << item.toStdString();
        at = found;
    }
}

TEST_F(ReportPdfTest, WithoutAPrinterEachRunGoesToTheFileTheUserNames)
{
    int asked = 0;
    QString answer = pdf(QStringLiteral("named.pdf"));
    QString offered;
    // The callback counts each time a file name is asked for, records the name offered and returns
    // answer. If the machine has a printer installed, the file path is not used and the test is
    // skipped.
    SystemPrintService printers([&](const QString &title) {
        ++asked;
        offered = pdfFileName(title);
        return answer;
    });
    if (printers.hasPrinters())
        GTEST_SKIP() << "this machine has a printer installed";

    // Two reports in one run ask for a name once and land as two pages in the one file.
    EXPECT_EQ(printReports(loadSummaries(2), printers, {}).printed, 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(offered, QStringLiteral("Smith.pdf")); // the customer's name
    EXPECT_EQ(pdfPages(answer), 2); // both reports in the one file
    expectReport(pdfText(answer));

    // Cancelling the file name prints nothing and says nothing.
    answer.clear();
    EXPECT_EQ(printReports(loadSummaries(1), printers, {}).cancelled, true);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

TEST_F(ReportPdfTest, APrinterSetToWriteAFilePutsTheRunIntoThatFile)
{
    // The callback returns nothing and is not needed, because the printer itself is set to write
    // PDF to a file on A4.
    SystemPrintService printers([](const QString &) { return QString(); });
    printers.printer().setOutputFormat(QPrinter::PdfFormat);
    printers.printer().setOutputFileName(pdf(QStringLiteral("printer.pdf")));
    printers.printer().setPageSize(QPageSize(QPageSize::A4));
    EXPECT_EQ(printReports(loadSummaries(2), printers, {}).printed, 2);
    EXPECT_EQ(pdfPages(pdf(QStringLiteral("printer.pdf"))), 2);
    expectReport(pdfText(pdf(QStringLiteral("printer.pdf"))));
}

TEST_F(ReportPdfTest, TheFileNameOfferedIsTheCustomersName)
{
    // Characters such as / : ? " are dropped and the blank runs that remain collapse to one. An
    // empty name or ".." falls back to Reports.pdf, and surrounding blanks and tabs are trimmed
    // while the apostrophe stays.
    const std::pair<const char *, const char *> cases[] = {
        {"Jane Marlow", "Jane Marlow.pdf"}, {"A/B: C?  \"D\"", "AB C D.pdf"}, {"", "Reports.pdf"},
        {"..", "Reports.pdf"},              {"  O'Neil \t", "O'Neil.pdf"},
    };
    for (const auto &[title, name] : cases)
        EXPECT_EQ(pdfFileName(QString::fromUtf8(title)), QString::fromUtf8(name)) << title;
}

TEST_F(ReportPdfTest, AFileThatCannotBeWrittenIsAnError)
{
    // The folder does not exist, so sending a one-page empty document fails with PathFileAccess
    // and creates no file.
    PdfFileTarget target(pdf(QStringLiteral("no such folder/report.pdf")), QPageSize(QPageSize::A4));
    PrintDocument document;
    document.pages.append(QList<PrintItem>());
    EXPECT_EQ(errorNumberOf([&] { target.send(document); }), err::PathFileAccess);
    EXPECT_FALSE(QFile::exists(pdf(QStringLiteral("no such folder/report.pdf"))));
}

} // namespace
