// Program Maintenance within the setup family: Basic Setup's "Program Maintenance" opens it in
// Basic Setup's place, and its menu bar leads back to Basic Setup or out to the main menu, the
// next job number saved on every way out.
#include "support/widgets/AppFixture.h"
#include "support/widgets/FakeWindow.h"

#include "setup/BasicSetupWindow.h"
#include "platform/sqlite/Database.h"
#include "setup/maintenance/ProgramMaintenanceWindow.h"
#include "support/DatabaseFileTools.h"
#include "shared/widgets/CurrentWindow.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace hk;
using namespace hk::app;

namespace {

// Fixture for the Program Maintenance tests: it reaches Program Maintenance through the main menu
// and Basic Setup, reads the saved next job number back from the jobs database, and types a new
// number into the job number box.
class MaintenanceFromSetup : public test::AppFixture {
protected:
    // Starts at the main menu, moved to 900 by 450 twips. Command8 brings up Basic Setup, and its
    // MaintenanceBar action opens Program Maintenance. Returns the loaded Program Maintenance
    // window, or null if none came up.
    FormWindow *openMaintenance()
    {
        startMainMenu();
        // This position is what lets the first test check that Program Maintenance opens where the
        // main menu stood.
        mainMenu->moveTwips(900, 450);
        QTest::mouseClick(find<QPushButton>(mainMenu.get(), "Command8"), Qt::LeftButton);
        FormWindow *basic = windows().loaded(WindowName::BasicSetup);
        EXPECT_NE(basic, nullptr);
        find<QAction>(basic, "MaintenanceBar")->trigger();
        return windows().loaded(WindowName::ProgramMaintenance);
    }
    // Opens the jobs database read-only and reads the JobNumber field of the first JobNumber
    // record. The tests use it to see what a way out of Program Maintenance wrote.
    int nextJobNumber() const
    {
        Database db = Database::open(folder.jobsDatabase(), OpenMode::ReadOnly);
        Recordset counter = db.openTable(QStringLiteral("JobNumber"));
        counter.moveFirst();
        return static_cast<int>(counter.field(QStringLiteral("JobNumber")).integer());
    }
    // Clears the box before typing, so the typed text replaces the number already shown rather
    // than adding to it.
    void typeNumber(FormWindow *window, const QString &text) const
    {
        auto *box = find<QLineEdit>(window, "txtJobNumber");
        box->clear();
        QTest::keyClicks(box, text);
    }
};

TEST_F(MaintenanceFromSetup, BasicSetupsProgramMaintenanceOpensItInBasicSetupsPlace)
{
    FormWindow *maintenance = openMaintenance();
    ASSERT_NE(maintenance, nullptr);
    EXPECT_NE(qobject_cast<setup::ProgramMaintenanceWindow *>(maintenance), nullptr);
    EXPECT_TRUE(maintenance->isVisible());
    // Opening Program Maintenance unloads Basic Setup rather than hiding it, and the main menu
    // stays hidden.
    EXPECT_EQ(windows().loaded(WindowName::BasicSetup), nullptr);
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::ProgramMaintenance);
    // Takes over Basic Setup's position, which came from the main menu's 900 by 450 twips.
    EXPECT_EQ(maintenance->leftTwips(), 900);
    EXPECT_EQ(maintenance->topTwips(), 450);
    // The factory job database holds no job yet.
    EXPECT_EQ(shownTexts().last(), QStringLiteral("The project database contains no entries."));
}

TEST_F(MaintenanceFromSetup, BasicSetupOnItsMenuBarLeadsBackAndSavesTheNumber)
{
    FormWindow *maintenance = openMaintenance();
    ASSERT_NE(maintenance, nullptr);
    typeNumber(maintenance, QStringLiteral("500"));
    find<QAction>(maintenance, "BasicBar")->trigger();
    EXPECT_EQ(windows().loaded(WindowName::ProgramMaintenance), nullptr);
    ASSERT_NE(windows().loaded(WindowName::BasicSetup), nullptr);
    EXPECT_TRUE(windows().loaded(WindowName::BasicSetup)->isVisible());
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::BasicSetup);
    // Going back through BasicBar wrote the typed 500 as the next job number.
    EXPECT_EQ(nextJobNumber(), 500);

    // A setup window that does not come up leaves Program Maintenance open.
    find<QAction>(windows().loaded(WindowName::BasicSetup), "MaintenanceBar")->trigger();
    maintenance = windows().loaded(WindowName::ProgramMaintenance);
    ASSERT_NE(maintenance, nullptr);
    // Redefines Duct Specifications as a FakeWindow, which the comment above describes as a setup
    // window that does not come up.
    windows().define(WindowName::DuctSpecifications,
                     [] { return new test::FakeWindow(QStringLiteral("LSetup5"), false, nullptr); });
    find<QAction>(maintenance, "DuctBar")->trigger();
    // Because the target window never came up, Program Maintenance is not unloaded.
    EXPECT_TRUE(maintenance->isLoaded());
}

TEST_F(MaintenanceFromSetup, ExitSetupAndTheCloseBoxReturnToTheMainMenu)
{
    FormWindow *maintenance = openMaintenance();
    ASSERT_NE(maintenance, nullptr);
    typeNumber(maintenance, QStringLiteral("700"));
    find<QAction>(maintenance, "ExitBar")->trigger();
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::MainMenu);
    EXPECT_EQ(windows().loaded(WindowName::ProgramMaintenance), nullptr);
    EXPECT_EQ(nextJobNumber(), 700);

    // Reopens Program Maintenance the usual way, to see whether the 700 saved on exit comes back.
    QTest::mouseClick(find<QPushButton>(mainMenu.get(), "Command8"), Qt::LeftButton);
    find<QAction>(windows().loaded(WindowName::BasicSetup), "MaintenanceBar")->trigger();
    maintenance = windows().loaded(WindowName::ProgramMaintenance);
    ASSERT_NE(maintenance, nullptr);
    EXPECT_EQ(find<QLineEdit>(maintenance, "txtJobNumber")->text(), QStringLiteral("700"));
    // The close box takes the same way out as ExitBar and returns to the main menu.
    maintenance->close();
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::MainMenu);
}

} // namespace

// A damaged settings database is named at start, Basic Setup writes nothing into it, and Program
// Maintenance's repair of the program data puts it right: Basic Setup then saves again.
TEST_F(MaintenanceFromSetup, ADamagedSettingsDatabaseIsWrittenByNothingButItsRepair)
{
    const QString settings = folder.settingsDatabase();
    // Gives Table1 a stored value first, then damages the first page that holds the table.
    onSettings(QStringLiteral("UPDATE Table1 SET CoName = 'Acme'"));
    test::damagePage(settings, test::pagesOf(settings, QStringLiteral("Table1")).first());
    // Keeps the damaged file's bytes so a later byte-for-byte comparison shows that nothing wrote
    // to the file.
    const QByteArray damaged = test::fileBytes(settings);
    // The expected message names the folder with native separators and a cleaned path.
    const QString named = QStringLiteral("The database LINIFILE.MDB in %1 is damaged.")
                              .arg(QDir::toNativeSeparators(QDir::cleanPath(folder.path())));

    FormWindow *maintenance = openMaintenance();
    ASSERT_NE(maintenance, nullptr);
    const QStringList beforeRepair = shownTexts();
    EXPECT_TRUE(beforeRepair.first().startsWith(QStringLiteral("Error loading program:  3343\r") + named))
        << qPrintable(beforeRepair.join(QLatin1Char('|')));
    // Leaving Basic Setup for Program Maintenance saved the company data: refused, and said so.
    EXPECT_EQ(beforeRepair.filter(QStringLiteral("Error saving company data:  3343\r") + named).size(), 1)
        << qPrintable(beforeRepair.join(QLatin1Char('|')));
    // Both the load and the refused save left the damaged file exactly as it was.
    EXPECT_TRUE(test::fileBytes(settings) == damaged) << "written";

    // Clears the earlier messages so that the messages checked next come only from the repair.
    dialogs->clear();
    QTest::mouseClick(find<QPushButton>(maintenance, "cmdRepairDefaults"), Qt::LeftButton);
    const QStringList repaired = shownTexts();
    // The repair shows two messages. The first finds no damage, and the second names the settings
    // file and the table that could not be read.
    ASSERT_EQ(repaired.size(), 2) << qPrintable(repaired.join(QLatin1Char('|')));
    EXPECT_TRUE(repaired[0].startsWith(QStringLiteral("Repair process complete.\rNo damage was found in ")));
    EXPECT_TRUE(repaired[1].startsWith(QStringLiteral("Repair process complete.\rFound in ") + settings))
        << repaired[1].toStdString();
    EXPECT_TRUE(repaired[1].contains(QStringLiteral("The table Table1 could not be read"))) << repaired[1].toStdString();

    // Back in Basic Setup, its company data are saved into the repaired file.
    find<QAction>(maintenance, "BasicBar")->trigger();
    FormWindow *basic = windows().loaded(WindowName::BasicSetup);
    ASSERT_NE(basic, nullptr);
    auto *name = find<QLineEdit>(basic, "txtCoName");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Acme Heating"));
    // Clears the messages so that any error from this save would show up in the check below.
    dialogs->clear();
    find<QAction>(basic, "ExitBar")->trigger();
    EXPECT_TRUE(shownTexts().filter(QStringLiteral("Error")).isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
    // The exit from Basic Setup stored the typed company name in the repaired settings database.
    EXPECT_EQ(storedSetting(QStringLiteral("CoName")), QStringLiteral("Acme Heating"));
}
