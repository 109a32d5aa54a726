// A customer name too long for one line of a report's title: each framed report lays it out
// whole, wrapped between words on centred lines within the sheet, and starts its body below it.

#include "ReportFixture.h"
#include "WorkedJob.h"

#include "engine/EngineFixture.h"
#include "platform/printing/PrintFont.h"
#include "support/RecordingPrintService.h"

#include <QRectF>

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

// The name is far longer than one title line, so every report must wrap it.
const QString LongName = QStringLiteral("Whitfield-Okonkwo, Dale Alexander & Karen Elizabeth, Trustees of the "
                                        "Whitfield Family Living Trust of Montgomery County");

class LongCustomerNameTest : public ReportTest {
protected:
    LongCustomerNameTest()
    {
        settings.ductSizes = recognisableDuctSizes();
        saveWorkedJob(job);
        // The long name is written into the Projects row before workedJobRecord reads it back, so
        // saved carries it to each report.
        Database::open(job.folder.jobsDatabase())
            .execute(QStringLiteral("UPDATE Projects SET Customername = ?, PSTANDARDNAME = 'Standard', "
                                    "PHIEFFNAME = 'High', PPAYBACKPERIOD = '4.00' WHERE JobNumber = 25"),
                     {FieldValue(LongName)});
        saved = workedJobRecord(job);
    }
    JobRecord saved;
};

TEST_F(LongCustomerNameTest, EveryFramedReportWrapsTheTitleWithinTheSheetAndStartsItsBodyBelowIt)
{
    // The reports are printed from the main menu, so each one reads the chosen job from the
    // database through reportJob(true, &saved).
    printedFrom = WindowName::MainMenu;
    const struct {
        ReportId id;
        const char *title;
    } reports[] = {
        {ReportId::LoadSummary, "Heat Load Summary Report for "},
        {ReportId::LoadDetail, "Heat Load Detail Report for "},
        {ReportId::DesignCriteria, "Project Default Calculation Values for "},
        {ReportId::DuctSizing, "Duct Sizing Report for "},
        {ReportId::CoolingCost, "Cooling Operating Cost for "},
        {ReportId::HeatingCost, "Heating Operating Costs for "},
        {ReportId::Payback, "Payback Analysis for "},
    };
    for (const auto &report : reports) {
        SCOPED_TRACE(report.title);
        RecordingPrintService printers;
        // Each report is scheduled alone and must print exactly once. On failure, the last dialog
        // text shows why.
        ASSERT_EQ(printReports(scheduleReports({report.id}), printers, reportJob(true, &saved),
                               job.dialogs->tell())
                      .printed,
                  1)
            << job.dialogs->lastText().toStdString();
        const PrintDocument &document = printers.documents.at(0);
        for (const QList<PrintItem> &page : document.pages) {
            QStringList titleLines;
            QList<QRectF> titleBoxes, others;
            QStringList otherTexts;
            for (const PrintItem &item : page) {
                if (item.kind != PrintItem::Kind::Text || item.text.trimmed().isEmpty())
                    continue;
                // Each box is built from the font's width and line height, so overlaps are judged
                // on the printed extent.
                const QRectF box(item.x, item.y, printTextWidth(item.font, item.text), printLineHeight(item.font));
                // Nothing runs off the sheet.
                EXPECT_GE(box.left(), 0) << item.text.toStdString();
                EXPECT_LE(box.right(), document.pageWidth) << item.text.toStdString();
                // The first title line is the 12-point bold text starting with the report's title.
                // Each later line must start exactly at the bottom of the one before it, with no
                // gap.
                const bool title = item.font.size == 12 && item.font.bold
                                   && (titleLines.isEmpty() ? item.text.startsWith(QLatin1String(report.title))
                                                            : item.y == titleBoxes.back().bottom());
                if (title) {
                    titleLines << item.text;
                    titleBoxes << box;
                } else {
                    others << box;
                    otherTexts << item.text;
                }
            }
            EXPECT_GE(titleLines.size(), 2);
            // Joining the lines with single spaces must give the full title and name back, so
            // wrapping breaks only at spaces and drops nothing.
            EXPECT_EQ(titleLines.join(QLatin1Char(' ')), QLatin1String(report.title) + LongName);
            // No other text stands over a line of the title.
            for (const QRectF &title : titleBoxes)
                for (qsizetype i = 0; i < others.size(); ++i)
                    EXPECT_FALSE(title.intersects(others[i])) << otherTexts[i].toStdString();
        }
    }
}

} // namespace
