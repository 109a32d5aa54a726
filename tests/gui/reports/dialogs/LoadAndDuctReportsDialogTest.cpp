// The load and duct reports printed through the print dialogs, as a contractor prints them: the
// worked job chosen in the main menu's job list, and the same job open in the load worksheet.
// Each ticked report is its own document, in the dialogs' printing order.

#include "PrintDialogFixture.h"
#include "reports/WorkedJob.h"

#include "reports/dialogs/JobListPrintDialog.h"
#include "reports/dialogs/OpenJobPrintDialog.h"
#include "shared/widgets/CurrentWindow.h"

#include <QTableView>
#include "support/widgets/OpenDocument.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

struct AlwaysCalculated : CalculatedResults {
    bool holdsCalculatedResult(WindowName) const override { return true; }
};

class LoadAndDuctReportsDialogTest : public PrintDialogTest {
protected:
    LoadAndDuctReportsDialogTest()
    {
        places.places.insert(QStringLiteral("MainMenu"), QPoint(1200, 900));
        places.places.insert(QStringLiteral("LoadCalc"), QPoint(1200, 900));
        setNote(QStringLiteral("LoadNote"), FieldValue(QStringLiteral("Loads are estimates.")));
        setNote(QStringLiteral("DuctNote"), FieldValue(QStringLiteral("Sizes assume flex duct.")));
        saveWorkedJob(job);
    }

    static void tickLoadAndDuctReports(const QWidget *dialog)
    {
        // Ticked in screen order; they print in the dialogs' order.
        for (const char *box : {"Check6", "Check7", "Check2", "Check1"})
            tick(dialog, box);
    }

    // Each document's title (below the four letterhead lines) and number of pages.
    QStringList printed() const
    {
        QStringList documents;
        for (qsizetype k = 0; k < printers.documents.size(); ++k)
            documents << QStringLiteral("%1 (%2)").arg(printers.firstPageTexts(k).value(4))
                             .arg(printers.documents[k].pages.size());
        return documents;
    }
};

const QStringList Expected{QStringLiteral("Heat Load Summary Report for Jane Smith (1)"),
                           QStringLiteral("Heat Load Detail Report for Jane Smith (3)"),
                           QStringLiteral("Project Default Calculation Values for Jane Smith (1)"),
                           QStringLiteral("Duct Sizing Report for Jane Smith (3)")};

TEST_F(LoadAndDuctReportsDialogTest, FromTheMainMenusJobList)
{
    CurrentWindow::set(WindowName::MainMenu);
    JobListPrintDialog dialog;
    dialog.setWindowPlaces(&places);
    dialog.load();
    QTableView *grid = control<QTableView>(&dialog, QStringLiteral("GridJobs"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    tickLoadAndDuctReports(&dialog);
    clickPrint(dialog);

    EXPECT_EQ(printed(), Expected);
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
    // The chosen job's rooms were read for the run and are gone after it.
    EXPECT_EQ(test::jobRooms()[1].S, QString());
}

TEST_F(LoadAndDuctReportsDialogTest, FromInsideTheOpenJob)
{
    CurrentWindow::set(WindowName::LoadWorksheet);
    test::fillHeader(test::jobDocument(), [&](auto &part) {
        part.CustomerName = QStringLiteral("Jane Smith");
        part.JobNumber = QStringLiteral("25");
    });
    RoomList worked = test::jobRooms();
    putWorkedRooms(worked);
    test::jobRooms() = worked;
    OpenJobPrintDialog dialog(test::jobDocument());
    dialog.setWindowPlaces(&places);
    dialog.setCalculatedResults(std::make_unique<AlwaysCalculated>());
    dialog.load();
    tickLoadAndDuctReports(&dialog);
    clickPrint(dialog);

    EXPECT_EQ(printed(), Expected);
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
    EXPECT_EQ(test::jobRooms()[1].S, QStringLiteral("Living Room"));
    dialog.unload();
}

} // namespace
