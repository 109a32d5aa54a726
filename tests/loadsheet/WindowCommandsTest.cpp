/*
 * Drives the load worksheet through its menu bar, buttons and close box, and checks which message
 * boxes it raises, how many saves it asks for, which worksheet it hands the job to and where its
 * controls stand. Each test starts from the fixture's freshly shown worksheet. Scripted answers
 * are queued before the action that asks, and afterwards the recorded box texts, the saves counter
 * and the opened and markedUnsaved lists are read. Twip sizes are turned into pixels by dividing
 * by 15, matching the control geometry the worksheet uses.
 */
#include "WorksheetFixture.h"
#include "engine/WorksheetViews.h"

#include <QAction>
#include <QMenuBar>

namespace hk::test {
namespace {

// The shorter question, shared by the worksheet switches and the main menu entry; the customer
// button asks a longer one.
const QString UnsavedQuestion = QStringLiteral(
    "You have unsaved data. Click on YES to save it.\rClick on NO to continue without saving.");

using WindowCommandsTest = WorksheetTest;

// The captions are compared in order, so a moved, renamed or extra entry fails. The worksheet's
// own entry is absent, leaving the other worksheets between Main Menu and Help.
TEST_F(WindowCommandsTest, MenuBarHasTheWorksheetsInOrderButNotItself)
{
    QStringList captions;
    for (QAction *action : sheet->menuBar()->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"Main Menu", "Duct Sizing", "Heating Cost", "Cooling Cost",
                                     "Payback Analysis", "Prepare Bid", "Help"}));
    EXPECT_EQ(sheet->windowTitle(), "Hestwick Kelvoran - Load Calculations");
}

// Each case names a menu entry, the form it should open, whether Save Job is pending, the scripted
// answer (0 for none), the saves expected and whether the target is marked unsaved. Yes saves once
// and carries nothing forward; No skips the save but marks the target unsaved, so the pending
// change follows the job to the next worksheet.
TEST_F(WindowCommandsTest, SwitchingAsksAboutUnsavedDataAndCarriesADeclinedSave)
{
    struct Case {
        const char *entry, *target;
        bool unsaved;
        int answer;
        int saves;
        bool carried;
    };
    const Case cases[] = {
        {"DuctBar", "LDuct", false, 0, 0, false},
        {"HeatingBar", "LHeat", true, answer::Yes, 1, false},
        {"CoolingBar", "LCool", true, answer::No, 0, true},
        {"PaybackBar", "LPaybak", true, answer::No, 0, true},
        {"BidBar", "LBid", false, 0, 0, false},
    };
    // The worksheet the job is opened on comes up in front.
    QWidget target;
    // The target takes CurrentForm as its name and shows itself, standing in for the worksheet
    // that is brought to the front. The fixture's own handler for the same signal records
    // CurrentForm into opened.
    QObject::connect(sheet.get(), &LoadCalc::goToWorkSheetRequested, &target, [&target] {
        target.setObjectName(appState().CurrentForm);
        target.show();
    });
    // Each pass shows the worksheet again and clears the counters, lists and recorded boxes, so a
    // case sees only its own output.
    for (const Case &c : cases) {
        target.hide();
        sheet->showForm();
        saves = 0;
        opened.clear();
        markedUnsaved.clear();
        dialogs->clear();
        sheet->savePair()->setPending(c.unsaved);
        // An answer is queued only when the case expects a question, because answer 0 means none.
        if (c.answer)
            dialogs->answerNext(c.answer);
        choose(c.entry);
        if (c.unsaved) {
            ASSERT_EQ(boxTexts(), QStringList{UnsavedQuestion}) << c.entry;
            EXPECT_EQ(dialogs->shown().back().title, "Save Data");
            EXPECT_EQ(dialogs->shown().back().buttons, Buttons::YesNo);
        } else {
            EXPECT_TRUE(dialogs->shown().isEmpty()) << c.entry;
        }
        EXPECT_EQ(saves, c.saves) << c.entry;
        // opened records CurrentForm at the moment the switch is requested, so this also proves
        // CurrentForm was set to the target before the signal fired.
        EXPECT_EQ(opened, QStringList{c.target}) << "CurrentForm is the target when it opens";
        EXPECT_EQ(markedUnsaved, c.carried ? QStringList{c.target} : QStringList{}) << c.entry;
        EXPECT_FALSE(sheet->isVisible()) << c.entry;
    }
}

// With a save pending and Yes queued, the worksheet saves once, then empties room 1 in both the
// application state and its box and resets the title before the main menu shows.
TEST_F(WindowCommandsTest, MainMenuAsksThenDropsTheJob)
{
    appState().Rooms[1].S = QStringLiteral("Kitchen");
    box("txtRoomName")->setText(QStringLiteral("Kitchen"));
    sheet->savePair()->setPending(true);
    dialogs->answerNext(answer::Yes);
    choose("MainMenuBar");
    EXPECT_EQ(boxTexts(), QStringList{UnsavedQuestion});
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(appState().Rooms[1].S.isEmpty());
    EXPECT_EQ(text("txtRoomName"), "");
    EXPECT_EQ(text("lbLloadCalcTitle"), "Load Calculation Worksheet");
    EXPECT_EQ(log.count("main menu shown"), 1);
    EXPECT_FALSE(sheet->isVisible());
}

// The customer button asks the longer question. No means no save; the worksheet stays disabled
// behind the customer window, and CurrentForm remains LoadCalc.
TEST_F(WindowCommandsTest, CustomerAsksTheLongerQuestionAndDisablesTheWorksheet)
{
    sheet->savePair()->setPending(true);
    dialogs->answerNext(answer::No);
    click("cmdCustomerInfo");
    EXPECT_EQ(boxTexts(), QStringList{"You have unsaved data. To prevent the loss of some or all of "
                                      "that data, \rclick on YES to save it. Click on NO to continue "
                                      "without saving."});
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(log.count("customer shown"), 1);
    EXPECT_FALSE(sheet->isEnabled());
    EXPECT_EQ(appState().CurrentForm, "LoadCalc");
}

// The window is 7200 twips high with its title and menu bars: its controls stand within the
// 6400 twips or so that those leave, the Room Details panel lowest of all.
TEST_F(WindowCommandsTest, EveryControlStandsWithinTheClientArea)
{
    QWidget *client = widget("LoadCalcClient");
    // Only direct children of the client area are checked, and the background picture is skipped.
    // Qt's bottom() is y + height - 1, so a control fits when it ends at or above 6315 / 15 = 421
    // pixels and at or left of 9600 / 15 = 640 pixels.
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
    // The long caption is measured in the label's own font against its contents width, so a
    // smaller label or a larger font fails here.
    EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(text), title->contentsRect().width());
    EXPECT_LE(title->geometry().bottom(), widget("Command1")->y()) << "above the List button";
}

// There are three stages. With nothing pending, the button only explains itself. With both a save
// and a calculation pending, it refuses. Once the calculation is cleared, it saves once. Because
// click asserts visibility, this also checks that cmdSaveJob is the visible control when nothing
// is pending and imgSave once a save is.
TEST_F(WindowCommandsTest, SaveJobPairExplainsRefusesOrSaves)
{
    click("cmdSaveJob");
    EXPECT_EQ(boxTexts(), QStringList{"When you have new data or changes to save,\r"
                                      "the SAVE JOB button will turn yellow."});
    EXPECT_EQ(saves, 0);

    dialogs->clear();
    sheet->savePair()->setPending(true);
    sheet->calculatePair()->setPending(true);
    click("imgSave");
    EXPECT_EQ(boxTexts(), QStringList{"You have made changes or added new data but have not\r"
                                      "calculated the results. Click on CALCUATE to update your\r"
                                      "totals and then click on SAVE JOB."});
    EXPECT_EQ(saves, 0);

    sheet->calculatePair()->setPending(false);
    click("imgSave");
    EXPECT_EQ(saves, 1);
    // The fixture's saveRequested handler calls jobSaved, which is what clears the unsaved flag
    // here.
    EXPECT_FALSE(sheet->jobUnsaved());
}

TEST_F(WindowCommandsTest, NotesToggleAtTheirPlace)
{
    // CmdNote toggles the notes panel, which opens at 2310 / 15 = 154 and 1020 / 15 = 68 pixels.
    // cmdCloseNote hides it as well.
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
    // Showing the worksheet while CurrentForm is MainMenu empties its boxes and puts back the room
    // hint. It takes the home window's place at (40, 30), set by the fixture, and stays disabled
    // until EnableCmdButtons is called.
    sheet->hide();
    box("txtRoomName")->setText(QStringLiteral("Old"));
    appState().CurrentForm = QStringLiteral("MainMenu");
    sheet->showForm();
    EXPECT_FALSE(sheet->isEnabled());
    EXPECT_EQ(text("txtRoomName"), "");
    EXPECT_EQ(log.count("customer shown"), 1);
    EXPECT_EQ(appState().CurrentForm, "LoadCalc");
    EXPECT_EQ(text("lblRoomParameters"), engine::RoomParametersHint);
    EXPECT_EQ(sheet->pos(), QPoint(40, 30)) << "at the main menu's place";
    sheet->EnableCmdButtons();
    EXPECT_TRUE(sheet->isEnabled());
}

// Closing asks nothing even with a save pending. It drops room 1, returns to the main menu and
// hides the window while it stays loaded.
TEST_F(WindowCommandsTest, ClosingDropsTheJobWithoutAskingAndStaysLoaded)
{
    appState().Rooms[1].S = QStringLiteral("Kitchen");
    sheet->savePair()->setPending(true);
    sheet->close();
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_TRUE(appState().Rooms[1].S.isEmpty());
    EXPECT_EQ(log.count("main menu shown"), 1);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(sheet->isLoaded());
}

} // namespace
} // namespace hk::test
