// The load worksheet's own commands around the shell's: its menu bar and title, the Customer
// button's question, its grey Save Job, its notes, and what it clears when it waits for a job or
// drops one.
#include "WorksheetFixture.h"
#include "loadsheet/RoomBoxes.h"
#include "shared/widgets/CurrentWindow.h"

#include <QAction>
#include <QMenuBar>
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

using WindowCommandsTest = WorksheetTest;

TEST_F(WindowCommandsTest, MenuBarHasTheWorksheetsInOrderButNotItself)
{
    QStringList captions;
    for (QAction *action : sheet->menuBar()->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"Main Menu", "Duct Sizing", "Heating Cost", "Cooling Cost",
                                     "Payback Analysis", "Prepare Bid", "Help"}));
    EXPECT_EQ(sheet->windowTitle(), "Hestwick Kelvoran - Load Calculations");
}

// The question, the save and the way back to the main menu are the shell's (WorksheetShellTest).
TEST_F(WindowCommandsTest, MainMenuDropsTheJobFromTheWorksheetsBoxesAndTitle)
{
    test::jobRooms()[1].S = QStringLiteral("Kitchen");
    box("txtRoomName")->setText(QStringLiteral("Kitchen"));
    label("lbLloadCalcTitle")->setText(QStringLiteral("Load Calculation Worksheet for Ann Smith"));
    choose("MainMenuBar");
    EXPECT_EQ(text("txtRoomName"), "");
    EXPECT_EQ(text("lbLloadCalcTitle"), "Load Calculation Worksheet");
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(WindowCommandsTest, CustomerAsksTheLongerQuestionAndDisablesTheWorksheet)
{
    typeCustomerNote();
    dialogs->answerNext(answer::No);
    click("cmdCustomerInfo");
    EXPECT_EQ(boxTexts(), QStringList{"You have unsaved data. To prevent the loss of some or all of "
                                      "that data, click on YES to save it.\rClick on NO to continue "
                                      "without saving.\rClick on CANCEL to stay in the job."});
    EXPECT_EQ(dialogs->shown().back().buttons, Buttons::YesNoCancel);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(log.count("customer shown"), 1);
    EXPECT_FALSE(sheet->isEnabled());
    EXPECT_EQ(CurrentWindow::name(), WindowName::LoadWorksheet);
}

// The window is 7200 twips high with its title and menu bars: its controls stand within the
// 6400 twips or so that those leave, the Room Details panel lowest of all.
TEST_F(WindowCommandsTest, EveryControlStandsWithinTheClientArea)
{
    QWidget *client = widget("LoadCalcClient");
    for (QWidget *control : client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->objectName() == QLatin1String("PixBackground"))
            continue;
        EXPECT_LE(control->geometry().bottom(), 6315 / 15) << control->objectName().toStdString();
        EXPECT_LE(control->geometry().right(), 9600 / 15) << control->objectName().toStdString();
    }
}

TEST_F(WindowCommandsTest, TheTitleHoldsALongCustomerName)
{
    QLabel *title = label("lbLloadCalcTitle");
    const QString text = QStringLiteral("Load Calculation Worksheet for Johnson Brothers Construction Co.");
    EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(text), title->contentsRect().width());
    EXPECT_LE(title->geometry().bottom(), widget("Command1")->y()) << "above the List button";
}

// What the yellow Save Job does is the shell's (WorksheetShellTest).
TEST_F(WindowCommandsTest, TheGreySaveJobSaysWhenItWillTurnYellow)
{
    click("cmdSaveJob");
    EXPECT_EQ(boxTexts(), QStringList{"When you have new data or changes to save, "
                                      "the SAVE JOB button will turn yellow."});
    EXPECT_EQ(saves, 0);
}

TEST_F(WindowCommandsTest, NotesToggleAtTheirPlace)
{
    click("CmdNote");
    ASSERT_TRUE(shown("PixNotes"));
    EXPECT_EQ(widget("PixNotes")->pos(), QPoint(2310 / 15, 1020 / 15));
    EXPECT_EQ(qobject_cast<QLabel *>(widget("lblNote"))->text(), "Note for Current Room");
    click("CmdNote");
    EXPECT_FALSE(shown("PixNotes"));
    click("CmdNote");
    click("cmdCloseNote");
    EXPECT_FALSE(shown("PixNotes"));
}

TEST_F(WindowCommandsTest, OpenedFromTheMainMenuItClearsAndWaitsBehindTheCustomerWindow)
{
    sheet->hide();
    box("txtRoomName")->setText(QStringLiteral("Old"));
    CurrentWindow::set(WindowName::MainMenu);
    sheet->showForm();
    EXPECT_FALSE(sheet->isEnabled());
    EXPECT_EQ(text("txtRoomName"), "");
    EXPECT_EQ(log.count("customer shown"), 1);
    EXPECT_EQ(CurrentWindow::name(), WindowName::LoadWorksheet);
    EXPECT_EQ(text("lblRoomParameters"), loadsheet::RoomParametersHint);
    EXPECT_EQ(sheet->pos(), QPoint(40, 30)) << "at the main menu's place";
    sheet->EnableCmdButtons();
    EXPECT_TRUE(sheet->isEnabled());
}

} // namespace
} // namespace hk::test
