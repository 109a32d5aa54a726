// What the shell does the same for every job worksheet, tested once, on the duct sizing
// worksheet: the moves between worksheets and the unsaved-data question, the way back to the main
// menu and closing (which keep a worksheet of rooms loaded), waiting behind the customer window,
// and the Save Job pair's defaults. What a worksheet does in the shell's hooks is tested with the
// worksheet.

#include "DuctSheetFixture.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/CurrentWindow.h"
#include "support/widgets/OpenDocument.h"

#include <functional>
#include <string_view>

namespace hk::test {
namespace {

const QString UnsavedQuestion = QStringLiteral(
    "You have unsaved data. Click on YES to save it.\rClick on NO to continue without saving.\r"
    "Click on CANCEL to stay in the job.");

class WorksheetShell : public DuctSheetTest {
protected:
    // A job with a room, as the job database keeps it; unsaved, its room renamed since.
    void jobWithRoom(bool unsaved)
    {
        test::jobRooms()[1].S = QStringLiteral("Kitchen");
        test::jobDocument().markSaved();
        if (unsaved)
            test::jobRooms()[1].S = QStringLiteral("Scullery");
    }
};

TEST_F(WorksheetShell, AMenuBarSwitchAsksAboutUnsavedDataAndCarriesADeclinedSave)
{
    // The worksheet the job is opened on comes up in front.
    QObject guard;
    QObject::connect(sheet.get(), &DuctWorksheet::goToWorkSheetRequested, &guard,
                     [this] { places.shown = {CurrentWindow::name().value()}; });
    const struct {
        const char *entry, *target;
        bool unsaved;
        int answer;
        int saves;
        bool carried;
    } cases[] = {
        {"LoadBar", "LoadCalc", false, 0, 0, false},
        {"LoadBar", "LoadCalc", true, answer::Yes, 1, false},
        {"LoadBar", "LoadCalc", true, answer::No, 0, true},
        {"BidBar", "LBid", true, answer::No, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << ' ' << c.answer);
        places.shown.clear();
        CurrentWindow::set(WindowName::DuctWorksheet);
        sheet->showForm();
        saves = 0;
        opened.clear();
        dialogs->clear();
        jobWithRoom(c.unsaved);
        if (c.answer)
            dialogs->answerNext(c.answer);
        choose(c.entry);
        EXPECT_EQ(boxTexts(), c.unsaved ? QStringList{UnsavedQuestion} : QStringList{});
        if (c.unsaved) {
            EXPECT_EQ(dialogs->shown().back().title, "Save Data");
            EXPECT_EQ(dialogs->shown().back().buttons, Buttons::YesNoCancel);
        }
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(opened, QStringList{c.target}) << "the target is the current window when it opens";
        EXPECT_EQ(test::jobDocument().isUnsaved(), c.carried) << "the job goes on unsaved";
        EXPECT_FALSE(sheet->isVisible());
        EXPECT_TRUE(sheet->isLoaded());
    }

    // A worksheet that does not come up leaves this one in front, on its room.
    QObject::disconnect(sheet.get(), &DuctWorksheet::goToWorkSheetRequested, &guard, nullptr);
    places.shown.clear();
    CurrentWindow::set(WindowName::DuctWorksheet);
    sheet->showForm();
    test::jobDocument().setCurrentRoom(3);
    choose("HeatingBar");
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::DuctWorksheet);
    EXPECT_EQ(test::jobDocument().currentRoom(), 3);
}

TEST_F(WorksheetShell, MainMenuAsksThenDropsTheJobAndHidesTheWorksheetLoaded)
{
    for (const int reply : {answer::Yes, answer::No}) {
        SCOPED_TRACE(reply);
        CurrentWindow::set(WindowName::DuctWorksheet);
        sheet->showForm();
        jobWithRoom(true);
        saves = 0;
        log.clear();
        dialogs->clear();
        dialogs->answerNext(reply);
        choose("MainMenuBar");
        EXPECT_EQ(boxTexts(), QStringList{UnsavedQuestion});
        EXPECT_EQ(saves, reply == answer::Yes ? 1 : 0);
        EXPECT_TRUE(test::jobRooms()[1].S.isEmpty());
        EXPECT_EQ(log, QStringList({"job dropped", "main menu shown", "customer hidden", "job cursor released"}));
        EXPECT_FALSE(sheet->isVisible());
        EXPECT_TRUE(sheet->isLoaded());
    }
}

// The close box asks about unsaved data as the menu bar does: Yes saves and leaves once the job
// is written, No leaves without saving, a save that fails keeps the user on the worksheet with
// the job. Left, the worksheet drops the job and stays loaded. Main Menu keeps the job the same
// way when its save fails.
TEST_F(WorksheetShell, TheCloseBoxAsksAboutUnsavedDataAndDropsTheJobOnlyWhenLeft)
{
    const struct {
        bool closeBox;
        bool unsaved;
        int answer;
        bool written;
        int saves;
        bool leaves;
    } cases[] = {
        {true, false, 0, true, 0, true},
        {true, true, answer::Yes, true, 1, true},
        {true, true, answer::No, true, 0, true},
        {true, true, answer::Yes, false, 1, false},
        {false, true, answer::Yes, false, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.closeBox << c.unsaved << ' ' << c.answer << c.written);
        CurrentWindow::set(WindowName::DuctWorksheet);
        sheet->showForm();
        jobWithRoom(c.unsaved);
        savesWritten = c.written;
        saves = 0;
        log.clear();
        loadCleared = 0;
        dialogs->clear();
        if (c.answer)
            dialogs->answerNext(c.answer);
        if (c.closeBox)
            sheet->close();
        else
            choose("MainMenuBar");
        EXPECT_EQ(boxTexts(), c.unsaved ? QStringList{UnsavedQuestion} : QStringList{});
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(sheet->isVisible(), !c.leaves);
        EXPECT_TRUE(sheet->isLoaded());
        EXPECT_EQ(test::jobRooms()[1].S.isEmpty(), c.leaves);
        EXPECT_EQ(loadCleared, c.leaves ? 1 : 0) << "the worksheet drops the job from the fields it keeps";
        EXPECT_EQ(log.count("main menu shown"), c.leaves ? 1 : 0);
        EXPECT_EQ(saveJobWaiting(), !c.leaves) << "a job left is saved or dropped: nothing is left to save";
    }
}

// Every way out asks one question, whose rule is the job document's: what any window left unsaved
// (here the customer window's header, typed in) is asked about whichever way the user leaves, and
// a job with nothing unsaved is let go without a word.
TEST_F(WorksheetShell, EveryWayOutAsksWhenTheJobDocumentHoldsUnsavedData)
{
    const struct {
        const char *way;
        bool headerTyped;
    } cases[] = {{"close box", false}, {"close box", true}, {"Main Menu", false}, {"Main Menu", true},
                 {"asked by another window", false}, {"asked by another window", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.way << ' ' << c.headerTyped);
        CurrentWindow::set(WindowName::DuctWorksheet);
        sheet->showForm();
        test::jobDocument().markSaved();
        if (c.headerTyped)
            test::jobDocument().markUnsaved(model::JobPart::Header);
        ASSERT_EQ(test::jobDocument().isUnsaved(), c.headerTyped);
        dialogs->clear();
        if (c.headerTyped)
            dialogs->answerNext(answer::No);
        if (c.way == std::string_view("close box"))
            sheet->close();
        else if (c.way == std::string_view("Main Menu"))
            choose("MainMenuBar");
        else
            EXPECT_TRUE(sheet->mayDropJob());
        EXPECT_EQ(boxTexts(), c.headerTyped ? QStringList{UnsavedQuestion} : QStringList{});
        test::jobDocument().markSaved();
    }
}

TEST_F(WorksheetShell, FromTheMainMenuItWaitsDisabledBehindTheCustomerWindow)
{
    sheet->hide();
    CurrentWindow::set(WindowName::MainMenu);
    sheet->setEnabled(true);
    sheet->showForm();
    EXPECT_FALSE(sheet->isEnabled());
    EXPECT_EQ(log, QStringList{"customer shown"});
    EXPECT_EQ(CurrentWindow::name(), WindowName::DuctWorksheet);
    sheet->EnableCmdButtons();
    EXPECT_TRUE(sheet->isEnabled());

    // Customer disables it and brings the customer window up again; Print asks for the dialog.
    log.clear();
    click("cmdCustomerInfo");
    EXPECT_FALSE(sheet->isEnabled());
    EXPECT_EQ(log, QStringList{"customer shown"});
    sheet->EnableCmdButtons();
    click("cmdPrint");
    EXPECT_EQ(log.last(), "print");
    EXPECT_EQ(CurrentWindow::name(), WindowName::DuctWorksheet);
}

// The grey Save Job says nothing unless the worksheet explains it; the yellow one saves once
// nothing is left to calculate.
TEST_F(WorksheetShell, SaveJobWaitsForTheCalculationAndTheGreyOneSaysNothing)
{
    click("cmdSaveJob");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_EQ(saves, 0);

    jobWithRoom(true);
    sheet->calculatePair()->setPending(true);
    click("imgSaveDuct");
    EXPECT_EQ(boxTexts(), QStringList{"You have made changes or added new data but have not "
                                      "calculated the results.\rClick on CALCUATE to update your "
                                      "totals and then click on SAVE JOB."});
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(saveJobWaiting());

    sheet->calculatePair()->setPending(false);
    click("imgSaveDuct");
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(saveJobWaiting());
}

// Save Job writes the whole job, so it shows the job document whichever window changed it: the
// customer's header, the bid, the payback or the conditions edited elsewhere leave it waiting, a
// save shows it done, and what a window fills in itself is nothing to save.
TEST_F(WorksheetShell, SaveJobShowsWhatTheDocumentHoldsUnsavedWhicheverWindowChangedIt)
{
    ASSERT_FALSE(saveJobWaiting());
    model::JobDocument &document = test::jobDocument();
    const std::pair<const char *, std::function<void()>> edits[] = {
        {"customer", [] { typeCustomerNote(); }},
        {"bid",
         [&document] {
             JobBid bid = document.job().bid;
             bid.BNOTES = QStringLiteral("Permit included.");
             document.setBid(bid);
         }},
        {"payback",
         [&document] {
             JobPayback payback = document.job().payback;
             payback.PSTANDARDNAME = QStringLiteral("Acme 80");
             document.setPayback(payback);
         }},
        {"conditions",
         [&document] {
             JobConditions conditions = document.job().conditions;
             conditions.ELECCOST += 0.01f;
             document.setConditions(conditions);
         }},
    };
    for (const auto &[what, edit] : edits) {
        SCOPED_TRACE(what);
        edit();
        EXPECT_TRUE(saveJobWaiting());
        click("imgSaveDuct");
        EXPECT_FALSE(saveJobWaiting());
    }
    test::fillConditions(document, [](auto &part) { part.SEER = TypedNumber(QStringLiteral("15")); });
    EXPECT_FALSE(saveJobWaiting()) << "a fill is nothing to save";
}

// A save asked for but never written leaves the job unsaved: leaving the worksheet still asks.
TEST_F(WorksheetShell, SaveJobIsShownDoneOnlyOnceTheSaveIsWritten)
{
    savesWritten = false;
    jobWithRoom(true);
    click("imgSaveDuct");
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(saveJobWaiting());
    test::jobDocument().markSaved();
    EXPECT_FALSE(saveJobWaiting());
}

} // namespace
} // namespace hk::test
