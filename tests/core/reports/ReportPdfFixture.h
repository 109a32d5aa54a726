/*
 * Fixture for reports printed to PDF files in a temporary folder and read back as text. The
 * constructor gives the open job a customer and one room, and stores a two-line note joined by CR
 * LF. A test prints into pdf(name), extracts the text and passes it to expectReport. expectReport
 * checks for the letterhead, title, room, disclaimer, both note lines and today's footer. The
 * folder and its files are removed when the fixture is destroyed.
 */
#pragma once
// Reports printed to PDF files and read back with pdftotext: a load summary of one room with its
// note, and what a contractor e-mails must show of it.

#include "reports/ReportFixture.h"

#include "reports/LoadSummaryReport.h"
#include "reports/ReportFrame.h"
#include "reports/ReportRun.h"
#include "support/PdfText.h"

#include <QTemporaryDir>

namespace hk::test {

class ReportPdfTest : public ReportTest {
protected:
    ReportPdfTest()
    {
        printedFrom = WindowName::LoadWorksheet;
        openJob.header.CustomerName = QStringLiteral("Smith");
        openJob.rooms[1].S = QStringLiteral("Living Room");
        openJob.rooms[1].SQFT = QStringLiteral("240");
        openJob.rooms[1].QW = QStringLiteral("5120");
        openJob.rooms[1].GTHL = QStringLiteral("5,120");
        setNote(QStringLiteral("LoadNote"),
                FieldValue(QStringLiteral("First line of the note.\r\nSecond line of the note.")));
    }
    QString pdf(const QString &name) const { return m_dir.filePath(name); }
    // The footer is built from today's date, matching what the run prints.
    QString footer() const { return reports::footerText(QDate::currentDate()); }

    // Returns count copies of one scheduled load summary, so a run prints that many summaries.
    static QList<reports::ScheduledReport> loadSummaries(int count)
    {
        const reports::ScheduledReport summary{QStringLiteral("Load Calculation Summary Report"),
                                               reports::PrintLoadSummary};
        return QList<reports::ScheduledReport>(count, summary);
    }

    // pdftotext gives runs of blanks back as one.
    void expectReport(const QString &pdfText) const
    {
        // Both sides are passed through simplified(). That way the four-blank separators in the
        // expected lines match the single blanks pdftotext returns.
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

} // namespace hk::test
