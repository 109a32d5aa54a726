#pragma once
// The reports of a proposal and of the cost worksheets printed for one worked job, from inside
// the job and from the job list, on the recording printer of ReportTest (band from X 720, top
// margin 180, company with all four letterhead lines).

#include "reports/ReportFixture.h"

#include "shared/JobRecord.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportContext.h"
#include "shared/JobConditions.h"
#include "shared/NumberText.h"
#include "support/WindowNamed.h"

#include <QHash>
#include <QRectF>

namespace hk::test {

// Where the letterhead leaves the pen: the company name at 360, three 8 pt lines under it.
inline constexpr double LetterheadEnd = 360 + Line14 + 3 * Line8;
// The title line of the frame: an empty 12 pt line, then the title.
inline constexpr double TitleY = LetterheadEnd + Line12;

// One printed text expected on a row: its text, X and font.
struct Cell {
    QString text;
    double x;
    double size;
    bool bold;
};

// The boxes of the cost worksheet a report is printed from.
inline TypedCostValues coolingSheet(const CoolingEntries &boxes)
{
    return boxes;
}
inline TypedCostValues heatingSheet(const HeatingEntries &boxes)
{
    return boxes;
}

inline JobRecord jobRecord(const Fields &fields)
{
    JobRecord record;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        record.set(it.key(), it.value());
    return record;
}

// Every design and operating-cost value of a job, to tell that printing changed none.
inline QStringList conditionValues(const JobConditions &c)
{
    QStringList values;
#define HK_TEXT(name) values << QStringLiteral(#name "=") + c.name;
    HK_JOB_TEXT_MEMBERS(HK_TEXT)
#undef HK_TEXT
#define HK_SINGLE(name) values << QStringLiteral(#name "=") + QString::number(double(c.name), 'g', 9);
    HK_JOB_SINGLE_MEMBERS(HK_SINGLE)
#undef HK_SINGLE
#define HK_TYPED(name) values << QStringLiteral(#name "=") + c.name.text();
    HK_JOB_TYPED_MEMBERS(HK_TYPED)
#undef HK_TYPED
    return values;
}

// The worked bid: an introduction of two lines, equipment, two prices and their total, two lines
// of notes.
inline const QString WorkedIntro = QStringLiteral(
    "Thank you for the opportunity to quote the heating and air conditioning of your home. We propose to furnish "
    "and install the equipment below, complete and ready to run, for the prices shown.");
inline JobBid workedBid()
{
    JobBid bid;
    bid.BINTRO = WorkedIntro;
    bid.BEQUIPMENTNAME = QStringLiteral("3 Ton Acme AC-36 with 80,000 BTU Furnace");
    bid.BEQUIPMENTTYPE = QStringLiteral("Gas Furnace and Central Air");
    bid.BSEER = QStringLiteral("14 SEER");
    bid.BPRICEEQUIPMENT = QStringLiteral("4250");
    bid.BPRICEOTHER = QStringLiteral("1234.5");
    bid.BTOTAL = QStringLiteral("5484.5");
    bid.BNOTES = QStringLiteral("Remove the old furnace.\r\nNew return in the hall.");
    return bid;
}

class ProposalReportTest : public ReportTest {
protected:
    ProposalReportTest()
    {
        printedFrom = WindowName::LoadWorksheet;
        JobHeader &header = openJob.header;
        header.CustomerName = QStringLiteral("Smith");
        header.Address1 = QStringLiteral("14 Elm Rd");
        header.City = QStringLiteral("Dayton");
        header.State = QStringLiteral("OH");
        header.Zip = QStringLiteral("45402");
        header.Phone1 = QStringLiteral("555-0199");
        header.JobDate = QStringLiteral("3/2/2026");
        header.JobNumber = QStringLiteral("25");
    }

    // Prints the report as the print dialog of the worksheet `form` would: the open job, its saved
    // record, the worksheet's boxes.
    void printInJob(reports::ReportProcedure report, const QString &form, const JobRecord *saved,
                    const TypedCostValues &worksheet = {})
    {
        printedFrom = windowNamed(form);
        reports::ReportContext context = reportContext(printer, false, saved, QDate(2026, 3, 9), worksheet);
        report(context);
        job.dialogs->showNotices(context.told); // as the print run tells them
    }
    // Prints the report for the job chosen in the main menu's job list.
    void printFromJobList(reports::ReportProcedure report, const JobRecord *saved)
    {
        printedFrom = WindowName::MainMenu;
        reports::ReportContext context = reportContext(printer, true, saved, QDate(2026, 3, 9));
        report(context);
        job.dialogs->showNotices(context.told); // as the print run tells them
    }

    // The texts printed on the line at y, left to right as printed.
    QList<PrintOperation> rowAt(double y) const
    {
        QList<PrintOperation> row;
        for (const PrintOperation &op : texts())
            if (qAbs(op.y - y) < 1e-6)
                row.append(op);
        return row;
    }
    // The index-th text on the line at y; empty when there is none.
    QString textAt(double y, qsizetype index) const
    {
        const QList<PrintOperation> row = rowAt(y);
        return index < row.size() ? row[index].text : QString();
    }
    void expectRow(double y, const QList<Cell> &cells) const
    {
        const QList<PrintOperation> row = rowAt(y);
        ASSERT_EQ(row.size(), cells.size()) << "row at " << y << ": " << textsOf(row).join(QLatin1Char('|')).toStdString();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(row[i].text, cells[i].text) << "row at " << y;
            EXPECT_DOUBLE_EQ(row[i].x, cells[i].x) << cells[i].text.toStdString();
            EXPECT_EQ(row[i].font, arialFont(cells[i].size, cells[i].bold)) << cells[i].text.toStdString();
        }
    }
    static QStringList textsOf(const QList<PrintOperation> &ops)
    {
        QStringList list;
        for (const PrintOperation &op : ops)
            list << op.text;
        return list;
    }
    // The X of a centred text in its font on the test's page.
    static double centredX(const QString &text, double size, bool bold)
    {
        const double width = num::roundHalfEven(printTextWidth(arialFont(size, bold), text));
        return (12240 - width) / 2;
    }
    // Just after `text` printed at x in its font.
    static double after(double x, const QString &text, double size, bool bold)
    {
        return x + printTextWidth(arialFont(size, bold), text);
    }
    // Every text of every page stands whole on the band (720 to 11520) and clear of every other
    // text: no two texts share any part of a row, however the values run.
    void expectNoTextOverprinted() const
    {
        for (const PrintDocument &document : printer.documents())
            for (const QList<PrintItem> &page : document.pages) {
                QList<QRectF> placed;
                QStringList placedTexts;
                for (const PrintItem &item : page) {
                    if (item.kind != PrintItem::Kind::Text || item.text.trimmed().isEmpty())
                        continue;
                    const QRectF box(item.x, item.y, printTextWidth(item.font, item.text), printLineHeight(item.font));
                    EXPECT_GE(box.left(), 720) << item.text.toStdString();
                    EXPECT_LE(box.right(), 11520) << item.text.toStdString();
                    for (qsizetype i = 0; i < placed.size(); ++i)
                        EXPECT_FALSE(placed[i].intersects(box))
                            << item.text.toStdString() << " over " << placedTexts[i].toStdString();
                    placed << box;
                    placedTexts << item.text;
                }
            }
    }

    // The frame's foot: the note under "Disclaimer" and the footer, then the end of the one page.
    void expectFoot(const QString &note, double headingY = 13050) const
    {
        EXPECT_DOUBLE_EQ(text(QStringLiteral("Disclaimer")).y, headingY);
        const PrintOperation noted = text(note);
        EXPECT_DOUBLE_EQ(noted.y, headingY + 270);
        EXPECT_DOUBLE_EQ(noted.x, 720 + 765);
        EXPECT_EQ(texts().back().text, QStringLiteral("Prepared 3/9/2026 using Hestwick Kelvoran - Version 1.01"));
        EXPECT_DOUBLE_EQ(texts().back().y, 14400);
        ASSERT_EQ(printer.documents().size(), 1);
        EXPECT_EQ(printer.documents()[0].pages.size(), 1);
    }
};

} // namespace hk::test
