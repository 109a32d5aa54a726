// Reports printed to PDF files, read back with pdftotext: what a contractor e-mails shows the
// letterhead, the title, the note and the footer.

#include "ReportPdfFixture.h"

#include "platform/files/AppError.h"
#include "platform/printing/PdfFileTarget.h"
#include "platform/printing/PrintService.h"
#include "support/ErrorNumber.h"

#include <QFile>

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

// Every run into one PDF file on a Letter sheet.
class OneFile : public PrintService {
public:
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

TEST_F(ReportPdfTest, ALoadSummaryPdfShowsTheWholeFrame)
{
    // Reports are laid out on the Letter sheet inside its quarter-inch printable margin.
    EXPECT_EQ(PdfFileTarget(pdf(QStringLiteral("summary.pdf")), QPageSize(QPageSize::Letter)).pageSize(),
              QSizeF(11520, 15120));
    OneFile service(pdf(QStringLiteral("summary.pdf")));
    EXPECT_EQ(printReports(loadSummaries(1), service, reportJob(), job.dialogs->tell()).printed, 1);

    const QString text = pdfText(pdf(QStringLiteral("summary.pdf")));
    expectReport(text);
    EXPECT_EQ(pdfPages(pdf(QStringLiteral("summary.pdf"))), 1);
    // The letterhead, title, table, note and footer come down the page in that order.
    const QStringList order{QStringLiteral("Acme Heating"), QStringLiteral("Lic. 4471"),
                            QStringLiteral("Heat Load Summary Report"), QStringLiteral("TOTALS"),
                            QStringLiteral("Disclaimer"), QStringLiteral("Second line"), QStringLiteral("Prepared")};
    qsizetype at = 0;
    for (const QString &item : order) {
        const qsizetype found = text.indexOf(item, at);
        EXPECT_GT(found, at - 1) << item.toStdString();
        at = found;
    }
}

TEST_F(ReportPdfTest, AFileThatCannotBeWrittenIsAnError)
{
    PdfFileTarget target(pdf(QStringLiteral("no such folder/report.pdf")), QPageSize(QPageSize::A4));
    PrintDocument document;
    document.pages.append(QList<PrintItem>());
    EXPECT_EQ(errorNumberOf([&] { target.send(document); }), err::PathFileAccess);
    EXPECT_FALSE(QFile::exists(pdf(QStringLiteral("no such folder/report.pdf"))));
}

} // namespace
