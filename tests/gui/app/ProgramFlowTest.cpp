// A contractor's day with the program, window by window: the real windows of the program from the
// main menu on, driven by clicks and keys on their controls, on fresh copies of the databases.
#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"
#include "support/QtPrinters.h"
#include "support/widgets/AppFixture.h"
#include "support/widgets/FakeWindow.h"
#include "support/widgets/MainMenuWorksheets.h"
#include "support/widgets/TextFits.h"
#include "support/widgets/UserInput.h"

#include "app/ProgramEndRequests.h"
#include "jobs/CustomerJobWindow.h"
#include "jobstore/JobChanges.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobMaintenance.h"
#include "jobstore/RoomTexts.h"
#include "platform/sqlite/Recordset.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/FilePaths.h"
#include "settings/DesignData.h"
#include "platform/widgets/ImageButton.h"
#include "platform/widgets/MessageBoxDialogLayer.h"
#include "shared/NumberText.h"
#include "shared/ProgramPictures.h"
#include "shared/widgets/PendingActionPair.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomParametersDialog.h"
#include "support/RecordingPrintService.h"
#include "worksheets/BidWorksheet.h"
#include "worksheets/DuctWorksheet.h"
#include "worksheets/PaybackWorksheet.h"
#include "shared/widgets/WorksheetShell.h"
#include "shared/widgets/CurrentWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTableView>

#include <vector>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <type_traits>
#include <utility>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <unistd.h>
#include "support/widgets/OpenDocument.h"
#include "support/WindowNamed.h"

namespace hk::test {

namespace {

struct Room {
    const char *name;
    std::vector<std::pair<const char *, const char *>> inputs;
    int ceiling, floor, walls; // rows of the room parameter lists
};

Room kitchen()
{
    return {"Kitchen",
            {{"txtRoomLength", "14"}, {"txtRoomWidth", "12.5"}, {"txtWallHeight", "8"},
             {"txtExposedLength", "26.5"}, {"txtWindowsEW", "15"}, {"txtWindowsNorth", "6"},
             {"txtSqFtDoors", "20"}, {"txtNumberExtDoors", "1"}, {"txtNumberPeople", "2"},
             {"txtWattsIncendescent", "180"}, {"txtDuctLength", "18"}, {"txtApplianceSensible", "800"},
             {"txtApplianceLatent", "400"}},
            0, 2, 0};
}

Room den()
{
    return {"Den",
            {{"txtRoomLength", "16"}, {"txtRoomWidth", "11"}, {"txtWallHeight", "7.5"},
             {"txtExposedLength", "16"}, {"txtWindowsSESW", "12"}, {"txtNumberPeople", "3"},
             {"txtWattsFourescent", "120"}, {"txtNumberMotors", "1"}, {"txtMotorHorsepower", "0.5"}},
            1, 3, 0};
}

const std::string UnsavedQuestion = "You have unsaved data. Click on YES to save it.\r"
                                    "Click on NO to continue without saving.\r"
                                    "Click on CANCEL to stay in the job.";

// Every box and label text of a window, by object name.
using Texts = QMap<QString, QString>;

class ProgramFlow : public AppFixture {
protected:
    void SetUp() override
    {
        startMainMenu();
        settle();
    }

    static void settle() { QApplication::processEvents(); }
    static std::string activeName()
    {
        const QWidget *active = QApplication::activeWindow();
        return active ? active->objectName().toStdString() : "<none>";
    }

    jobs::CustomerJobWindow *customer() const
    {
        return qobject_cast<jobs::CustomerJobWindow *>(&app::windows().form(WindowName::CustomerJob));
    }
    loadsheet::LoadWorksheet *sheet() const
    {
        return qobject_cast<loadsheet::LoadWorksheet *>(&app::windows().form(WindowName::LoadWorksheet));
    }
    loadsheet::RoomParametersDialog *roomParam() const { return sheet()->roomParam(); }

    // The user can click only what is on the screen and not greyed out.
    void click(QWidget *window, const char *name)
    {
        QWidget *target = find<QWidget>(window, name);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->isVisible()) << name << " is not on the screen";
        ASSERT_TRUE(target->isEnabled()) << name << " is greyed out";
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        settle();
    }
    void type(QWidget *window, const char *name, const QString &keys)
    {
        auto *box = find<QLineEdit>(window, name);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible()) << name;
        ASSERT_TRUE(box->isEnabled()) << name;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        box->setFocus();
        settle();
        QTest::keyClicks(box, keys);
        settle();
    }
    void replace(QWidget *window, const char *name, const QString &keys)
    {
        auto *box = find<QLineEdit>(window, name);
        ASSERT_NE(box, nullptr);
        replaceKeys(box, keys);
        settle();
    }
    void menu(QWidget *window, const char *entry)
    {
        auto *bar = window->findChild<QMenuBar *>();
        ASSERT_NE(bar, nullptr);
        QAction *action = nullptr;
        for (QAction *each : bar->actions())
            if (each->objectName() == QLatin1String(entry))
                action = each;
        ASSERT_NE(action, nullptr) << entry;
        ASSERT_TRUE(bar->isVisible() && bar->isEnabled()) << entry;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        settle();
    }
    void pickRow(QWidget *window, const char *listName, int row)
    {
        auto *list = find<QListWidget>(window, listName);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isVisible() && list->isEnabled()) << listName;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        settle();
    }
    void pickCell(QTableView *grid, int row, int column)
    {
        ASSERT_TRUE(grid->isVisible() && grid->isEnabled());
        const QModelIndex index = grid->model()->index(row, column);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        settle();
    }

    // "Residential Load Calculation": the customer window over the waiting worksheet.
    void openLoadCalculation()
    {
        click(mainMenu.get(), "Command1");
        ASSERT_NE(customer(), nullptr);
        ASSERT_NE(sheet(), nullptr);
        EXPECT_FALSE(mainMenu->isVisible());
        EXPECT_TRUE(customer()->isVisible());
        EXPECT_TRUE(sheet()->isVisible());
        EXPECT_FALSE(sheet()->isEnabled()) << "the worksheet waits for a job";
        EXPECT_TRUE(customer()->isEnabled());
        EXPECT_EQ(activeName(), "LCustInfo") << "the customer window is in front";
    }

    // A new job of that quality for that customer, opened on the worksheet.
    void startNewJob(const QString &name, const QString &address, const char *quality)
    {
        openLoadCalculation();
        type(customer(), "txtCustomername", name);
        type(customer(), "txtAddress1", address);
        click(customer(), quality);
        click(customer(), "ImgGotoWorksheet");
        EXPECT_FALSE(customer()->isVisible());
        ASSERT_TRUE(sheet()->isVisible());
        ASSERT_TRUE(sheet()->isEnabled());
        EXPECT_EQ(activeName(), "LoadCalc");
    }

    // A new job with the kitchen in room 1 and the den in room 2, both calculated.
    void startKitchenAndDen(const QString &name, const QString &address, const char *quality)
    {
        startNewJob(name, address, quality);
        enterRoom(kitchen());
        click(sheet(), "cmdNextRoom");
        enterRoom(den());
    }

    // Types the room into the boxes, chooses its parameters and calculates it.
    void enterRoom(const Room &room)
    {
        typeRoom(room);
        click(sheet(), "ImgCalc");
        ASSERT_FALSE(sheet()->calculationDue()) << room.name << boxes();
    }
    // Types the room into the boxes and chooses its parameters: Calculate is offered.
    void typeRoom(const Room &room)
    {
        type(sheet(), "txtRoomName", QLatin1String(room.name));
        for (const auto &[name, value] : room.inputs)
            type(sheet(), name, QLatin1String(value));
        click(sheet(), sheet()->parametersPair()->isPending() ? "Imgparameters" : "cmdParameters");
        ASSERT_TRUE(roomParam()->isVisible());
        EXPECT_FALSE(sheet()->isEnabled()) << "the worksheet waits for the room parameters";
        pickRow(roomParam(), "LstAboveCeiling", room.ceiling);
        pickRow(roomParam(), "LstBelowFloor", room.floor);
        pickRow(roomParam(), "LstWalls", room.walls);
        click(roomParam(), "CmdOKParameters");
        EXPECT_FALSE(roomParam()->isVisible());
        ASSERT_TRUE(sheet()->isEnabled());
        EXPECT_EQ(activeName(), "LoadCalc") << "the worksheet takes the keys again";
        ASSERT_TRUE(sheet()->calculationDue()) << room.name;
    }

    // Search the stored jobs by customer name and open the first match on the worksheet.
    void reopen(const QString &name)
    {
        openLoadCalculation();
        click(customer(), "cmdFindCustomer");
        type(customer(), "txtCustomername", name);
        auto *grid = find<QTableView>(customer(), "GridCustomer");
        ASSERT_TRUE(grid->isVisible()) << boxes();
        pickCell(grid, 0, 0);
        click(customer(), "ImgGotoWorksheet");
        ASSERT_TRUE(sheet()->isVisible());
        ASSERT_TRUE(sheet()->isEnabled());
    }

    // What the worksheet shows: every box and label on the screen, but the prompt line, which
    // follows the focus, and the yellow pending-action images, which tests read from their pairs.
    Texts shownOnSheet() const
    {
        Texts texts;
        for (const QLineEdit *box : sheet()->findChildren<QLineEdit *>())
            if (box->isVisibleTo(sheet()))
                texts[box->objectName()] = box->text();
        for (const QLabel *label : sheet()->findChildren<QLabel *>())
            if (label->isVisibleTo(sheet()) && !qobject_cast<const ImageButton *>(label)
                && !label->objectName().isEmpty()
                && label->objectName() != QLatin1String("lblpromptline"))
                texts[label->objectName()] = label->text();
        return texts;
    }
    // The controls whose text changed, one a line; empty when none did.
    static std::string differences(const Texts &before, const Texts &after)
    {
        QString found;
        for (auto it = before.begin(); it != before.end(); ++it)
            if (after.value(it.key()) != it.value())
                found += it.key() + ": \"" + it.value() + "\" -> \"" + after.value(it.key()) + "\"\n";
        return found.toStdString();
    }

    // The stored jobs: number -> customer name.
    QMap<qint64, QString> storedJobs() const
    {
        QMap<qint64, QString> jobs;
        Database database = Database::open(folder.jobsDatabase(), OpenMode::Shared);
        Recordset projects = database.openTable(QStringLiteral("Projects"));
        if (projects.recordCount() == 0)
            return jobs;
        for (projects.moveFirst(); !projects.eof(); projects.moveNext())
            jobs[projects.field(QStringLiteral("JobNumber")).text().toLongLong()] =
                projects.field(QStringLiteral("Customername")).text();
        return jobs;
    }

    // The message boxes shown so far, in order.
    std::string boxes() const { return shownTexts().join(QStringLiteral(" | ")).toStdString(); }

    // The worksheet's "Main Menu" with unsaved changes: the question, answered so, and the way
    // back to the main menu.
    void leaveAnswering(int answer)
    {
        dialogs->clear();
        dialogs->answerNext(answer);
        menu(sheet(), "MainMenuBar");
        EXPECT_TRUE(mainMenu->isVisible());
        EXPECT_EQ(activeName(), "MainMenu");
        EXPECT_FALSE(sheet()->isVisible());
    }

    // The grey Save Job on the screen: nothing is left to save.
    bool saveJobShown() const { return sheet()->savePair()->grey()->isVisible(); }

    // The ways out of the job on the load worksheet, and from the customer window once the
    // worksheet's Customer showed it.
    enum class WayOut { CloseBox, MainMenuBar, DuctBar, Customer, Exit, Quit,
                     CustomerCloseBox, CustomerMainMenu, CustomerNew, CustomerSearch };
    void leaveBy(WayOut way)
    {
        switch (way) {
        case WayOut::CloseBox: EXPECT_FALSE(sheet()->close()); break;
        case WayOut::MainMenuBar: menu(sheet(), "MainMenuBar"); break;
        case WayOut::DuctBar: menu(sheet(), "DuctBar"); break;
        case WayOut::Customer: click(sheet(), "cmdCustomerInfo"); break;
        case WayOut::Exit: find<QAction>(mainMenu.get(), "ExitBar")->trigger(); break;
        case WayOut::Quit: {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
            break;
        }
        case WayOut::CustomerCloseBox: EXPECT_FALSE(customer()->close()); break;
        case WayOut::CustomerMainMenu: click(customer(), "cmdCancel"); break;
        case WayOut::CustomerNew: click(customer(), "cmdNewJob"); break;
        case WayOut::CustomerSearch: click(customer(), "cmdFindCustomer"); break;
        }
        settle();
    }
};

} // namespace

// Another computer's program on the same data folder, through a connection of its own: it opens
// the job, changes its note and saves it.
void anotherComputerSaves(const QString &jobDatabase, int jobNumber)
{
    Database other = Database::open(jobDatabase, OpenMode::Shared);
    model::Job job = jobstore::readJob(jobDatabase, jobNumber, {});
    const std::optional<StoredVersion> read = jobstore::readStoredVersion(other, jobNumber);
    ASSERT_TRUE(read.has_value());
    job.header.Note = QStringLiteral("Changed on the other computer");
    jobstore::JobToWrite toWrite{job.header, job, WindowName::LoadWorksheet, false, QStringLiteral("12/14/2026"),
                                 &*read,     jobstore::SaveAnswer::Check, nullptr};
    jobstore::prepareRooms(toWrite);
    ASSERT_FALSE(jobstore::writeJob(other, toWrite).conflict.has_value());
}

TEST_F(ProgramFlow, ASaveAsksBeforeWritingOverAnotherComputersSaveOrDeletion)
{
    startKitchenAndDen(QStringLiteral("Whitfield"), QStringLiteral("14 Birch Lane"), "optnNormal");
    dialogs->clear();
    click(sheet(), "imgSave");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    const auto noteOfJobOne = [&] {
        return Database::open(folder.jobsDatabase()).openQuery("SELECT Note FROM Projects WHERE JobNumber = 1").field(0).text();
    };

    // Saved on the other computer meanwhile: Cancel (Escape) saves nothing and stays in the job.
    anotherComputerSaves(folder.jobsDatabase(), 1);
    replace(sheet(), "txtRoomWidth", QStringLiteral("13"));
    click(sheet(), "ImgCalc");
    dialogs->clear();
    click(sheet(), "imgSave"); // unanswered: Escape
    ASSERT_EQ(dialogs->shown().size(), 1) << boxes();
    const ShownBox asked = dialogs->shown().first();
    EXPECT_EQ(asked.text, "Job 1 (Whitfield) was changed on another program or computer since you opened or last saved it.\r"
                          "Save as New Job keeps both: yours is saved under the next job number.\r"
                          "Overwrite replaces the other computer's changes with yours.\r"
                          "Cancel saves nothing and leaves you in the job.");
    EXPECT_EQ(asked.title, "Save Job");
    EXPECT_EQ(asked.icon, Icon::Question);
    EXPECT_EQ(asked.choices, (QStringList{"Save as New Job", "Overwrite", "Cancel"}));
    EXPECT_FALSE(saveJobShown()) << "still unsaved";
    EXPECT_TRUE(sheet()->isVisible());
    EXPECT_EQ(noteOfJobOne(), "Changed on the other computer");

    // Overwrite: this computer's job, under its number.
    dialogs->clear();
    dialogs->answerNext(1);
    click(sheet(), "imgSave");
    EXPECT_EQ(boxes(), asked.text.toStdString() + " | Job 1 has been saved");
    EXPECT_TRUE(saveJobShown());
    EXPECT_EQ(noteOfJobOne(), "");

    // Deleted on the other computer: Save as New Job gives it the next number.
    jobstore::deleteJob(folder.jobsDatabase(), 1);
    replace(sheet(), "txtRoomWidth", QStringLiteral("14"));
    click(sheet(), "ImgCalc");
    dialogs->clear();
    dialogs->answerNext(0);
    click(sheet(), "imgSave");
    ASSERT_EQ(dialogs->shown().size(), 2) << boxes();
    EXPECT_TRUE(dialogs->shown().first().text.startsWith("Job 1 (Whitfield) was deleted on another program or computer since "
                                                         "you opened or last saved it."))
        << boxes();
    EXPECT_EQ(dialogs->shown().last().text, "Job 2 has been saved");
    EXPECT_EQ(storedJobs(), (QMap<qint64, QString>{{2, "Whitfield"}}));
    EXPECT_TRUE(saveJobShown());
}

// Yes to the Customer button's question saves as Save Job does: a save that does not happen (the
// other computer's save, Cancel) keeps the user on the worksheet with the job unsaved.
TEST_F(ProgramFlow, TheCustomerButtonsYesLeavesOnlyOnceTheJobIsSaved)
{
    startKitchenAndDen(QStringLiteral("Whitfield"), QStringLiteral("14 Birch Lane"), "optnNormal");
    click(sheet(), "imgSave");
    anotherComputerSaves(folder.jobsDatabase(), 1);
    replace(sheet(), "txtRoomWidth", QStringLiteral("13"));
    click(sheet(), "ImgCalc");
    dialogs->clear();
    dialogs->answerNext(answer::Yes); // the conflict question unanswered: Escape, Cancel
    click(sheet(), "cmdCustomerInfo");
    ASSERT_EQ(dialogs->shown().size(), 2) << boxes();
    EXPECT_TRUE(dialogs->shown().last().text.startsWith("Job 1 (Whitfield) was changed on another program"));
    EXPECT_TRUE(sheet()->isVisible());
    EXPECT_FALSE(customer()->isVisible());
    EXPECT_TRUE(jobDocument().isUnsaved());
}

TEST_F(ProgramFlow, ANewJobIsSavedReopenedChangedAndSavedAgainOnTheWayOut)
{
    startKitchenAndDen(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnBest");
    click(sheet(), "cmdPreviousRoom");
    const Texts roomOne = shownOnSheet();
    click(sheet(), "cmdNextRoom");
    const Texts roomTwo = shownOnSheet();
    EXPECT_EQ(roomOne.value("txtRoomName").toStdString(), "Kitchen");
    EXPECT_FALSE(roomOne.value("lblTotalGain").isEmpty());

    dialogs->clear();
    EXPECT_FALSE(saveJobShown());
    click(sheet(), "imgSave");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_TRUE(saveJobShown()) << "nothing is left to save";
    EXPECT_EQ(storedJobs(), (QMap<qint64, QString>{{1, "Marlow"}}));

    dialogs->clear();
    menu(sheet(), "MainMenuBar");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << "nothing unsaved, nothing asked";
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(activeName(), "MainMenu");
    EXPECT_FALSE(sheet()->isVisible());
    EXPECT_FALSE(customer()->isVisible());

    reopen(QStringLiteral("Marl"));
    EXPECT_TRUE(saveJobShown());
    EXPECT_EQ(differences(roomOne, shownOnSheet()), "");
    click(sheet(), "cmdNextRoom");
    EXPECT_EQ(differences(roomTwo, shownOnSheet()), "");

    // A wider den, calculated, then left through the menu bar: saved under the same number.
    replace(sheet(), "txtRoomWidth", QStringLiteral("13"));
    ASSERT_TRUE(sheet()->calculationDue());
    click(sheet(), "ImgCalc");
    const Texts changedTwo = shownOnSheet();
    EXPECT_NE(changedTwo.value("lblRoomGain"), roomTwo.value("lblRoomGain"));
    EXPECT_NE(changedTwo.value("lblTotalGain"), roomTwo.value("lblTotalGain"));
    click(sheet(), "cmdPreviousRoom");
    const Texts changedOne = shownOnSheet();
    EXPECT_FALSE(saveJobShown());
    leaveAnswering(answer::Yes);
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    EXPECT_EQ(storedJobs(), (QMap<qint64, QString>{{1, "Marlow"}}));

    reopen(QStringLiteral("Marl"));
    EXPECT_EQ(differences(changedOne, shownOnSheet()), "");
    click(sheet(), "cmdNextRoom");
    EXPECT_EQ(differences(changedTwo, shownOnSheet()), "");
}

TEST_F(ProgramFlow, DecliningToSaveOnTheWayOutDropsTheChange)
{
    startNewJob(QStringLiteral("Okafor"), QStringLiteral("3 Mill Road"), "optnNormal");
    enterRoom(kitchen());
    click(sheet(), "imgSave");
    menu(sheet(), "MainMenuBar");

    reopen(QStringLiteral("Oka"));
    const Texts saved = shownOnSheet();
    EXPECT_EQ(saved.value("txtWindowsEW").toStdString(), "15");
    replace(sheet(), "txtWindowsEW", QStringLiteral("40"));
    click(sheet(), "ImgCalc");
    EXPECT_NE(shownOnSheet().value("lblRoomGain"), saved.value("lblRoomGain"));
    leaveAnswering(answer::No);
    EXPECT_EQ(boxes(), UnsavedQuestion);

    reopen(QStringLiteral("Oka"));
    EXPECT_EQ(differences(saved, shownOnSheet()), "");
    EXPECT_TRUE(saveJobShown());
}

// Every way out that drops the open job asks about its unsaved data first, as the menu bar's Main
// Menu does: the load worksheet's close box, the customer window's close box and its Main Menu.
// Yes saves and leaves, No leaves without saving.
TEST_F(ProgramFlow, EveryWayOutOfAJobWithUnsavedDataAsksFirst)
{
    enum class Way { LoadCloseBox, CustomerCloseBox, CustomerMainMenu };
    const struct {
        Way way;
        int answer;
    } cases[] = {
        {Way::LoadCloseBox, answer::Yes},     {Way::LoadCloseBox, answer::No},
        {Way::CustomerCloseBox, answer::Yes}, {Way::CustomerCloseBox, answer::No},
        {Way::CustomerMainMenu, answer::Yes}, {Way::CustomerMainMenu, answer::No},
    };
    qsizetype saved = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.way) << ' ' << c.answer);
        startNewJob(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnNormal");
        enterRoom(kitchen());
        ASSERT_FALSE(saveJobShown());
        if (c.way != Way::LoadCloseBox) {
            // Customer asks first in its own words; declined, the job is still open and unsaved,
            // and a change made in the customer window after that No is asked about again.
            click(sheet(), "cmdCustomerInfo");
            ASSERT_TRUE(customer()->isVisible());
            replace(customer(), "txtAddress1", QStringLiteral("15 Birch Lane"));
        }
        dialogs->clear();
        dialogs->answerNext(c.answer);
        if (c.way == Way::LoadCloseBox)
            sheet()->close();
        else if (c.way == Way::CustomerCloseBox)
            customer()->close();
        else
            click(customer(), "cmdCancel");
        settle();
        if (c.answer == answer::Yes)
            ++saved;
        EXPECT_EQ(boxes(), c.answer == answer::Yes
                               ? UnsavedQuestion + " | Job " + std::to_string(saved) + " has been saved"
                               : UnsavedQuestion);
        EXPECT_EQ(storedJobs().size(), saved);
        EXPECT_TRUE(mainMenu->isVisible());
        EXPECT_FALSE(customer()->isVisible());
        EXPECT_TRUE(test::jobRooms()[1].isEmptySlot()) << "the job is dropped";
    }
}

// New and Open/Search in the customer window let go of the open job too: they ask first, and
// Yes saves the change before the window starts afresh.
TEST_F(ProgramFlow, NewAndOpenSearchAskBeforeTheOpenJobIsLetGo)
{
    startNewJob(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnNormal");
    enterRoom(kitchen());
    click(sheet(), "imgSave");
    for (const char *button : {"cmdNewJob", "cmdFindCustomer"}) {
        SCOPED_TRACE(button);
        replace(sheet(), "txtWindowsEW", QStringLiteral("40"));
        click(sheet(), "ImgCalc");
        ASSERT_FALSE(saveJobShown());
        click(sheet(), "cmdCustomerInfo"); // its own question, declined
        // Changed after that No, the job is asked about again.
        replace(customer(), "txtAddress2", QStringLiteral("Unit ") + QLatin1String(button));
        dialogs->clear();
        dialogs->answerNext(answer::Yes);
        click(customer(), button);
        EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
        EXPECT_EQ(find<QLineEdit>(customer(), "txtCustomername")->text(), QString()) << "started afresh";
        EXPECT_TRUE(test::jobRooms()[1].isEmptySlot());
        if (std::string(button) == "cmdFindCustomer")
            click(customer(), "cmdCancelFind");
        click(customer(), "cmdFindCustomer");
        type(customer(), "txtCustomername", QStringLiteral("Marl"));
        pickCell(find<QTableView>(customer(), "GridCustomer"), 0, 0);
        click(customer(), "ImgGotoWorksheet");
        ASSERT_TRUE(sheet()->isEnabled());
        EXPECT_EQ(find<QLineEdit>(sheet(), "txtWindowsEW")->text(), QStringLiteral("40")) << "saved on Yes";
        replace(sheet(), "txtWindowsEW", QStringLiteral("15"));
        click(sheet(), "ImgCalc");
        click(sheet(), "imgSave");
    }
    EXPECT_EQ(storedJobs().size(), 1);
}

// A save that fails on Yes keeps the user in the job: the worksheet stays, its job still unsaved.
TEST_F(ProgramFlow, TheCloseBoxKeepsTheJobWhenItsSaveFails)
{
    startNewJob(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnNormal");
    enterRoom(kitchen());
    // The job database cannot be written: another file stands in its place.
    QFile::remove(folder.jobsDatabase());
    ASSERT_TRUE(QDir().mkpath(folder.jobsDatabase()));
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    sheet()->close();
    settle();
    ASSERT_GE(dialogs->shown().size(), 2) << boxes();
    EXPECT_EQ(dialogs->shown().first().text.toStdString(), UnsavedQuestion);
    EXPECT_TRUE(sheet()->isVisible()) << boxes();
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_FALSE(saveJobShown());
    EXPECT_EQ(test::jobRooms()[1].S, QStringLiteral("Kitchen"));
}

// A job file spoiled while the job is open is named when Save Job fails on it, in the words the
// start uses; nothing is written into it and the job stays open, unsaved.
TEST_F(ProgramFlow, SaveJobOnAJobFileSpoiledMeanwhileNamesTheFileAndWritesNothing)
{
    const QString file = folder.jobsDatabase();
    const struct {
        const char *what;
        std::function<void()> spoil;
        QString told;
    } cases[] = {
        {"random bytes",
         [&] { test::writeFileBytes(file, test::randomBytes(16384, 7)); },
         QStringLiteral("Error saving data:  3343\rThe database LPROJECTS.MDB in %1 is damaged.\rIt has not been "
                        "changed. Repair it (Setup, Program Maintenance: Repair Project Database) or replace it "
                        "with a sound copy.")
             .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()))},
        // A page of another job's rooms damaged, which opening that job met: the new job is not
        // written into the damaged file, though its own pages would take it.
        {"a room page damaged and met",
         [&] {
             {
                 Database db = Database::open(file);
                 db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername) VALUES (90, 'Older')"));
                 for (int slot = 1; slot <= 30; ++slot)
                     db.execute(QStringLiteral("INSERT INTO Rooms (JobNumber, Slot, RRnum, S, ROOMNOTE) VALUES (90, ?, ?, 'Den', ?)"),
                                {FieldValue(slot), FieldValue(slot), QString(3000, 'n')});
             }
             test::damagePage(file, test::pagesOf(file, "Rooms", "leaf").first());
             EXPECT_THROW(jobstore::readJob(file, 90, {}), AppError);
         },
         QStringLiteral("Error saving data:  3343\rThe database LPROJECTS.MDB in %1 is damaged.\rIt has not been "
                        "changed. Repair it (Setup, Program Maintenance: Repair Project Database) or replace it "
                        "with a sound copy.")
             .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()))},
        {"a later layout", [&] { Database::open(file).execute(QStringLiteral("PRAGMA user_version = 3")); },
         QStringLiteral("Error saving data:  3041\rThe job database %1 was written by a later version of Hestwick "
                        "Kelvoran (layout 3; this version knows layout 2 and earlier).\rIt has not been changed. Use "
                        "the later version, or restore a copy saved by this one.")
             .arg(QDir::toNativeSeparators(file))},
    };
    const QByteArray factory = test::fileBytes(file);
    for (const auto &[what, spoil, told] : cases) {
        SCOPED_TRACE(what);
        test::writeFileBytes(file, factory);
        startNewJob(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnNormal");
        enterRoom(kitchen());
        spoil();
        const QByteArray before = test::fileBytes(file);
        dialogs->clear();
        click(sheet(), "imgSave");
        ASSERT_FALSE(dialogs->shown().isEmpty());
        EXPECT_EQ(dialogs->shown().first().text.toStdString(), told.toStdString());
        EXPECT_EQ(dialogs->shown().first().title, QStringLiteral("Save Data"));
        EXPECT_TRUE(test::fileBytes(file) == before) << "written";
        EXPECT_FALSE(saveJobShown()) << "the job is still to be saved";
        EXPECT_EQ(test::jobRooms()[1].S, QStringLiteral("Kitchen"));
        test::writeFileBytes(file, factory);
        dialogs->clear();
        dialogs->answerNext(answer::No);
        sheet()->close();
        settle();
        ASSERT_TRUE(mainMenu->isVisible()) << boxes();
        mainMenu->activateWindow();
        settle();
    }
}

// The close box of the cost, payback and bid worksheets asks as well; Yes saves the job, which
// the load worksheet handed over unsaved, and the worksheet unloads on its way to the main menu.
TEST_F(ProgramFlow, TheCloseBoxOfTheCostPaybackAndBidWorksheetsAsksBeforeTheJobIsDropped)
{
    const struct {
        const char *entry;
        WindowName target;
    } cases[] = {{"HeatingBar", WindowName::HeatingCostWorksheet},
                 {"CoolingBar", WindowName::CoolingCostWorksheet},
                 {"PaybackBar", WindowName::PaybackWorksheet},
                 {"BidBar", WindowName::BidWorksheet}};
    qsizetype saved = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        startNewJob(QStringLiteral("Okafor"), QStringLiteral("3 Mill Road"), "optnNormal");
        enterRoom(kitchen());
        dialogs->clear();
        dialogs->answerNext(answer::No);
        menu(sheet(), c.entry);
        FormWindow *target = app::windows().loaded(c.target);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->isVisible()) << boxes();
        ASSERT_TRUE(dynamic_cast<WorksheetShell *>(target)->savePair()->isPending()) << "the declined save goes along";
        dialogs->clear();
        dialogs->answerNext(answer::Yes);
        target->close();
        settle();
        ++saved;
        EXPECT_EQ(boxes(), UnsavedQuestion + " | Job " + std::to_string(saved) + " has been saved");
        EXPECT_EQ(storedJobs().size(), saved);
        EXPECT_TRUE(mainMenu->isVisible());
        EXPECT_EQ(app::windows().loaded(c.target), nullptr);
    }
}

// Ending the program drops the open job: a worksheet on the screen with unsaved data asks first.
TEST_F(ProgramFlow, TheProgramEndsAfterTheQuestionAboutTheOpenJob)
{
    startNewJob(QStringLiteral("Brennan"), QStringLiteral("2 Quay Street"), "optnNormal");
    enterRoom(kitchen());
    QAction *exit = find<QAction>(mainMenu.get(), "ExitBar");
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    exit->trigger();
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    EXPECT_EQ(programEnds, 1);

    click(sheet(), "cmdNextRoom");
    enterRoom(den());
    dialogs->clear();
    dialogs->answerNext(answer::No);
    exit->trigger();
    EXPECT_EQ(boxes(), UnsavedQuestion);
    EXPECT_EQ(programEnds, 2);
}

namespace {

// In a child: the program on the parent's program folder (the first argument), with a new job
// for the customer named second saved, then its den's people changed from 3 to 5 and calculated,
// unsaved, on the load worksheet; the end signals taken as main() takes them. Each unsaved-data
// question is answered by the next of the answers that follow and told on the standard output
// ("asked"); while the first is up, the same signal (the third argument) comes once more. "ready"
// once a signal may come, "stayed" when the program goes on after its end was asked for.
class SignalledProgram : public ProgramFlow {
public:
    void TestBody() override {}
    int run(const QStringList &arguments)
    {
        appState().ProgramFolder = arguments.value(0);
        SetUp();
        const int signal = arguments.value(2).toInt();
        for (const QString &answer : arguments.mid(3))
            dialogs->answerNext(answer.toInt());
        startKitchenAndDen(arguments.value(1), QStringLiteral("2 Quay Street"), "optnNormal");
        click(sheet(), "imgSave");
        replace(sheet(), "txtNumberPeople", QStringLiteral("5"));
        click(sheet(), "ImgCalc");
        if (!test::jobDocument().isUnsaved() || sheet()->calculationDue())
            return 3;
        int asked = 0;
        dialogs->whenShown([&](const ShownBox &box) {
            if (!box.text.startsWith(QLatin1String("You have unsaved data")))
                return;
            tell("asked");
            if (++asked == 1) {
                ::kill(::getpid(), signal);
                settle();
            }
        });
        mainMenu->setProgramEnd([] { QCoreApplication::exit(0); });
        const app::ProgramEndSignals endSignals([this] {
            if (!mainMenu->endProgram())
                tell("stayed");
        });
        tell("ready");
        return QApplication::exec();
    }

private:
    static void tell(const char *what)
    {
        std::printf("%s\n", what);
        std::fflush(stdout);
    }
};

int endBySignal(const QStringList &arguments)
{
    SignalledProgram program;
    return program.run(arguments);
}
const ChildRoutineName EndBySignal("end-by-signal", &endBySignal);

} // namespace

// Ended from outside (a logout's or shutdown's SIGTERM, a closed terminal's SIGHUP, Ctrl+C), the
// program asks about the open job as Exit does: Yes saves the calculated change and ends, No ends
// without it, Cancel keeps the program running with it. The same signal while the question is up
// neither ends the program nor asks again.
TEST_F(ProgramFlow, ASignalToEndTheProgramAsksAboutTheOpenJobAsExitDoes)
{
    const struct {
        int signal;
        QStringList answers;
        const char *told;
        const char *people; // the den's, stored
    } cases[] = {
        {SIGTERM, {"6"}, "ready asked", "5"},
        {SIGHUP, {"7"}, "ready asked", "3"},
        {SIGINT, {"2", "7"}, "ready asked stayed asked", "3"},
        {SIGTERM, {"2", "6"}, "ready asked stayed asked", "5"},
    };
    qint64 job = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.signal << ' ' << c.answers.join(' ').toStdString());
        ++job;
        const QString customer = QStringLiteral("Customer %1").arg(job);
        const auto child = startChild(QStringLiteral("end-by-signal"),
                                      QStringList{folder.path(), customer, QString::number(c.signal)} + c.answers);
        QStringList told;
        // Each line the child tells, waited for; a signal once it is ready and after each "stayed".
        while (child->state() == QProcess::Running || child->canReadLine()) {
            if (!child->canReadLine() && !child->waitForReadyRead(60000))
                break;
            while (child->canReadLine()) {
                told << QString::fromLatin1(child->readLine()).trimmed();
                if (told.back() == QLatin1String("ready") || told.back() == QLatin1String("stayed"))
                    ::kill(pid_t(child->processId()), c.signal);
            }
        }
        ASSERT_TRUE(child->state() == QProcess::NotRunning || child->waitForFinished(60000));
        told << QString::fromLatin1(child->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(told.join(' ').toStdString(), c.told) << child->readAllStandardError().toStdString();
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child->exitCode(), 0);
        const model::Job stored = jobstore::readJob(folder.jobsDatabase(), job, {});
        EXPECT_EQ(stored.header.CustomerName, customer);
        EXPECT_EQ(stored.room(2).numbers.NP.text().toStdString(), c.people);
    }
}

// The session manager's request to save before a logout asks what Exit asks, where the session
// lets the program ask: Cancel cancels the logout, Yes saves, No lets the change go; the program
// ends only when the session ends it. With nothing unsaved nothing is asked, not even the session.
TEST_F(ProgramFlow, TheSessionsRequestToSaveBeforeALogoutAsksAsExitDoes)
{
    startKitchenAndDen(QStringLiteral("Brennan"), QStringLiteral("2 Quay Street"), "optnNormal");
    click(sheet(), "imgSave");
    int interactions = 0;
    const auto session = [&interactions](bool allowsInteraction) {
        return [&interactions, allowsInteraction] {
            ++interactions;
            return allowsInteraction;
        };
    };
    dialogs->clear();
    EXPECT_TRUE(app::mayLogOut(*mainMenu, session(true)));
    EXPECT_EQ(interactions, 0);
    EXPECT_EQ(boxes(), "");

    replace(sheet(), "txtNumberPeople", QStringLiteral("5"));
    click(sheet(), "ImgCalc");
    const struct {
        bool allowsInteraction;
        int answer;
        bool logsOut;
        std::string told;
        const char *people; // the den's, stored
    } cases[] = {
        {true, answer::Cancel, false, UnsavedQuestion, "3"},
        {false, 0, true, "", "3"}, // nobody to ask: nothing asked, nothing saved
        {true, answer::No, true, UnsavedQuestion, "3"},
        {true, answer::Yes, true, UnsavedQuestion + " | Job 1 has been saved", "5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.allowsInteraction << ' ' << c.answer);
        ASSERT_TRUE(test::jobDocument().isUnsaved());
        interactions = 0;
        dialogs->clear();
        if (c.allowsInteraction)
            dialogs->answerNext(c.answer);
        EXPECT_EQ(app::mayLogOut(*mainMenu, session(c.allowsInteraction)), c.logsOut);
        EXPECT_EQ(interactions, 1);
        EXPECT_EQ(boxes(), c.told);
        EXPECT_EQ(programEnds, 0);
        EXPECT_TRUE(sheet()->isVisible());
        EXPECT_EQ(jobstore::readJob(folder.jobsDatabase(), 1, {}).room(2).numbers.NP.text().toStdString(), c.people);
    }
}

// Cancel at the unsaved-data question (Escape, or the box's close box) keeps the user in the job
// whichever way out was taken: nothing saved, nothing dropped, what was typed still there. On the
// worksheet the room typed and not calculated stays in its boxes; in the customer window, reached
// with the job still unsaved, the job stays open behind it.
TEST_F(ProgramFlow, CancelAtTheUnsavedDataQuestionStaysInTheJob)
{
    using Way = WayOut;
    const Way ways[] = {Way::CloseBox, Way::MainMenuBar, Way::DuctBar, Way::Customer, Way::Exit, Way::Quit,
                        Way::CustomerCloseBox, Way::CustomerMainMenu, Way::CustomerNew, Way::CustomerSearch};
    startNewJob(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnNormal");
    enterRoom(kitchen());
    click(sheet(), "imgSave");
    replace(sheet(), "txtWindowsEW", QStringLiteral("40"));
    click(sheet(), "ImgCalc");
    for (const Way way : ways) {
        SCOPED_TRACE(static_cast<int>(way));
        const bool fromCustomer = way >= Way::CustomerCloseBox;
        if (!sheet()->isEnabled())
            click(customer(), "ImgGotoWorksheet"); // back at room 1
        ASSERT_TRUE(sheet()->isEnabled());
        if (find<QLineEdit>(sheet(), "txtRoomName")->text() == QLatin1String("Kitchen"))
            click(sheet(), "cmdNextRoom");
        replace(sheet(), "txtRoomName", QStringLiteral("Den"));
        replace(sheet(), "txtRoomLength", QStringLiteral("16"));
        if (fromCustomer) {
            dialogs->answerNext(answer::No); // the Customer button's own question, declined
            click(sheet(), "cmdCustomerInfo");
            ASSERT_TRUE(customer()->isVisible());
            // A change made after that No is what the customer window's way out asks about.
            replace(customer(), "txtAddress2", QStringLiteral("Unit %1").arg(static_cast<int>(way)));
        }
        dialogs->clear();
        dialogs->answerNext(answer::Cancel);
        leaveBy(way);
        ASSERT_EQ(dialogs->shown().size(), 1) << boxes();
        EXPECT_EQ(dialogs->shown().first().buttons, Buttons::YesNoCancel);
        EXPECT_EQ(programEnds, 0);
        EXPECT_FALSE(mainMenu->isVisible());
        EXPECT_EQ(test::jobRooms()[1].S, QStringLiteral("Kitchen")) << "nothing dropped";
        EXPECT_EQ(test::jobRooms()[1].WE, QStringLiteral("40")) << "the change still there, not saved";
        EXPECT_TRUE(test::jobDocument().isUnsaved());
        if (fromCustomer) {
            EXPECT_TRUE(customer()->isVisible());
            EXPECT_FALSE(customer()->inSearchMode());
            EXPECT_EQ(find<QLineEdit>(customer(), "txtCustomername")->text(), QStringLiteral("Marlow"));
        } else {
            EXPECT_TRUE(sheet()->isVisible());
            EXPECT_TRUE(sheet()->isEnabled());
            EXPECT_FALSE(customer()->isVisible());
            EXPECT_EQ(CurrentWindow::name(), WindowName::LoadWorksheet);
            EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomName")->text(), QStringLiteral("Den"));
            EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomLength")->text(), QStringLiteral("16"));
        }
    }
}

// The question comes only when something is unsaved or typed and not yet in the job: a stored job
// merely opened, shown on the worksheets and stepped through asks nothing on any way out.
TEST_F(ProgramFlow, AStoredJobOpenedAndLookedThroughLeavesWithoutAQuestion)
{
    startKitchenAndDen(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnBest");
    click(sheet(), "imgSave");
    menu(sheet(), "MainMenuBar");
    enum class Way { MainMenuBar, CloseBox, CustomerMainMenu, DuctAndBack, Exit };
    for (const Way way : {Way::MainMenuBar, Way::CloseBox, Way::CustomerMainMenu, Way::DuctAndBack, Way::Exit}) {
        SCOPED_TRACE(static_cast<int>(way));
        reopen(QStringLiteral("Marl"));
        EXPECT_TRUE(saveJobShown());
        click(sheet(), "cmdNextRoom");
        click(sheet(), "cmdPreviousRoom");
        click(sheet(), "Command1");
        pickRow(sheet(), "lstRoom", 1);
        EXPECT_FALSE(test::jobDocument().isUnsaved());
        dialogs->clear();
        switch (way) {
        case Way::MainMenuBar: menu(sheet(), "MainMenuBar"); break;
        case Way::CloseBox: sheet()->close(); break;
        case Way::CustomerMainMenu:
            click(sheet(), "cmdCustomerInfo");
            click(customer(), "cmdCancel");
            break;
        case Way::DuctAndBack:
            menu(sheet(), "DuctBar");
            menu(&app::windows().form(WindowName::DuctWorksheet), "LoadBar");
            menu(sheet(), "MainMenuBar");
            break;
        case Way::Exit:
            find<QAction>(mainMenu.get(), "ExitBar")->trigger();
            EXPECT_EQ(programEnds, 1);
            menu(sheet(), "MainMenuBar");
            break;
        }
        settle();
        EXPECT_EQ(boxes(), "") << "nothing unsaved, nothing asked";
        EXPECT_TRUE(mainMenu->isVisible());
    }

    // Nor does showing it on the cost, payback and bid worksheets.
    const struct {
        const char *entry;
        WindowName worksheet;
    } others[] = {{"HeatingBar", WindowName::HeatingCostWorksheet}, {"CoolingBar", WindowName::CoolingCostWorksheet},
                  {"PaybackBar", WindowName::PaybackWorksheet}, {"BidBar", WindowName::BidWorksheet}};
    for (const auto &other : others) {
        SCOPED_TRACE(other.entry);
        reopen(QStringLiteral("Marl"));
        dialogs->clear();
        menu(sheet(), other.entry);
        FormWindow *shown = app::windows().loaded(other.worksheet);
        ASSERT_NE(shown, nullptr) << boxes();
        ASSERT_TRUE(shown->isVisible()) << boxes();
        menu(shown, "MainMenuBar");
        EXPECT_EQ(boxes(), "") << "nothing unsaved, nothing asked";
        EXPECT_TRUE(mainMenu->isVisible());
    }
}

// Typing on the load worksheet is the worksheet's until a calculation takes it into the room:
// a stored job with nothing unsaved whose room name alone was retyped, or whose Room Details value
// was changed and not applied, asks the three-answer question on every way out (Cancel keeps the
// typing), no step to another room drops it, and Yes saves it.
TEST_F(ProgramFlow, NothingTypedOnTheLoadWorksheetIsDroppedUnasked)
{
    startKitchenAndDen(QStringLiteral("Ainsworth"), QStringLiteral("2 Quay Street"), "optnNormal");
    click(sheet(), "imgSave");
    ASSERT_TRUE(saveJobShown());
    const WayOut ways[] = {WayOut::CloseBox, WayOut::Exit,   WayOut::MainMenuBar,
                           WayOut::Quit,     WayOut::DuctBar, WayOut::Customer};
    // And the steps to another room.
    const char *const steps[] = {"cmdPreviousRoom", "cmdNextRoom", "Command1"};
    struct Typing {
        const char *what, *box, *text;
    };
    for (const Typing &typing : {Typing{"the room's name", "txtRoomName", "Study"},
                                 Typing{"a Room Details value", "txtInsideSummer", "72"}}) {
        SCOPED_TRACE(typing.what);
        ASSERT_EQ(test::jobDocument().currentRoom(), 2);
        const model::Room den = test::jobDocument().room(2);
        const bool details = QLatin1String(typing.box) == QLatin1String("txtInsideSummer");
        if (details)
            click(sheet(), "cmdDesignConditions");
        replace(sheet(), typing.box, QLatin1String(typing.text));
        if (details) {
            click(sheet(), "cmdCloseConditions0");
            ASSERT_TRUE(find<QWidget>(sheet(), "PixDesign")->isVisible()) << "the apply choice is offered";
        }
        for (std::size_t k = 0; k < std::size(ways) + std::size(steps); ++k) {
            SCOPED_TRACE(k);
            const bool step = k >= std::size(ways);
            dialogs->clear();
            if (step) {
                click(sheet(), steps[k - std::size(ways)]);
            } else {
                dialogs->answerNext(answer::Cancel);
                leaveBy(ways[k]);
            }
            ASSERT_EQ(dialogs->shown().size(), 1) << boxes();
            if (step) {
                EXPECT_TRUE(dialogs->shown().first().text.startsWith(QStringLiteral("Calculate the current room")))
                    << boxes();
            } else {
                EXPECT_EQ(dialogs->shown().first().buttons, Buttons::YesNoCancel);
            }
            EXPECT_EQ(programEnds, 0);
            EXPECT_TRUE(sheet()->isVisible());
            EXPECT_TRUE(sheet()->isEnabled());
            EXPECT_FALSE(find<QListWidget>(sheet(), "lstRoom")->isVisible());
            EXPECT_EQ(CurrentWindow::name(), WindowName::LoadWorksheet);
            EXPECT_EQ(test::jobDocument().currentRoom(), 2);
            EXPECT_EQ(find<QLineEdit>(sheet(), typing.box)->text(), QLatin1String(typing.text)) << "still typed";
            EXPECT_EQ(test::jobDocument().room(2), den) << "the room has not taken it yet";
            EXPECT_FALSE(test::jobDocument().isUnsaved());
        }
        // Yes takes the typing into the room, calculated, and saves it.
        dialogs->clear();
        dialogs->answerNext(answer::Yes);
        menu(sheet(), "MainMenuBar");
        EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
        reopen(QStringLiteral("Ains"));
        EXPECT_FALSE(find<QWidget>(sheet(), "PixDesign")->isVisible()) << "nothing left to apply";
        click(sheet(), "cmdNextRoom");
        const model::Room saved = test::jobDocument().room(2);
        if (details) {
            EXPECT_EQ(saved.numbers.TI.text(), QLatin1String(typing.text));
            EXPECT_NE(saved.loads->BTU, den.loads->BTU) << "calculated with it";
        } else {
            EXPECT_EQ(saved.name, QLatin1String(typing.text));
            EXPECT_EQ(saved.loads, den.loads);
        }
    }
}

// Yes to the unsaved-data question keeps what was typed: a room typed and not calculated is
// calculated as Calculate would and saved with the job; one that cannot be calculated refuses
// the save with Calculate's reason, its box in focus, and the worksheet stays.
TEST_F(ProgramFlow, YesToTheUnsavedDataQuestionKeepsARoomTypedButNotCalculated)
{
    startNewJob(QStringLiteral("Okafor"), QStringLiteral("3 Mill Road"), "optnNormal");
    enterRoom(kitchen());
    click(sheet(), "imgSave");
    click(sheet(), "cmdNextRoom");
    typeRoom(den());
    ASSERT_FALSE(saveJobShown()) << "the parameters picked are the room's at once: a change to save";
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menu(sheet(), "DuctBar");
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    EXPECT_FALSE(sheet()->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::DuctWorksheet);
    menu(&app::windows().form(WindowName::DuctWorksheet), "MainMenuBar");

    reopen(QStringLiteral("Oka"));
    click(sheet(), "cmdNextRoom");
    EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomName")->text(), QStringLiteral("Den"));
    EXPECT_FALSE(find<QLabel>(sheet(), "lblRoomLoss")->text().isEmpty()) << "saved calculated";
    const QString denLoss = find<QLabel>(sheet(), "lblRoomLoss")->text();

    // A third room with its name and length only: Yes names the missing width and stays.
    click(sheet(), "cmdNextRoom");
    type(sheet(), "txtRoomName", QStringLiteral("Bath"));
    type(sheet(), "txtRoomLength", QStringLiteral("8"));
    for (const char *entry : {"DuctBar", "MainMenuBar"}) {
        SCOPED_TRACE(entry);
        dialogs->clear();
        dialogs->answerNext(answer::Yes);
        menu(sheet(), entry);
        EXPECT_EQ(boxes(), UnsavedQuestion + " | The Room Width is required");
        EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Calculate"));
        EXPECT_TRUE(sheet()->isVisible());
        EXPECT_EQ(CurrentWindow::name(), WindowName::LoadWorksheet);
        EXPECT_EQ(sheet()->focusWidget(), find<QLineEdit>(sheet(), "txtRoomWidth"));
    }
    // Its width typed, Yes to Main Menu calculates and saves it.
    type(sheet(), "txtRoomWidth", QStringLiteral("6"));
    type(sheet(), "txtWallHeight", QStringLiteral("8"));
    leaveAnswering(answer::Yes);
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    reopen(QStringLiteral("Oka"));
    click(sheet(), "cmdNextRoom");
    EXPECT_EQ(find<QLabel>(sheet(), "lblRoomLoss")->text(), denLoss);
    click(sheet(), "cmdNextRoom");
    EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomName")->text(), QStringLiteral("Bath"));
    EXPECT_FALSE(find<QLabel>(sheet(), "lblRoomLoss")->text().isEmpty());
}

// Save Job never drops what is typed: a room typed but not calculated is refused with the box it
// lacks named, its boxes kept; once complete it goes into the job calculated, then saved, as Yes
// to the unsaved-data question does.
TEST_F(ProgramFlow, SaveJobKeepsARoomTypedButNotCalculated)
{
    startNewJob(QStringLiteral("Okafor"), QStringLiteral("3 Mill Road"), "optnNormal");
    enterRoom(kitchen());
    click(sheet(), "imgSave");
    click(sheet(), "cmdNextRoom");
    type(sheet(), "txtRoomName", QStringLiteral("Bath"));
    type(sheet(), "txtRoomLength", QStringLiteral("8"));
    // The room's note makes the job unsaved, its boxes as typed.
    click(sheet(), "CmdNote");
    auto *note = find<QPlainTextEdit>(sheet(), "txtLoadNote");
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("Tiled"));
    click(sheet(), "cmdCloseNote");
    ASSERT_FALSE(saveJobShown());

    dialogs->clear();
    click(sheet(), "imgSave");
    EXPECT_EQ(boxes(), "The Room Width is required");
    EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomName")->text(), QStringLiteral("Bath"));
    EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomLength")->text(), QStringLiteral("8"));
    EXPECT_EQ(sheet()->focusWidget(), find<QLineEdit>(sheet(), "txtRoomWidth"));
    EXPECT_FALSE(saveJobShown()) << "nothing saved";

    // Complete, it is due: Save Job calculates it first, as Calculate would, then saves.
    type(sheet(), "txtRoomWidth", QStringLiteral("6"));
    type(sheet(), "txtWallHeight", QStringLiteral("8"));
    ASSERT_TRUE(sheet()->calculationDue());
    dialogs->clear();
    click(sheet(), "imgSave");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_FALSE(sheet()->calculationDue());
    EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomWidth")->text(), QStringLiteral("6"));
    EXPECT_EQ(test::jobRooms()[2].S, QStringLiteral("Bath"));
    EXPECT_FALSE(find<QLabel>(sheet(), "lblRoomLoss")->text().isEmpty());
}

// Delete Room asks first, No the default: No changes nothing, Yes deletes the room.
TEST_F(ProgramFlow, DeleteRoomAsksAndNoKeepsTheRoom)
{
    startKitchenAndDen(QStringLiteral("Lindqvist"), QStringLiteral("9 Elm Court"), "optnNormal");
    click(sheet(), "imgSave");
    const Texts before = shownOnSheet();
    dialogs->clear();
    click(sheet(), "cmdDeleteRoom"); // answered No
    EXPECT_EQ(boxes(), "Delete the room Den?");
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Delete Room"));
    EXPECT_EQ(dialogs->shown().back().buttons, Buttons::YesNoDefaultNo);
    EXPECT_EQ(differences(before, shownOnSheet()), "");
    EXPECT_EQ(test::jobRooms()[2].S, QStringLiteral("Den"));
    EXPECT_TRUE(saveJobShown()) << "nothing changed";

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click(sheet(), "cmdDeleteRoom");
    EXPECT_EQ(boxes(), "Delete the room Den?");
    EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomName")->text(), QStringLiteral("Kitchen"));
    EXPECT_TRUE(test::jobRooms()[2].isEmptySlot());
    EXPECT_FALSE(saveJobShown());
}

// The customer window comes up with the keys in the name box: from a worksheet of an open job,
// and when the load calculation is opened again from the main menu.
TEST_F(ProgramFlow, TheCustomerNameBoxHasTheKeysWheneverTheCustomerWindowComesUp)
{
    auto *name = find<QLineEdit>(customer(), "txtCustomername");
    openLoadCalculation();
    EXPECT_EQ(customer()->focusWidget(), name);
    type(customer(), "txtCustomername", QStringLiteral("Marlow"));
    click(customer(), "ImgGotoWorksheet");
    enterRoom(kitchen());
    click(sheet(), "imgSave");

    click(sheet(), "cmdCustomerInfo");
    EXPECT_EQ(activeName(), "LCustInfo");
    EXPECT_EQ(customer()->focusWidget(), name);
    QTest::keyClicks(customer()->focusWidget(), QStringLiteral(" Jr"));
    EXPECT_EQ(name->text(), QStringLiteral("Marlow Jr")) << "typed straight into the name";
    click(customer(), "ImgGotoWorksheet");
    leaveAnswering(answer::No);

    openLoadCalculation();
    EXPECT_EQ(customer()->focusWidget(), name);
}

TEST_F(ProgramFlow, ASecondNewJobGetsTheNextNumberAndLeavesTheFirstAlone)
{
    startNewJob(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnBest");
    enterRoom(kitchen());
    click(sheet(), "imgSave");
    const Texts first = shownOnSheet();
    menu(sheet(), "MainMenuBar");

    // Nothing of the first job is left in the customer window or on the worksheet.
    openLoadCalculation();
    for (const char *box : {"txtCustomername", "txtAddress1", "txtJobNumber"})
        EXPECT_EQ(find<QLineEdit>(customer(), box)->text().toStdString(), "") << box;
    EXPECT_EQ(find<QLineEdit>(customer(), "txtJobDate")->text(), model::newJob().header.JobDate) << "a new job's";
    EXPECT_TRUE(find<QRadioButton>(customer(), "optnNormal")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(customer(), "optnBest")->isEnabled());
    type(customer(), "txtCustomername", QStringLiteral("Brennan"));
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(sheet()->isEnabled());
    EXPECT_EQ(find<QLabel>(sheet(), "lbLloadCalcTitle")->text().toStdString(),
              "Load Calculation Worksheet for Brennan");
    for (const char *name : {"txtRoomName", "txtRoomLength", "lblRoomGain", "lblTotalGain", "lblTotalLoss"})
        EXPECT_EQ(shownOnSheet().value(QLatin1String(name)).toStdString(), "") << name;
    EXPECT_EQ(test::openJob().conditions.TR, QStringLiteral("120")) << "the Normal defaults, not the first job's";
    EXPECT_TRUE(sheet()->parametersPair()->isPending()) << "no room parameters chosen yet";
    EXPECT_FALSE(sheet()->calculationDue());
    enterRoom(den());
    dialogs->clear();
    click(sheet(), "imgSave");
    EXPECT_EQ(boxes(), "Job 2 has been saved");
    EXPECT_EQ(storedJobs(), (QMap<qint64, QString>{{1, "Marlow"}, {2, "Brennan"}}));
    menu(sheet(), "MainMenuBar");

    reopen(QStringLiteral("Marl"));
    EXPECT_EQ(differences(first, shownOnSheet()), "");
    EXPECT_EQ(find<QLineEdit>(customer(), "txtJobNumber")->text().toStdString(), "1");
}

// Two ways to start a new job give one job: New in the customer window, and a name typed after
// Main Menu with the worksheet picture, each after a stored job with conditions of its own (TR2,
// which the defaults do not set) was opened and left. Main Menu leaves a new, empty job.
TEST_F(ProgramFlow, ANewJobIsTheSameJobWhetherStartedWithNewOrFromTheMainMenu)
{
    startNewJob(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnNormal");
    enterRoom(kitchen());
    click(sheet(), "imgSave");
    menu(sheet(), "MainMenuBar");
    Database::open(folder.jobsDatabase(), OpenMode::Shared)
        .execute(QStringLiteral("UPDATE Projects SET TR2 = '77', RW2 = '66' WHERE JobNumber = 1"));
    EXPECT_TRUE(test::openJob() == model::newJob()) << "Main Menu leaves a new, empty job";
    EXPECT_EQ(test::jobDocument().status(), model::JobStatus::New);
    EXPECT_FALSE(test::jobDocument().storedVersion().has_value());

    const auto leaveStoredJob = [this] {
        reopen(QStringLiteral("Marl"));
        ASSERT_EQ(test::openJob().conditions.TR2, QStringLiteral("77"));
    };
    const auto typedNewJob = [this] {
        type(customer(), "txtCustomername", QStringLiteral("Brennan"));
        click(customer(), "ImgGotoWorksheet");
        EXPECT_TRUE(sheet()->isEnabled());
        return test::openJob();
    };

    ASSERT_NO_FATAL_FAILURE(leaveStoredJob());
    menu(sheet(), "MainMenuBar");
    openLoadCalculation();
    const model::Job fromMainMenu = typedNewJob();
    dialogs->answerNext(answer::No);
    menu(sheet(), "MainMenuBar");

    ASSERT_NO_FATAL_FAILURE(leaveStoredJob());
    click(sheet(), "cmdCustomerInfo");
    click(customer(), "cmdNewJob");
    const model::Job withNew = typedNewJob();

    EXPECT_TRUE(fromMainMenu == withNew);
    for (const model::Job &job : {fromMainMenu, withNew}) {
        EXPECT_EQ(job.conditions.TR2, QString()) << "nothing of the stored job";
        EXPECT_EQ(job.conditions.RW2, QString());
        EXPECT_EQ(job.conditions.TR, QStringLiteral("120")) << "the Normal defaults";
    }
}

// Cancel Find goes back to the job that was open: its boxes, its rooms, and Worksheet opens it.
TEST_F(ProgramFlow, CancelFindGoesBackToTheJobThatWasOpen)
{
    startKitchenAndDen(QStringLiteral("Whitfield"), QStringLiteral("2 Elm Court"), "optnNormal");
    click(sheet(), "imgSave");
    dialogs->clear();
    click(sheet(), "cmdCustomerInfo");
    click(customer(), "cmdFindCustomer");
    type(customer(), "txtCustomername", QStringLiteral("Whi"));
    click(customer(), "cmdCancelFind");
    EXPECT_FALSE(customer()->inSearchMode());
    EXPECT_EQ(find<QLineEdit>(customer(), "txtCustomername")->text(), QStringLiteral("Whitfield"));
    EXPECT_EQ(find<QLineEdit>(customer(), "txtJobNumber")->text(), QStringLiteral("1"));
    EXPECT_EQ(test::openJob().room(2).name, QStringLiteral("Den"));
    EXPECT_FALSE(test::jobDocument().isUnsaved());

    click(customer(), "ImgGotoWorksheet");
    EXPECT_EQ(boxes(), "") << "no customer name asked for";
    EXPECT_FALSE(customer()->isVisible());
    ASSERT_TRUE(sheet()->isEnabled());
    EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomName")->text(), QStringLiteral("Kitchen"));
    EXPECT_EQ(find<QLabel>(sheet(), "lbLloadCalcTitle")->text(), QStringLiteral("Load Calculation Worksheet for Whitfield"));
}

// Customer, Open/Search and Cancel Find are one way out of an unsaved job: the load worksheet's
// Customer asks, and its No stands for the job as it is, with a room typed and not calculated
// too: Open/Search asks nothing, nor the customer window's Main Menu after Cancel Find. A change
// after the No is asked about: the customer's address retyped, or the worksheet typed on again.
TEST_F(ProgramFlow, TheWayToCancelFindAsksAboutTheJobOnce)
{
    const std::string customerQuestion = "You have unsaved data. To prevent the loss of some or all of that "
                                         "data, click on YES to save it.\rClick on NO to continue without "
                                         "saving.\rClick on CANCEL to stay in the job.";
    enum class After { Nothing, AddressRetyped, WorksheetTypedOn };
    const struct {
        const char *what;
        bool roomTyped; // a room name typed on the worksheet and not calculated before Customer
        After after;
    } cases[] = {
        {"the job as calculated", false, After::Nothing},
        {"a room typed and not calculated", true, After::Nothing},
        {"the address retyped after the No", false, After::AddressRetyped},
        {"the worksheet typed on after the No", true, After::WorksheetTypedOn},
    };
    int number = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("Whitfield %1").arg(++number);
        startKitchenAndDen(name, QStringLiteral("14 Birch Lane"), "optnNormal");
        ASSERT_TRUE(test::jobDocument().isUnsaved());
        if (c.roomTyped)
            replace(sheet(), "txtRoomName", QStringLiteral("Study"));

        dialogs->clear();
        dialogs->answerNext(answer::No);
        click(sheet(), "cmdCustomerInfo");
        ASSERT_EQ(boxes(), customerQuestion);
        ASSERT_TRUE(customer()->isVisible());

        if (c.after == After::WorksheetTypedOn) {
            click(customer(), "ImgGotoWorksheet");
            ASSERT_TRUE(sheet()->isEnabled());
            replace(sheet(), "txtRoomName", QStringLiteral("Studio"));
            dialogs->clear();
            dialogs->answerNext(answer::No);
            click(sheet(), "cmdCustomerInfo");
            EXPECT_EQ(boxes(), customerQuestion) << "other typing is asked about";
            ASSERT_TRUE(customer()->isVisible());
        }
        if (c.after == After::AddressRetyped)
            replace(customer(), "txtAddress1", QStringLiteral("9 Quay Street"));

        dialogs->clear();
        dialogs->answerNext(answer::No);
        click(customer(), "cmdFindCustomer");
        EXPECT_EQ(boxes(), c.after == After::AddressRetyped ? UnsavedQuestion : "");
        ASSERT_TRUE(customer()->inSearchMode());

        click(customer(), "cmdCancelFind");
        EXPECT_EQ(find<QLineEdit>(customer(), "txtCustomername")->text(), name);
        EXPECT_TRUE(test::jobDocument().isUnsaved()) << "the job back as it was left";
        dialogs->clear();
        click(customer(), "cmdCancel");
        EXPECT_EQ(boxes(), "") << "answered No already";
        ASSERT_TRUE(mainMenu->isVisible());
    }
    EXPECT_TRUE(storedJobs().isEmpty());
}

TEST_F(ProgramFlow, TheCustomerWindowGoesBackToTheMainMenuWithNothingSaved)
{
    openLoadCalculation();
    type(customer(), "txtCustomername", QStringLiteral("Dunmore"));
    click(customer(), "cmdCancel");
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(activeName(), "MainMenu");
    EXPECT_FALSE(customer()->isVisible());
    EXPECT_FALSE(sheet()->isVisible());

    // The close box: the window is unloaded, the main menu is there to start again. The typed
    // customer is asked about as on every way out; No leaves it unsaved.
    openLoadCalculation();
    EXPECT_EQ(find<QLineEdit>(customer(), "txtCustomername")->text().toStdString(), "");
    type(customer(), "txtCustomername", QStringLiteral("Dunmore"));
    dialogs->clear();
    ASSERT_TRUE(customer()->close());
    settle();
    EXPECT_FALSE(customer()->isVisible());
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(storedJobs(), (QMap<qint64, QString>{}));
    EXPECT_EQ(boxes(), UnsavedQuestion);

    mainMenu->activateWindow();
    settle();
    openLoadCalculation();
    EXPECT_EQ(find<QLineEdit>(customer(), "txtCustomername")->text().toStdString(), "");
    type(customer(), "txtCustomername", QStringLiteral("Dunmore"));
    click(customer(), "ImgGotoWorksheet");
    EXPECT_TRUE(sheet()->isEnabled());
    EXPECT_EQ(activeName(), "LoadCalc");
    EXPECT_EQ(storedJobs(), (QMap<qint64, QString>{}));
}

// Each worksheet opened from the main menu waits behind the customer window; the customer window's
// close box leaves for the main menu as its Main Menu does: the waiting worksheet goes too, the
// main menu is in front, and its first click opens the worksheet again.
TEST_F(ProgramFlow, TheCustomerWindowsCloseBoxTakesTheWaitingWorksheetWithIt)
{
    for (const auto &[command, name] : MainMenuWorksheets) {
        SCOPED_TRACE(nameOf(name).toStdString());
        for (const char *opening : {"first", "again"}) {
            SCOPED_TRACE(opening);
            click(mainMenu.get(), command);
            FormWindow *sheet = &app::windows().form(name);
            ASSERT_TRUE(sheet->isVisible());
            ASSERT_FALSE(sheet->isEnabled()) << "the worksheet waits for a job";
            ASSERT_EQ(activeName(), "LCustInfo");
            ASSERT_TRUE(customer()->close());
            settle();
            EXPECT_FALSE(customer()->isVisible());
            EXPECT_FALSE(sheet->isVisible()) << "the worksheet waiting for a job is left";
            EXPECT_TRUE(mainMenu->isVisible());
            EXPECT_EQ(activeName(), "MainMenu");
            EXPECT_EQ(CurrentWindow::name(), WindowName::MainMenu);
        }
    }
    EXPECT_EQ(boxes(), "");
}

// A saved job's customer changed, then New, on the real message boxes: the question answered with
// the key N, its window gone and the keys given to nobody, as the window system leaves them
// without a window manager. The customer window has the keys again, in the name New empties:
// what the user types next goes there.
TEST_F(ProgramFlow, KeysTypedAfterAQuestionAnsweredByAKeyGoIntoTheBoxThatHasThem)
{
    startNewJob(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnNormal");
    click(sheet(), "imgSave");
    click(sheet(), "cmdCustomerInfo");
    auto *name = find<QLineEdit>(customer(), "txtCustomername");
    QTest::keyClicks(name, QStringLiteral(" Jr"));
    ASSERT_TRUE(app::windows().document().isUnsaved());
    MessageBoxDialogLayer realBoxes;
    appState().Dialogs = &realBoxes;
    bool answered = false;
    QTimer::singleShot(0, [&answered] {
        const QPointer<QWidget> question = QApplication::activeModalWidget();
        if (!question)
            return;
        QTest::keyClick(question, Qt::Key_N);
        answered = QTest::qWaitFor([&] { return !question || !question->isVisible(); });
        QApplication::setActiveWindow(nullptr);
    });
    click(customer(), "cmdNewJob");
    appState().Dialogs = dialogs.get();
    ASSERT_TRUE(answered);
    EXPECT_EQ(name->text(), QString()) << "New started afresh";
    EXPECT_EQ(activeName(), "LCustInfo");
    QWidget *keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr) << "the keys go nowhere";
    QTest::keyClicks(keys, QStringLiteral("Whit"));
    EXPECT_EQ(name->text(), QStringLiteral("Whit"));
}

// A new customer typed in the customer window, not yet taken into a worksheet, is asked about on
// its Main Menu and close box as on every way out of a job: Cancel stays with the typing, No
// drops it, Yes saves it as a new job with the defaults of its quality, found again by search.
TEST_F(ProgramFlow, ACustomerTypedInTheCustomerWindowIsAskedAboutBeforeItIsDropped)
{
    qsizetype saved = 0;
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Main Menu");
        const auto leave = [this, closeBox] {
            if (closeBox)
                customer()->close();
            else
                click(customer(), "cmdCancel");
            settle();
        };
        openLoadCalculation();
        type(customer(), "txtCustomername", QStringLiteral("Dunmore"));
        type(customer(), "txtAddress1", QStringLiteral("8 Elm Row"));

        dialogs->clear();
        dialogs->answerNext(answer::Cancel);
        leave();
        EXPECT_EQ(boxes(), UnsavedQuestion);
        EXPECT_EQ(dialogs->shown().first().buttons, Buttons::YesNoCancel);
        EXPECT_TRUE(customer()->isVisible());
        EXPECT_FALSE(mainMenu->isVisible());
        EXPECT_EQ(find<QLineEdit>(customer(), "txtCustomername")->text(), QStringLiteral("Dunmore"));
        EXPECT_EQ(find<QLineEdit>(customer(), "txtAddress1")->text(), QStringLiteral("8 Elm Row"));

        dialogs->clear();
        dialogs->answerNext(answer::No);
        leave();
        EXPECT_EQ(boxes(), UnsavedQuestion);
        EXPECT_TRUE(mainMenu->isVisible());
        EXPECT_FALSE(customer()->isVisible());
        EXPECT_EQ(storedJobs().size(), saved);

        openLoadCalculation();
        EXPECT_EQ(find<QLineEdit>(customer(), "txtCustomername")->text(), QString());
        type(customer(), "txtCustomername", QStringLiteral("Dunmore"));
        type(customer(), "txtAddress1", QStringLiteral("8 Elm Row"));
        click(customer(), "optnBest");
        dialogs->clear();
        dialogs->answerNext(answer::Yes);
        leave();
        ++saved;
        EXPECT_EQ(boxes(), UnsavedQuestion + " | Job " + std::to_string(saved) + " has been saved");
        EXPECT_TRUE(mainMenu->isVisible());
        EXPECT_EQ(storedJobs().size(), saved);
        EXPECT_EQ(storedJobs().value(saved), QStringLiteral("Dunmore"));
    }

    // Opened again, the job has its address and the design values of its quality.
    reopen(QStringLiteral("Dunm"));
    EXPECT_EQ(test::openJob().header.Address1, QStringLiteral("8 Elm Row"));
    EXPECT_FALSE(test::openJob().conditions.IW.isEmpty());
    EXPECT_TRUE(saveJobShown());
    dialogs->clear();
    menu(sheet(), "MainMenuBar");
    EXPECT_EQ(boxes(), "");

    // A customer window searching holds no typing of a job: its close box asks nothing.
    openLoadCalculation();
    click(customer(), "cmdFindCustomer");
    type(customer(), "txtCustomername", QStringLiteral("Dun"));
    dialogs->clear();
    customer()->close();
    settle();
    EXPECT_FALSE(boxes().starts_with("You have unsaved data")) << boxes();
    EXPECT_TRUE(mainMenu->isVisible());
}

// A customer typed and emptied again is no work to lose: the customer window goes without a word.
TEST_F(ProgramFlow, ACustomerTypedAndEmptiedAgainIsLetGoUnasked)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Main Menu");
        openLoadCalculation();
        type(customer(), "txtCustomername", QStringLiteral("Dun"));
        auto *name = find<QLineEdit>(customer(), "txtCustomername");
        for (int key = 0; key < 3; ++key)
            QTest::keyClick(name, Qt::Key_Backspace);
        settle();
        ASSERT_EQ(name->text(), QString());
        dialogs->clear();
        if (closeBox)
            customer()->close();
        else
            click(customer(), "cmdCancel");
        settle();
        EXPECT_EQ(boxes(), "");
        EXPECT_TRUE(mainMenu->isVisible());
        EXPECT_FALSE(customer()->isVisible());
    }
}

// A search that finds nothing says so in the window, where no box takes the keys typed next:
// a name typed key by key at any speed lands whole in the search box, and keys that change
// nothing search nothing.
TEST_F(ProgramFlow, TheNoRecordsNoticeTakesNoKeyTyped)
{
    openLoadCalculation();
    click(customer(), "cmdFindCustomer");
    dialogs->clear();
    QWidget *box = find<QLineEdit>(customer(), "txtCustomername");
    auto *notice = find<QLabel>(customer(), "lblSearchNotice");
    type(customer(), "txtCustomername", QStringLiteral("Quincy"));
    settle();
    EXPECT_EQ(shownTexts(), QStringList{});
    EXPECT_EQ(find<QLineEdit>(customer(), "txtCustomername")->text(), QStringLiteral("Quincy"));
    ASSERT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("No records were found that matched your search criteria.")));
    ASSERT_EQ(QApplication::focusWidget(), box);

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Shift, Qt::Key_Backspace}) {
        QTest::keyClick(box, key);
        settle();
        EXPECT_EQ(shownTexts(), QStringList{}) << key;
    }
    EXPECT_TRUE(notice->isVisible());
}

// A note typed for a room is that room's note: it stays with the room while the user moves on, is
// saved and read back with the job, and moves with its room when a room before it is deleted.
TEST_F(ProgramFlow, ATypedRoomNoteStaysWithItsRoomThroughSaveReopenAndDeletion)
{
    startKitchenAndDen(QStringLiteral("Lindqvist"), QStringLiteral("9 Elm Court"), "optnNormal");
    click(sheet(), "CmdNote");
    auto *note = find<QPlainTextEdit>(sheet(), "txtLoadNote");
    ASSERT_TRUE(note->isVisible());
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("Window faces the street"));
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("Check the sill"));
    settle();
    click(sheet(), "cmdCloseNote");
    const QString typed = QStringLiteral("Window faces the street\nCheck the sill");

    click(sheet(), "cmdPreviousRoom");
    EXPECT_EQ(note->toPlainText(), QString());
    click(sheet(), "cmdNextRoom");
    EXPECT_EQ(note->toPlainText(), typed);

    dialogs->clear();
    click(sheet(), "imgSave");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    {
        Database database = Database::open(folder.jobsDatabase(), OpenMode::Shared);
        Recordset rooms = database.openQuery(QStringLiteral("SELECT ROOMNOTE FROM Rooms WHERE JobNumber = 1 ORDER BY Slot"));
        EXPECT_EQ(rooms.field(QStringLiteral("ROOMNOTE")).text(), QStringLiteral("na"));
        rooms.moveNext();
        EXPECT_EQ(rooms.field(QStringLiteral("ROOMNOTE")).text(),
                  QStringLiteral("Window faces the street\r\nCheck the sill"));
    }
    menu(sheet(), "MainMenuBar");

    reopen(QStringLiteral("Lind"));
    EXPECT_EQ(note->toPlainText(), QString());
    click(sheet(), "cmdNextRoom");
    EXPECT_EQ(note->toPlainText(), typed);
    click(sheet(), "cmdPreviousRoom");
    dialogs->answerNext(answer::Yes);
    click(sheet(), "cmdDeleteRoom");
    EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomName")->text(), QStringLiteral("Den"));
    EXPECT_EQ(note->toPlainText(), typed);
}

// The heating and cooling cost worksheets do not come up: the load worksheet stays in front, on
// its room, with its unsaved state, and goes on working.
TEST_F(ProgramFlow, AWorksheetThatCannotBeShownLeavesTheLoadWorksheetWhereItIs)
{
    // Cost worksheets that stay away when the job is opened in them.
    for (const WindowName name : {WindowName::HeatingCostWorksheet, WindowName::CoolingCostWorksheet})
        app::windows().define(name, [name] { return new FakeWindow(nameOf(name), false, nullptr); });
    startKitchenAndDen(QStringLiteral("Brandt"), QStringLiteral("2 Quay Street"), "optnNormal");
    click(sheet(), "imgSave");

    dialogs->clear();
    menu(sheet(), "HeatingBar");
    EXPECT_EQ(boxes(), "");
    EXPECT_TRUE(sheet()->isVisible());
    EXPECT_TRUE(sheet()->isEnabled());
    EXPECT_EQ(CurrentWindow::name(), WindowName::LoadWorksheet);

    replace(sheet(), "txtRoomWidth", QStringLiteral("13"));
    click(sheet(), "ImgCalc");
    ASSERT_FALSE(saveJobShown());
    dialogs->answerNext(answer::No);
    menu(sheet(), "CoolingBar");
    EXPECT_EQ(boxes(), UnsavedQuestion);
    EXPECT_TRUE(sheet()->isVisible());
    EXPECT_FALSE(saveJobShown()) << "still unsaved";
    EXPECT_EQ(CurrentWindow::name(), WindowName::LoadWorksheet);
    EXPECT_EQ(test::jobDocument().currentRoom(), 2) << "still on the den";

    dialogs->clear();
    click(sheet(), "imgSave");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(test::jobRooms()[2].B, QStringLiteral("13"));
}

// A name of blanks is no name, whichever Worksheet button is on the screen.
TEST_F(ProgramFlow, ACustomerNameOfBlanksOpensNoWorksheet)
{
    openLoadCalculation();
    type(customer(), "txtCustomername", QStringLiteral("   "));
    EXPECT_FALSE(customer()->findChild<QWidget *>(QStringLiteral("ImgGotoWorksheet"))->isVisible());
    click(customer(), "cmdCloseCustomerWindow");
    EXPECT_EQ(boxes(), "A Customer Name is required.");

    // A name typed and then rubbed out to blanks.
    dialogs->clear();
    replace(customer(), "txtCustomername", QStringLiteral("Ng"));
    replace(customer(), "txtCustomername", QStringLiteral("  "));
    const char *worksheet = customer()->findChild<QWidget *>(QStringLiteral("ImgGotoWorksheet"))->isVisible()
                                ? "ImgGotoWorksheet"
                                : "cmdCloseCustomerWindow";
    click(customer(), worksheet);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->lastText().trimmed(), QStringLiteral("A Customer Name is required."));
    EXPECT_TRUE(customer()->isVisible());
    EXPECT_FALSE(sheet()->isEnabled());
    EXPECT_EQ(storedJobs(), (QMap<qint64, QString>{}));
}

// The help page is there but nothing can show it: the user learns where it lies.
TEST_F(ProgramFlow, HelpWithoutAViewerNamesTheHelpFilesPlace)
{
    desktopOpens = false;
    click(mainMenu.get(), "amdHelp");
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("No program on this computer could show the help file.\r"
                                         "You can open it by hand in a web browser:\r")
                          + QDir::toNativeSeparators(QFileInfo(QDir(programFolder()).filePath(QStringLiteral("LOADHELP.html")))
                                                         .absoluteFilePath())});
    EXPECT_EQ(openedUrls.size(), 1);

    dialogs->clear();
    QFile::remove(QDir(programFolder()).filePath(QStringLiteral("LOADHELP.html")));
    click(mainMenu.get(), "amdHelp");
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Help File Not Found")});
    EXPECT_EQ(openedUrls.size(), 1) << "nothing to open";
}

// The load summary printed from the worksheet, which waits behind the print dialog, then from the
// main menu's job list once the job is saved, while the main menu waits.
TEST_F(ProgramFlow, AJobIsPrintedFromItsWorksheetAndAgainFromTheMainMenu)
{
    RecordingPrintService printers;
    appState().Printers = &printers;
    const auto printedTexts = [&printers](qsizetype document) { return printers.firstPageTexts(document); };
    startKitchenAndDen(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnBest");
    click(sheet(), "cmdPrint");
    FormWindow *forJob = app::windows().loaded(WindowName::OpenJobPrint);
    ASSERT_NE(forJob, nullptr);
    EXPECT_TRUE(forJob->isVisible());
    EXPECT_FALSE(sheet()->isEnabled()) << "the worksheet waits for the print dialog";
    click(forJob, "Check1");
    click(forJob, "imgPrint");
    ASSERT_EQ(printers.documents.size(), 1) << boxes();
    for (const char *text : {"Heat Load Summary Report for Marlow", "Kitchen", "Den"})
        EXPECT_TRUE(printedTexts(0).contains(QLatin1StringView(text))) << text;
    // Closed by its close box, not Exit Print: the worksheet is free all the same.
    forJob->close();
    settle();
    EXPECT_TRUE(sheet()->isEnabled());

    click(sheet(), "imgSave");
    menu(sheet(), "MainMenuBar");
    click(mainMenu.get(), "Command7");
    FormWindow *withList = app::windows().loaded(WindowName::JobListPrint);
    ASSERT_NE(withList, nullptr);
    EXPECT_TRUE(withList->isVisible());
    EXPECT_FALSE(mainMenu->isEnabled()) << "no job can be opened while the job list prints";
    pickCell(find<QTableView>(withList, "GridJobs"), 0, 1);
    click(withList, "Check1");
    click(withList, "imgPrint");
    ASSERT_EQ(printers.documents.size(), 2) << boxes();
    EXPECT_EQ(printedTexts(1), printedTexts(0));
    click(withList, "Command1");
    EXPECT_TRUE(mainMenu->isEnabled());
    EXPECT_FALSE(withList->isVisible());
    appState().Printers = nullptr;
}

// A portable program folder works with the databases beside it wherever it is copied: Basic
// Setup left as it was writes nothing, and its empty data folder stays the program's own folder.
TEST_F(ProgramFlow, ACopiedProgramFolderSavesItsJobsBesideItself)
{
    const auto bytes = [](const QString &file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    const QByteArray settingsBefore = bytes(folder.settingsDatabase());
    ASSERT_FALSE(settingsBefore.isEmpty());
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Exit Setup");
        click(mainMenu.get(), "Command8");
        FormWindow *setup = app::windows().loaded(WindowName::BasicSetup);
        ASSERT_NE(setup, nullptr);
        if (byCloseBox)
            setup->close();
        else
            menu(setup, "ExitBar");
        settle();
        EXPECT_TRUE(mainMenu->isVisible());
        EXPECT_TRUE(bytes(folder.settingsDatabase()) == settingsBefore) << "the settings file was written";
        EXPECT_EQ(storedSetting(QStringLiteral("NetworkPath")), QString());
        EXPECT_EQ(appState().dataFolder(), programFolder());
    }

    // The folder copied elsewhere: its pictures and its databases as they are now.
    QTemporaryDir elsewhere;
    const QString copy = withTrailingSeparator(elsewhere.path());
    copyFactoryFiles(QStringLiteral(HK_FACTORY_DIR), copy);
    for (const QString &name : dbfile::all()) {
        QFile::remove(joinPath(copy, name));
        ASSERT_TRUE(QFile::copy(folder.file(name), joinPath(copy, name))) << qPrintable(name);
    }
    restartProgram(copy);
    EXPECT_EQ(appState().dataFolder(), copy);
    startNewJob(QStringLiteral("Copley"), QStringLiteral("3 Elm Row"), "optnNormal");
    dialogs->clear();
    click(sheet(), "imgSave");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(Database::open(joinPath(copy, dbfile::jobs()), OpenMode::ReadOnly)
                  .openQuery(QStringLiteral("SELECT Customername FROM Projects"))
                  .field(0)
                  .text(),
              QStringLiteral("Copley"));
    EXPECT_TRUE(storedJobs().isEmpty()) << "saved into the original folder's job database";
}

// The run prints the company as the next start reads it: a company field left empty prints no
// label on the letterhead, after Basic Setup as after a restart.
TEST_F(ProgramFlow, ACompanyFieldLeftEmptyPrintsNoLabelOnTheLetterhead)
{
    RecordingPrintService printers;
    // The first page of the load summary of a new job, printed from its worksheet.
    const auto printedLetterhead = [&] {
        startNewJob(QStringLiteral("Lettner"), QStringLiteral("8 Oak Court"), "optnNormal");
        enterRoom(kitchen());
        click(sheet(), "cmdPrint");
        FormWindow *forJob = app::windows().loaded(WindowName::OpenJobPrint);
        EXPECT_NE(forJob, nullptr);
        if (!forJob)
            return QStringList();
        click(forJob, "Check1");
        click(forJob, "imgPrint");
        forJob->close();
        settle();
        leaveAnswering(answer::No);
        return printers.documents.isEmpty() ? QStringList() : printers.firstPageTexts(printers.documents.size() - 1);
    };
    struct Case {
        const char *label;
        std::vector<std::pair<const char *, const char *>> typed; // into Basic Setup's boxes
        const char *contact;                                      // the contact line printed, if any
    };
    const Case cases[] = {
        {"untouched", {}, nullptr},
        {"e-mail emptied",
         {{"TxtCoPhone", "555-0100"}, {"TxtCoFax", "555-0101"}, {"TxtCoEmail", ""}},
         "Phone: 555-0100    Fax: 555-0101"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        appState().Printers = &printers;
        click(mainMenu.get(), "Command8");
        FormWindow *setup = app::windows().loaded(WindowName::BasicSetup);
        ASSERT_NE(setup, nullptr);
        for (const auto &[box, text] : c.typed)
            replace(setup, box, QLatin1String(text));
        menu(setup, "ExitBar");
        const QStringList printed = printedLetterhead();
        ASSERT_FALSE(printed.isEmpty()) << boxes();
        for (const QString &text : printed) {
            EXPECT_FALSE(text.contains(QStringLiteral("E-mail:"))) << text.toStdString();
            if (!c.contact) {
                EXPECT_FALSE(text.contains(QStringLiteral("Fax:")) || text.contains(QStringLiteral("Phone:")))
                    << text.toStdString();
            }
        }
        if (c.contact) {
            EXPECT_TRUE(printed.contains(QLatin1String(c.contact))) << printed.join(QLatin1Char('|')).toStdString();
        }

        // What the next start reads is what the run printed with.
        const CompanySettings run = appState().Company;
        restartProgram();
        EXPECT_TRUE(appState().Company == run);
        appState().Printers = &printers;
        EXPECT_EQ(printedLetterhead(), printed);
    }
    appState().Printers = nullptr;
}

// The three U-factors Design Criteria prints, from the last document printed.
static QStringList printedUFactors(const RecordingPrintService &printers)
{
    EXPECT_FALSE(printers.documents.isEmpty());
    if (printers.documents.isEmpty())
        return {};
    const QStringList texts = printers.firstPageTexts(printers.documents.size() - 1);
    QStringList values;
    for (const char *label : {"Exposed Walls (Below Ground) :", "Floor (Concrete slab) :",
                              "Floor (Between conditioned spaces) :"}) {
        const qsizetype at = texts.indexOf(QLatin1StringView(label));
        values << (at >= 0 && at + 1 < texts.size() ? texts.at(at + 1) : QString());
    }
    return values;
}

// The U-factors a job's record writes at its first save only come back with the job when it is
// opened again: its Design Criteria print them as they printed before it was left.
TEST_F(ProgramFlow, AReopenedJobPrintsTheUFactorsItsRecordHolds)
{
    RecordingPrintService printers;
    appState().Printers = &printers;
    const auto printDesignCriteria = [&] {
        click(sheet(), "cmdPrint");
        FormWindow *forJob = app::windows().loaded(WindowName::OpenJobPrint);
        EXPECT_NE(forJob, nullptr);
        if (!forJob)
            return QStringList();
        click(forJob, "Check7");
        click(forJob, "imgPrint");
        forJob->close();
        settle();
        return printedUFactors(printers);
    };
    startKitchenAndDen(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnBest");
    click(sheet(), "imgSave");
    const QStringList asSaved = printDesignCriteria();
    ASSERT_EQ(asSaved.size(), 3);
    for (const QString &value : asSaved)
        EXPECT_FALSE(value.isEmpty() || value.endsWith(QLatin1Char(':'))) << asSaved.join(QLatin1Char('|')).toStdString();
    menu(sheet(), "MainMenuBar");
    reopen(QStringLiteral("Marl"));
    EXPECT_EQ(printDesignCriteria(), asSaved);
    appState().Printers = nullptr;
}

// A record that holds none of those U-factors is read one way wherever it is read: opened from
// Find and printed from inside the job, or printed from the main menu's job list, its Design
// Criteria print its quality's defaults.
TEST_F(ProgramFlow, ARecordWithoutItsUFactorsPrintsTheSameFromInsideTheJobAndFromTheJobList)
{
    RecordingPrintService printers;
    appState().Printers = &printers;
    startKitchenAndDen(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnBest");
    click(sheet(), "imgSave");
    menu(sheet(), "MainMenuBar");
    Database::open(folder.jobsDatabase(), OpenMode::Shared)
        .execute(QStringLiteral("UPDATE Projects SET U1B = NULL, UFB = NULL, UFC = NULL WHERE JobNumber = 1"));
    const settings::DefaultTables best = settings::readDefaultTables(folder.designDatabase(), QStringLiteral("B"));
    const QStringList defaults{best.uFactors[6], best.uFactors[8], best.uFactors[9]};
    ASSERT_FALSE(defaults.contains(QString()));

    dialogs->clear();
    reopen(QStringLiteral("Marl"));
    click(sheet(), "cmdPrint");
    FormWindow *forJob = app::windows().loaded(WindowName::OpenJobPrint);
    ASSERT_NE(forJob, nullptr);
    click(forJob, "Check7");
    click(forJob, "imgPrint");
    forJob->close();
    settle();
    EXPECT_EQ(printedUFactors(printers), defaults) << "inside the job";

    menu(sheet(), "MainMenuBar");
    click(mainMenu.get(), "Command7");
    FormWindow *withList = app::windows().loaded(WindowName::JobListPrint);
    ASSERT_NE(withList, nullptr);
    pickCell(find<QTableView>(withList, "GridJobs"), 0, 1);
    click(withList, "Check7");
    click(withList, "imgPrint");
    EXPECT_EQ(printers.documents.size(), 2) << boxes();
    EXPECT_EQ(printedUFactors(printers), defaults) << "from the job list";
    click(withList, "Command1");
    EXPECT_TRUE(shownTexts().isEmpty()) << boxes();
    appState().Printers = nullptr;
}

// Printing a saved job from the main menu's job list reads that job's rooms for the print alone:
// the job state in memory stays as the user left it. (The main menu shows only once the job is
// left, its rooms dropped, so this is what there is to keep: the rooms and the current room.)
TEST_F(ProgramFlow, PrintingAJobFromTheJobListLeavesTheJobInMemoryAsItWas)
{
    RecordingPrintService printers;
    appState().Printers = &printers;
    startKitchenAndDen(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnBest");
    click(sheet(), "imgSave");
    menu(sheet(), "MainMenuBar");
    ASSERT_TRUE(mainMenu->isVisible()) << boxes();

    const RoomList roomsBefore = test::jobRooms();
    const std::int16_t currentRoomBefore = test::jobDocument().currentRoom();

    click(mainMenu.get(), "Command7");
    FormWindow *withList = app::windows().loaded(WindowName::JobListPrint);
    ASSERT_NE(withList, nullptr);
    pickCell(find<QTableView>(withList, "GridJobs"), 0, 1);
    click(withList, "Check1");
    click(withList, "Check2");
    click(withList, "imgPrint");
    ASSERT_EQ(printers.documents.size(), 2) << boxes();
    for (const char *text : {"Heat Load Summary Report for Marlow", "Kitchen", "Den"})
        EXPECT_TRUE(printers.firstPageTexts(0).contains(QLatin1StringView(text))) << text;
    EXPECT_TRUE(printers.firstPageTexts(1).contains(QStringLiteral("Room Specifications: Kitchen")));

    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        for (const RoomRecord::MemberInfo &member : RoomRecord::members())
            EXPECT_EQ(test::jobRooms()[slot].*member.member, roomsBefore[slot].*member.member)
                << "room " << slot << " " << member.name;
    EXPECT_EQ(test::jobDocument().currentRoom(), currentRoomBefore);
    click(withList, "Command1");
    EXPECT_TRUE(mainMenu->isEnabled());
    appState().Printers = nullptr;
}

// A worksheet waiting, disabled, behind the window that works: the customer window, Room
// Parameters or the print dialog. A click on the worksheet (the window system activates it) does
// not bring it in front: the working window keeps the keys, and the worksheet's activation, which
// raises it, does not run.
TEST_F(ProgramFlow, AClickOnAWaitingWorksheetLeavesTheWorkingWindowInFront)
{
    openLoadCalculation();
    QSignalSpy sheetActivations(sheet(), &FormWindow::activated);
    const auto clickWaitingSheet = [this, &sheetActivations](const char *working) {
        ASSERT_FALSE(sheet()->isEnabled());
        sheetActivations.clear();
        sheet()->activateWindow();
        settle();
        EXPECT_EQ(sheetActivations.count(), 0) << working;
        EXPECT_EQ(activeName(), working);
        const QWidget *keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr) << working;
        EXPECT_EQ(keys->window()->objectName().toStdString(), working) << "the keys go to " << working;
    };

    clickWaitingSheet("LCustInfo");
    type(customer(), "txtCustomername", QStringLiteral("Marlow"));
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(sheet()->isEnabled());

    type(sheet(), "txtRoomName", QStringLiteral("Kitchen"));
    click(sheet(), sheet()->parametersPair()->isPending() ? "Imgparameters" : "cmdParameters");
    ASSERT_TRUE(roomParam()->isVisible());
    clickWaitingSheet(roomParam()->objectName().toLatin1().constData());
    click(roomParam(), "CmdOKParameters");
    ASSERT_TRUE(sheet()->isEnabled());

    // The room typed and not calculated is asked about: printed as calculated.
    dialogs->answerNext(1);
    click(sheet(), "cmdPrint");
    FormWindow *dialog = app::windows().loaded(WindowName::OpenJobPrint);
    ASSERT_TRUE(dialog && dialog->isVisible());
    clickWaitingSheet("LPrint2");
    click(dialog, "Command1");
    EXPECT_TRUE(sheet()->isEnabled());
}

// Print a second time from the same worksheet: nothing had the keys once the first dialog closed,
// so the click on Print gave them to the worksheet, and the window system's activation of it
// arrives after the dialog has opened. The dialog is in front with the keys every time.
TEST_F(ProgramFlow, ThePrintDialogIsInFrontWithTheKeysEveryTime)
{
    startNewJob(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnNormal");
    QSignalSpy sheetActivations(sheet(), &FormWindow::activated);
    for (int time = 1; time <= 3; ++time) {
        click(sheet(), "cmdPrint");
        FormWindow *dialog = app::windows().loaded(WindowName::OpenJobPrint);
        ASSERT_TRUE(dialog && dialog->isVisible()) << time;
        EXPECT_FALSE(sheet()->isEnabled());
        sheet()->activateWindow();
        settle();
        EXPECT_EQ(activeName(), "LPrint2") << time;
        ASSERT_NE(QApplication::focusWidget(), nullptr) << time;
        EXPECT_EQ(QApplication::focusWidget()->window(), dialog) << time;
        click(dialog, "Command1");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(sheet()->isEnabled());
        QApplication::setActiveWindow(nullptr); // no window manager gives the keys to anyone
        settle();
    }
    EXPECT_EQ(sheetActivations.count(), 0) << "the waiting worksheet never came in front";
}

// --- The duct sizing worksheet among the others ------------------------------------------------

namespace {

class DuctFlow : public ProgramFlow {
protected:
    worksheets::DuctWorksheet *duct() const
    {
        return qobject_cast<worksheets::DuctWorksheet *>(&app::windows().form(WindowName::DuctWorksheet));
    }
    QString ductText(const char *name) const { return find<QLineEdit>(duct(), name)->text(); }
    bool ductSaveJobShown() const { return duct()->savePair()->grey()->isVisible(); }

    // "Branch Duct Sizing Calculations": the customer window over the waiting duct worksheet.
    void openDuctSizing()
    {
        click(mainMenu.get(), "Command2");
        EXPECT_FALSE(mainMenu->isVisible());
        EXPECT_TRUE(customer()->isVisible());
        EXPECT_TRUE(duct()->isVisible());
        EXPECT_FALSE(duct()->isEnabled()) << "the worksheet waits for a job";
        EXPECT_EQ(activeName(), "LCustInfo") << "the customer window is in front";
        EXPECT_EQ(CurrentWindow::name(), WindowName::DuctWorksheet);
    }
    // A stored job found by customer name and opened on the duct worksheet.
    void reopenOnDuct(const QString &name)
    {
        openDuctSizing();
        click(customer(), "cmdFindCustomer");
        type(customer(), "txtCustomername", name);
        pickCell(find<QTableView>(customer(), "GridCustomer"), 0, 0);
        click(customer(), "ImgGotoWorksheet");
    }
    void enterDuctRoom(const char *name, const char *length, const char *width, const char *height, const char *btu)
    {
        for (const auto &[box, text] : {std::pair{"txtCurrentRoom", name}, std::pair{"txtSpaceLength", length},
                                        std::pair{"txtSpaceWidth", width}, std::pair{"txtSpaceHeight", height},
                                        std::pair{"txtCoolingBTUH", btu}})
            replace(duct(), box, QLatin1String(text));
        ASSERT_TRUE(duct()->calculationDue()) << name;
        click(duct(), "imgCalculateDuct");
        ASSERT_FALSE(duct()->calculationDue()) << name << boxes();
    }
    // The stored job's field; "<Null>" for Null.
    QString storedField(qint64 job, const char *field) const
    {
        Database database = Database::open(folder.jobsDatabase(), OpenMode::Shared);
        Recordset projects = database.openTable(QStringLiteral("Projects"));
        for (projects.moveFirst(); !projects.eof(); projects.moveNext())
            if (projects.field(QStringLiteral("JobNumber")).text().toLongLong() == job) {
                const auto value = projects.field(QLatin1String(field));
                return value.isNull() ? QStringLiteral("<Null>") : value.text();
            }
        return QStringLiteral("<no job>");
    }
};

} // namespace

// The duct worksheet is made when the main menu first opens it, for a new job through the
// customer window, and the job moves between the load and duct worksheets by their menu bars,
// with its unsaved state, until the duct worksheet's Main Menu drops it.
TEST_F(DuctFlow, ANewJobSizedOnTheDuctWorksheetMovesBetweenTheWorksheets)
{
    ASSERT_EQ(app::windows().made(WindowName::DuctWorksheet), nullptr);

    openDuctSizing();
    type(customer(), "txtCustomername", QStringLiteral("Okafor"));
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(duct()->isEnabled());
    EXPECT_FALSE(customer()->isVisible());
    EXPECT_EQ(activeName(), "LDuct");
    EXPECT_EQ(find<QLabel>(duct(), "lblDuctTitle")->text(), "Branch Duct Sizing Calculations for Okafor");
    EXPECT_FALSE(ductSaveJobShown()) << "a typed customer is a change";

    // The factory tables at the setup's 400 CFM per ton: 375 CFM in a 12 inch duct, 281 in a 10.
    enterDuctRoom("Living", "20", "15", "8", "11250");
    EXPECT_EQ(ductText("txtRoomCFM"), "375");
    EXPECT_EQ(ductText("txtDuctSize"), "12");
    click(duct(), "cmdNextRoom");
    enterDuctRoom("Kitchen", "14", "12", "8", "8437.5");
    EXPECT_EQ(ductText("txtRoomCFM"), "281");
    EXPECT_EQ(ductText("txtDuctSize"), "10");
    EXPECT_EQ(ductText("txtAirHandlerCFM"), "656");

    dialogs->clear();
    click(duct(), "imgSaveDuct");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_TRUE(ductSaveJobShown());
    EXPECT_EQ(storedField(1, "DuctDone"), "Y");
    EXPECT_EQ(storedField(1, "LoadDone"), "<Null>") << "the load worksheet shows no total";

    // Nothing unsaved: no question on the way to the load worksheet, which shows room 1.
    dialogs->clear();
    menu(duct(), "LoadBar");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << boxes();
    ASSERT_TRUE(sheet()->isVisible());
    EXPECT_FALSE(duct()->isVisible());
    EXPECT_TRUE(duct()->isLoaded());
    EXPECT_EQ(CurrentWindow::name(), WindowName::LoadWorksheet);
    EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomName")->text(), "Living");
    EXPECT_TRUE(saveJobShown());

    // And back, to room 1.
    menu(sheet(), "DuctBar");
    ASSERT_TRUE(duct()->isVisible());
    EXPECT_FALSE(sheet()->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::DuctWorksheet);
    EXPECT_EQ(ductText("txtCurrentRoom"), "Living");
    EXPECT_EQ(find<QListWidget>(duct(), "lstDuctRoom")->count(), 2);

    // A note is a change; declined on the way out, the load worksheet shows it unsaved.
    click(duct(), "txtNotes");
    QTest::keyClicks(find<QPlainTextEdit>(duct(), "txtNotes"), QStringLiteral("Long run"));
    ASSERT_FALSE(ductSaveJobShown());
    dialogs->clear();
    dialogs->answerNext(answer::No);
    menu(duct(), "LoadBar");
    EXPECT_EQ(boxes(), UnsavedQuestion);
    ASSERT_TRUE(sheet()->isVisible());
    EXPECT_FALSE(saveJobShown()) << "the unsaved note goes along";

    // Saved on the way back, the duct worksheet opens with nothing left to save.
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menu(sheet(), "DuctBar");
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    ASSERT_TRUE(duct()->isVisible());
    EXPECT_TRUE(ductSaveJobShown());
    EXPECT_EQ(find<QPlainTextEdit>(duct(), "txtNotes")->toPlainText(), "Long run");

    // Main Menu from the duct worksheet drops the job and hides both room worksheets.
    dialogs->clear();
    menu(duct(), "MainMenuBar");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(activeName(), "MainMenu");
    EXPECT_FALSE(duct()->isVisible());
    EXPECT_FALSE(sheet()->isVisible());
    EXPECT_FALSE(customer()->isVisible());
    EXPECT_TRUE(test::jobRooms()[1].isEmptySlot());
    EXPECT_EQ(ductText("txtCurrentRoom"), "");
}

// The stored job opened from the main menu's duct sizing shows its first room as it was saved;
// the close box asks about the unsaved change, goes back to the main menu and keeps the window
// loaded.
TEST_F(DuctFlow, AStoredJobOpensOnTheDuctWorksheetAtItsFirstRoom)
{
    openDuctSizing();
    type(customer(), "txtCustomername", QStringLiteral("Lindqvist"));
    click(customer(), "ImgGotoWorksheet");
    enterDuctRoom("Den", "16", "11", "7.5", "6000");
    click(duct(), "cmdNextRoom");
    enterDuctRoom("Hall", "10", "4", "8", "1500");
    click(duct(), "imgSaveDuct");
    menu(duct(), "MainMenuBar");

    reopenOnDuct(QStringLiteral("Lind"));
    ASSERT_TRUE(duct()->isEnabled());
    EXPECT_EQ(test::jobDocument().currentRoom(), 1);
    EXPECT_EQ(ductText("txtCurrentRoom"), "Den");
    EXPECT_EQ(ductText("txtRoomCFM"), "200");
    EXPECT_EQ(ductText("txtAirHandlerCFM"), "250");
    EXPECT_EQ(find<QListWidget>(duct(), "lstDuctRoom")->count(), 2);
    EXPECT_TRUE(ductSaveJobShown());

    replace(duct(), "txtSpaceWidth", QStringLiteral("12"));
    click(duct(), "imgCalculateDuct");
    ASSERT_FALSE(ductSaveJobShown());
    dialogs->clear();
    duct()->close();
    EXPECT_EQ(boxes(), UnsavedQuestion) << "closing asks about the unsaved room; No drops it";
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_FALSE(duct()->isVisible());
    EXPECT_TRUE(duct()->isLoaded());
    EXPECT_TRUE(test::jobRooms()[1].isEmptySlot());
}

// A stored job opened on the duct worksheet and stepped through leaves without a question.
TEST_F(DuctFlow, AStoredJobOpenedAndSteppedThroughOnTheDuctWorksheetLeavesWithoutAQuestion)
{
    openDuctSizing();
    type(customer(), "txtCustomername", QStringLiteral("Lindqvist"));
    click(customer(), "ImgGotoWorksheet");
    enterDuctRoom("Den", "16", "11", "7.5", "6000");
    click(duct(), "cmdNextRoom");
    enterDuctRoom("Hall", "10", "4", "8", "1500");
    click(duct(), "imgSaveDuct");
    menu(duct(), "MainMenuBar");

    reopenOnDuct(QStringLiteral("Lind"));
    click(duct(), "cmdNextRoom");
    click(duct(), "cmdPreviousRoom");
    EXPECT_FALSE(test::jobDocument().isUnsaved());
    dialogs->clear();
    menu(duct(), "MainMenuBar");
    EXPECT_EQ(boxes(), "") << "nothing unsaved, nothing asked";
    EXPECT_TRUE(mainMenu->isVisible());
}

// Yes to the unsaved-data question keeps a room typed on the duct worksheet and not calculated:
// it is sized as Calculate would and saved; a room Calculate refuses keeps the user there.
TEST_F(DuctFlow, YesToTheQuestionKeepsADuctRoomTypedButNotCalculated)
{
    openDuctSizing();
    type(customer(), "txtCustomername", QStringLiteral("Okafor"));
    click(customer(), "ImgGotoWorksheet");
    enterDuctRoom("Living", "20", "15", "8", "11250");
    click(duct(), "imgSaveDuct");
    click(duct(), "cmdNextRoom");
    for (const auto &[box, text] : {std::pair{"txtCurrentRoom", "Kitchen"}, std::pair{"txtSpaceLength", "14"},
                                    std::pair{"txtSpaceWidth", "12"}, std::pair{"txtSpaceHeight", "8"},
                                    std::pair{"txtCoolingBTUH", "8437.5"}})
        replace(duct(), box, QLatin1String(text));
    ASSERT_TRUE(ductSaveJobShown()) << "the job itself is saved: only the typing is new";

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menu(duct(), "MainMenuBar");
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    EXPECT_FALSE(duct()->isVisible());

    reopenOnDuct(QStringLiteral("Oka"));
    click(duct(), "cmdNextRoom");
    EXPECT_EQ(ductText("txtCurrentRoom"), "Kitchen");
    EXPECT_EQ(ductText("txtRoomCFM"), "281");

    // A third room with its name only cannot be sized: the save is refused and the user stays.
    click(duct(), "cmdNextRoom");
    replace(duct(), "txtCurrentRoom", QStringLiteral("Bath"));
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menu(duct(), "MainMenuBar");
    ASSERT_GE(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown().first().text.toStdString(), UnsavedQuestion);
    EXPECT_FALSE(boxes().find("has been saved") != std::string::npos) << boxes();
    EXPECT_TRUE(duct()->isVisible());
    EXPECT_EQ(ductText("txtCurrentRoom"), "Bath");
    EXPECT_EQ(duct()->focusWidget(), find<QLineEdit>(duct(), "txtSpaceLength")) << "the first box to fill";
}

namespace {

// Job 1, "Quill", with a room sized on the duct worksheet, saved; opened again on a worksheet.
class TypingFlow : public DuctFlow {
protected:
    enum class Way { CloseBox, MainMenuBar, LoadBar };

    void SetUp() override
    {
        DuctFlow::SetUp();
        openDuctSizing();
        type(customer(), "txtCustomername", QStringLiteral("Quill"));
        click(customer(), "ImgGotoWorksheet");
        enterDuctRoom("Living", "20", "15", "8", "11250");
        click(duct(), "imgSaveDuct");
        menu(duct(), "MainMenuBar");
        ASSERT_TRUE(mainMenu->isVisible());
        ASSERT_EQ(storedJobs().size(), 1);
    }
    // Job 1 found by its customer and opened from the main menu on the worksheet of `command`.
    FormWindow *openStoredOn(const char *command, WindowName worksheet)
    {
        click(mainMenu.get(), command);
        click(customer(), "cmdFindCustomer");
        type(customer(), "txtCustomername", QStringLiteral("Qui"));
        pickCell(find<QTableView>(customer(), "GridCustomer"), 0, 0);
        click(customer(), "ImgGotoWorksheet");
        return &app::windows().form(worksheet);
    }
    void leave(FormWindow *window, Way way)
    {
        switch (way) {
        case Way::CloseBox: window->close(); break;
        case Way::MainMenuBar: menu(window, "MainMenuBar"); break;
        case Way::LoadBar: menu(window, "LoadBar"); break;
        }
        settle();
    }
};

} // namespace

// Typing on any worksheet that the job does not have yet is asked about on every way out, as
// unsaved work is (it used to be dropped without a word on the payback and cost worksheets):
// Cancel stays with what was typed, Yes takes it into the job and saves it, then leaves.
TEST_F(TypingFlow, TypingOnAnyWorksheetIsAskedAboutOnEveryWayOut)
{
    // Each way out types another value, so that each is new to the job saved before.
    const struct {
        WindowName worksheet;
        const char *command, *box;
        std::array<const char *, 3> typed;
        const char *field; // the job record's field it is saved in; none: room 1's length
    } cases[] = {
        {WindowName::PaybackWorksheet, "Command5", "txtStandardName", {"Acme 80", "Acme 81", "Acme 82"}, "PSTANDARDNAME"},
        {WindowName::HeatingCostWorksheet, "Command4", "txtDegreeDays", {"4500", "4600", "4700"}, "DEGREEDAYS"},
        {WindowName::HeatingCostWorksheet, "Command4", "txtNaturalGasCost", {"1.25", "1.35", "1.45"}, "NGASCOST"},
        {WindowName::CoolingCostWorksheet, "Command3", "txtSEER", {"16", "17", "18"}, "SEER"},
        {WindowName::BidWorksheet, "Command6", "txtEquipmentName", {"Acme 95", "Acme 96", "Acme 97"}, "BEQUIPMENTNAME"},
        {WindowName::DuctWorksheet, "Command2", "txtSpaceLength", {"21", "22", "23"}, nullptr},
    };
    for (const auto &c : cases) {
        for (const Way way : {Way::CloseBox, Way::MainMenuBar, Way::LoadBar}) {
            SCOPED_TRACE(testing::Message() << c.box << ' ' << static_cast<int>(way));
            const QString typed = QLatin1String(c.typed[std::size_t(way)]);
            FormWindow *window = openStoredOn(c.command, c.worksheet);
            ASSERT_TRUE(window->isVisible() && window->isEnabled()) << boxes();
            ASSERT_FALSE(test::jobDocument().isUnsaved());
            // The costs are saved with a heat loss and gain, which the job's rooms do not give.
            if (way == Way::CloseBox && c.worksheet == WindowName::HeatingCostWorksheet)
                replace(window, "txtHeatLoss", QStringLiteral("34000"));
            if (way == Way::CloseBox && c.worksheet == WindowName::CoolingCostWorksheet)
                replace(window, "txtHeatGain", QStringLiteral("24000"));
            replace(window, c.box, typed);

            dialogs->clear();
            dialogs->answerNext(answer::Cancel);
            leave(window, way);
            EXPECT_EQ(boxes(), UnsavedQuestion);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(CurrentWindow::name(), c.worksheet);
            EXPECT_EQ(find<QLineEdit>(window, c.box)->text(), typed);

            dialogs->clear();
            dialogs->answerNext(answer::Yes);
            leave(window, way);
            EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
            const QString stored = c.field ? storedField(1, c.field)
                                           : jobstore::readJob(folder.jobsDatabase(), 1, {}).room(1).numbers.A.text();
            bool number = false;
            const float typedNumber = typed.toFloat(&number);
            if (number) // a cost kept as a single-precision number
                EXPECT_EQ(stored.toFloat(), typedNumber) << stored.toStdString();
            else
                EXPECT_EQ(stored, typed);
            EXPECT_FALSE(window->isVisible());
            if (way == Way::LoadBar) {
                ASSERT_TRUE(sheet()->isVisible()) << boxes();
                dialogs->clear();
                menu(sheet(), "MainMenuBar");
                EXPECT_EQ(boxes(), "") << "nothing left unsaved";
            }
            ASSERT_TRUE(mainMenu->isVisible());
        }
    }
}

// A value typed on a cost worksheet that Save Job would refuse is asked about without a Yes that
// must fail: the question names it; Cancel keeps the user there with it, No leaves without it.
TEST_F(TypingFlow, AValueTypedOutOfItsRangeIsAskedAboutWithoutYes)
{
    FormWindow *cool = openStoredOn("Command3", WindowName::CoolingCostWorksheet);
    replace(cool, "txtHeatGain", QStringLiteral("24000"));
    replace(cool, "txtCoolingHours", QStringLiteral("99999"));
    const std::string question = "You have unsaved data, which cannot be saved yet:\r"
                                 "Hours of Operation must be between 0 and 8,760.\r"
                                 "Click on NO to continue without saving.\r"
                                 "Click on CANCEL to stay in the job and complete it.";
    dialogs->clear();
    dialogs->answerNext(1);
    cool->close();
    settle();
    ASSERT_EQ(dialogs->shown().size(), 1) << boxes();
    EXPECT_EQ(boxes(), question);
    EXPECT_EQ(dialogs->shown().first().choices, (QStringList{"&No", "Cancel"}));
    EXPECT_TRUE(cool->isVisible());
    EXPECT_EQ(find<QLineEdit>(cool, "txtCoolingHours")->text(), "99999");
    EXPECT_NE(storedField(1, "OPHOURS"), "99999");

    dialogs->clear();
    dialogs->answerNext(0);
    menu(cool, "MainMenuBar");
    EXPECT_EQ(boxes(), question);
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_NE(storedField(1, "OPHOURS"), "99999");
}

// A value the save would refuse, typed on the heating worksheet of a stored job, is asked about
// once on the way to another worksheet by the menu bar: No opens the payback analysis without a
// second question; typing there is asked about on its way out.
TEST_F(TypingFlow, AValueTypedOutOfItsRangeIsAskedAboutOnceOnTheWayToAnotherWorksheet)
{
    FormWindow *heat = openStoredOn("Command4", WindowName::HeatingCostWorksheet);
    ASSERT_TRUE(heat->isEnabled()) << boxes();
    replace(heat, "txtHeatLoss", QStringLiteral("34000"));
    replace(heat, "txtDegreeDays", QStringLiteral("99999"));
    dialogs->clear();
    dialogs->answerNext(0);
    menu(heat, "PaybackBar");
    EXPECT_EQ(boxes(), "You have unsaved data, which cannot be saved yet:\r"
                       "Length of Heating Season in Degree Days must be between 0 and 25,000.\r"
                       "Click on NO to continue without saving.\r"
                       "Click on CANCEL to stay in the job and complete it.");
    FormWindow *payback = &app::windows().form(WindowName::PaybackWorksheet);
    ASSERT_TRUE(payback->isVisible() && payback->isEnabled());
    EXPECT_FALSE(heat->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::PaybackWorksheet);
    EXPECT_NE(storedField(1, "DEGREEDAYS"), "99999");

    dialogs->clear();
    replace(payback, "txtStandardName", QStringLiteral("Acme 80"));
    dialogs->answerNext(answer::No);
    menu(payback, "MainMenuBar");
    EXPECT_EQ(boxes(), UnsavedQuestion) << "typed after the No";
    ASSERT_TRUE(mainMenu->isVisible());
}

// The Customer button asks about typing the job does not have, as every way out does: Cancel
// stays with it, No shows the job's value again behind the customer window, Yes saves it.
TEST_F(TypingFlow, TheCustomerButtonAsksAboutTypingTheJobDoesNotHave)
{
    const struct {
        WindowName worksheet;
        const char *command, *box, *typed, *field; // the field it is saved in; none: room 1's cooling load
    } cases[] = {
        {WindowName::DuctWorksheet, "Command2", "txtCoolingBTUH", "4000", nullptr},
        {WindowName::PaybackWorksheet, "Command5", "txtStandardPrice", "2500", "PSTANDARDPRICE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        FormWindow *window = openStoredOn(c.command, c.worksheet);
        ASSERT_TRUE(window->isVisible() && window->isEnabled()) << boxes();
        const QString shown = find<QLineEdit>(window, c.box)->text();
        const auto stored = [&] {
            if (c.field)
                return storedField(1, c.field);
            const model::Room room = jobstore::readJob(folder.jobsDatabase(), 1, {}).room(1);
            return room.loads ? QString::number(room.loads->BTU.single()) : room.typedCoolingLoad.text();
        };
        const QString before = stored();
        replace(window, c.box, QLatin1String(c.typed));

        dialogs->clear();
        dialogs->answerNext(answer::Cancel);
        click(window, "cmdCustomerInfo");
        EXPECT_EQ(boxes(), UnsavedQuestion);
        EXPECT_FALSE(customer()->isVisible());
        EXPECT_EQ(find<QLineEdit>(window, c.box)->text(), QLatin1String(c.typed));

        dialogs->clear();
        dialogs->answerNext(answer::No);
        click(window, "cmdCustomerInfo");
        EXPECT_EQ(boxes(), UnsavedQuestion);
        EXPECT_TRUE(customer()->isVisible());
        EXPECT_EQ(find<QLineEdit>(window, c.box)->text(), shown) << "the job's value again";
        click(customer(), "ImgGotoWorksheet");
        EXPECT_EQ(find<QLineEdit>(window, c.box)->text(), shown);
        EXPECT_EQ(stored(), before);

        replace(window, c.box, QLatin1String(c.typed));
        dialogs->clear();
        dialogs->answerNext(answer::Yes);
        click(window, "cmdCustomerInfo");
        EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
        EXPECT_TRUE(customer()->isVisible());
        EXPECT_NE(stored(), before);
        EXPECT_EQ(stored().toFloat(), QString(QLatin1String(c.typed)).toFloat()) << stored().toStdString();
        dialogs->clear();
        click(customer(), "cmdCancel");
        EXPECT_EQ(boxes(), "") << "nothing left unsaved";
        ASSERT_TRUE(mainMenu->isVisible());
    }
}

// A value typed out of its range cannot be taken into the job: the Customer button asks about it
// as the worksheet's other ways out do, never counting it as taken. The question has no Yes,
// which could only refuse the value and stay: Cancel stays with the typing, No shows the job's
// values again and leaves them stored as they were.
TEST_F(TypingFlow, AValueTypedOutOfItsRangeIsAskedAboutAtTheCustomerButton)
{
    const std::string cannotSave = "You have unsaved data, which cannot be saved yet:\r%1\r"
                                   "Click on NO to continue without saving.\r"
                                   "Click on CANCEL to stay in the job and complete it.";
    const struct {
        WindowName worksheet;
        const char *command;
        const char *loadBox, *load; // a load the save needs, typed first; none on the payback page
        const char *box, *typed, *field;
        const char *problem; // the range the value is out of
        int cancel, no;      // the answers of the question asked
    } cases[] = {
        {WindowName::HeatingCostWorksheet, "Command4", "txtHeatLoss", "34000", "txtDegreeDays", "99999", "DEGREEDAYS",
         "Length of Heating Season in Degree Days must be between 0 and 25,000.", 1, 0},
        {WindowName::HeatingCostWorksheet, "Command4", "txtHeatLoss", "34000", "txtNaturalGasEFF", "250", "NGASEFF",
         "Natural Gas Appliance Efficiency must be between 0 and 100.", 1, 0},
        {WindowName::HeatingCostWorksheet, "Command4", "txtHeatLoss", "34000", "txtEFFHeatPump", "12", "HEATPUMPCOP",
         "Heat Pump Efficiency in C.O.P. must be between 0 and 10.", 1, 0},
        {WindowName::CoolingCostWorksheet, "Command3", "txtHeatGain", "24000", "txtCoolingHours", "99999", "OPHOURS",
         "Hours of Operation must be between 0 and 8,760.", 1, 0},
        {WindowName::PaybackWorksheet, "Command5", nullptr, nullptr, "txtStandardPrice", "99999999", "PSTANDARDPRICE",
         "Purchase Price of Standard Efficiency Equipment must be between 0 and 9,999,999.99.", 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        FormWindow *window = openStoredOn(c.command, c.worksheet);
        ASSERT_TRUE(window->isVisible() && window->isEnabled()) << boxes();
        const QString before = storedField(1, c.field);
        if (c.loadBox)
            replace(window, c.loadBox, QLatin1String(c.load));
        const QString shown = find<QLineEdit>(window, c.box)->text();
        replace(window, c.box, QLatin1String(c.typed));
        const std::string question = QString::fromStdString(cannotSave).arg(QLatin1String(c.problem)).toStdString();

        dialogs->clear();
        dialogs->answerNext(c.cancel);
        click(window, "cmdCustomerInfo");
        EXPECT_EQ(boxes(), question);
        EXPECT_FALSE(customer()->isVisible());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(find<QLineEdit>(window, c.box)->text(), QLatin1String(c.typed)) << "kept to complete";

        dialogs->clear();
        dialogs->answerNext(c.no);
        click(window, "cmdCustomerInfo");
        EXPECT_EQ(boxes(), question);
        EXPECT_TRUE(customer()->isVisible());
        EXPECT_NE(jobDocument().job().conditions.DEGREEDAYS, 99999.0f) << "nothing out of range taken";
        EXPECT_NE(jobDocument().job().conditions.OPHOURS.text(), "99999");
        // No asked once for the whole way out: the customer window's Worksheet shows the job's value.
        dialogs->clear();
        click(customer(), "ImgGotoWorksheet");
        EXPECT_EQ(boxes(), "");
        ASSERT_TRUE(window->isVisible() && window->isEnabled()) << boxes();
        EXPECT_EQ(find<QLineEdit>(window, c.box)->text(), shown) << "the job's value again";
        menu(window, "MainMenuBar");
        EXPECT_EQ(boxes(), "") << "nothing left unsaved";
        ASSERT_TRUE(mainMenu->isVisible());
        EXPECT_EQ(storedField(1, c.field), before);
    }
}

// A value out of its range cannot be saved, whichever worksheet holds it: every way out asks the
// question without Yes, naming the value, on the Customer button as on the menu bar, the close
// box and the customer window's New and Open/Search. Cancel stays with the value typed; No
// leaves without it, nothing stored.
TEST_F(TypingFlow, AValueOutOfItsRangeIsAskedAboutWithoutYesOnEveryWayOutOfEveryWorksheet)
{
    enum class Out { Customer, MainMenuBar, HeatingBar, CloseBox, New, OpenSearch };
    const struct {
        WindowName worksheet;
        const char *command, *box, *typed;
        const char *problem; // the range the value is out of
        QList<Out> ways;     // the bid's typing is the job's at once: its Customer button asks nothing
    } cases[] = {
        {WindowName::PaybackWorksheet, "Command5", "txtStandardPrice", "99999999",
         "Purchase Price of Standard Efficiency Equipment must be between 0 and 9,999,999.99.",
         {Out::Customer, Out::MainMenuBar, Out::HeatingBar, Out::CloseBox}},
        {WindowName::PaybackWorksheet, "Command5", "txtHiEFFHeatingCost", "12345678",
         "Seasonal Heating Cost for High Efficiency Equipment must be between 0 and 9,999,999.99.",
         {Out::Customer, Out::CloseBox}},
        {WindowName::BidWorksheet, "Command6", "txtPriceEquipment", "99999999",
         "Price: Equipment, Labor, Taxes must be between 0 and 9,999,999.99.",
         {Out::MainMenuBar, Out::HeatingBar, Out::CloseBox, Out::New, Out::OpenSearch}},
        {WindowName::LoadWorksheet, "Command1", "txtRoomLength", "600", "Room Length must be between 0 and 500.",
         {Out::Customer, Out::MainMenuBar, Out::HeatingBar, Out::CloseBox}},
        {WindowName::DuctWorksheet, "Command2", "txtSpaceLength", "600", "Room Length must be between 0 and 500.",
         {Out::Customer, Out::MainMenuBar, Out::HeatingBar, Out::CloseBox}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        FormWindow *window = openStoredOn(c.command, c.worksheet);
        ASSERT_TRUE(window->isVisible() && window->isEnabled()) << boxes();
        const model::Job before = jobstore::readJob(folder.jobsDatabase(), 1, {});
        replace(window, c.box, QLatin1String(c.typed));
        const QString question = QStringLiteral("You have unsaved data, which cannot be saved yet:\r%1\r"
                                                "Click on NO to continue without saving.\r"
                                                "Click on CANCEL to stay in the job and complete it.")
                                     .arg(QLatin1String(c.problem));
        for (const Out way : c.ways) {
            SCOPED_TRACE(static_cast<int>(way));
            dialogs->clear();
            if (way == Out::New || way == Out::OpenSearch) {
                click(window, "cmdCustomerInfo");
                ASSERT_TRUE(customer()->isVisible()) << boxes();
            }
            dialogs->answerNext(1); // Cancel
            switch (way) {
            case Out::Customer: click(window, "cmdCustomerInfo"); break;
            case Out::MainMenuBar: menu(window, "MainMenuBar"); break;
            case Out::HeatingBar: menu(window, "HeatingBar"); break;
            case Out::CloseBox: window->close(); break;
            case Out::New: click(customer(), "cmdNewJob"); break;
            case Out::OpenSearch: click(customer(), "cmdFindCustomer"); break;
            }
            settle();
            ASSERT_EQ(dialogs->shown().size(), 1) << boxes();
            EXPECT_EQ(dialogs->shown().first().text, question);
            EXPECT_EQ(dialogs->shown().first().choices, (QStringList{"&No", "Cancel"}));
            EXPECT_EQ(test::openJob().header.JobNumber, "1") << "the job stays";
            if (way == Out::New || way == Out::OpenSearch) {
                EXPECT_FALSE(customer()->inSearchMode());
                click(customer(), "ImgGotoWorksheet");
            }
            ASSERT_TRUE(window->isVisible() && window->isEnabled()) << boxes();
            EXPECT_EQ(CurrentWindow::name(), c.worksheet);
            EXPECT_EQ(find<QLineEdit>(window, c.box)->text(), QLatin1String(c.typed)) << "kept to complete";
        }
        dialogs->clear();
        dialogs->answerNext(0); // No
        menu(window, "MainMenuBar");
        EXPECT_EQ(dialogs->shown().size(), 1) << boxes();
        ASSERT_TRUE(mainMenu->isVisible());
        EXPECT_EQ(jobstore::readJob(folder.jobsDatabase(), 1, {}).payback, before.payback);
        EXPECT_EQ(jobstore::readJob(folder.jobsDatabase(), 1, {}).bid, before.bid);
        EXPECT_EQ(jobstore::readJob(folder.jobsDatabase(), 1, {}).room(1).numbers.A.text(), before.room(1).numbers.A.text());
    }
}

// Print on the duct worksheet prints the duct sizing report once the room on screen has its air
// flow; a room without one has nothing to print.
TEST_F(DuctFlow, TheDuctWorksheetPrintsOnceTheRoomHasItsAirFlow)
{
    RecordingPrintService printers;
    appState().Printers = &printers;
    openDuctSizing();
    type(customer(), "txtCustomername", QStringLiteral("Okafor"));
    click(customer(), "ImgGotoWorksheet");
    enterDuctRoom("Living", "20", "15", "8", "11250");
    ASSERT_EQ(ductText("txtRoomCFM"), "375");

    // The box's short caption: the user clicks on it, at the box's left.
    const auto tickDuctSizing = [this](QWidget *dialog) {
        auto *box = find<QCheckBox>(dialog, "Check6");
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        settle();
    };
    click(duct(), "cmdPrint");
    FormWindow *forJob = app::windows().loaded(WindowName::OpenJobPrint);
    ASSERT_NE(forJob, nullptr);
    tickDuctSizing(forJob);
    dialogs->clear();
    click(forJob, "imgPrint");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << boxes();
    ASSERT_EQ(printers.documents.size(), 1);
    for (const char *text : {"Duct Sizing Report for Okafor", "Room Specifications: Living", "375"})
        EXPECT_TRUE(printers.firstPageTexts(0).contains(QLatin1StringView(text))) << text;
    click(forJob, "Command1");
    ASSERT_TRUE(duct()->isEnabled());

    // The next room, not sized yet.
    click(duct(), "cmdNextRoom");
    ASSERT_EQ(ductText("txtRoomCFM"), "");
    click(duct(), "cmdPrint");
    forJob = app::windows().loaded(WindowName::OpenJobPrint);
    ASSERT_NE(forJob, nullptr);
    tickDuctSizing(forJob);
    dialogs->clear();
    click(forJob, "imgPrint");
    EXPECT_EQ(boxes(), "There is no calculated data to print.");
    EXPECT_EQ(printers.documents.size(), 1) << "nothing more printed";
    click(forJob, "Command1");
    appState().Printers = nullptr;
}

namespace {

// The air flow a room's cooling load gives at the setup's 400 CFM per ton: tons in single
// precision, the product rounded to a whole number with halves to the even neighbour.
QString airFlowAt400(const QString &btu)
{
    const float tons = num::toSingle(btu) / 12000.0f;
    return QString::number(std::nearbyint(400.0f * tons));
}

} // namespace

// Room Details' apply commands work rooms' loads out again: the duct worksheet then shows each
// such room's air flow and sizes for its new load and the air handler for the new total, while a
// room entered on the duct worksheet alone keeps the load typed for it.
TEST_F(DuctFlow, ARoomsAirFlowFollowsTheLoadRoomDetailsGaveIt)
{
    startKitchenAndDen(QStringLiteral("Haddad"), QStringLiteral("9 Mill Road"), "optnNormal");
    dialogs->answerNext(answer::No);
    menu(sheet(), "DuctBar");
    ASSERT_TRUE(duct()->isVisible());
    for (int step = 0; step < 2 && ductText("txtCurrentRoom") != QLatin1String("Den"); ++step)
        click(duct(), "cmdNextRoom");
    ASSERT_EQ(ductText("txtCurrentRoom"), "Den");
    click(duct(), "cmdNextRoom");
    enterDuctRoom("Hall", "10", "4", "8", "1500");
    ASSERT_EQ(ductText("txtRoomCFM"), "50");
    const QString kitchenCFM = test::jobRooms()[1].ROOMCFM;
    ASSERT_EQ(kitchenCFM, airFlowAt400(test::jobRooms()[1].BTU));

    // A hotter summer for every room, from the kitchen's Room Details.
    dialogs->answerNext(answer::No);
    menu(duct(), "LoadBar");
    ASSERT_TRUE(sheet()->isVisible());
    for (int step = 0; step < 3 && find<QLineEdit>(sheet(), "txtRoomName")->text() != QLatin1String("Kitchen"); ++step)
        click(sheet(), "cmdPreviousRoom");
    ASSERT_EQ(find<QLineEdit>(sheet(), "txtRoomName")->text(), "Kitchen");
    const QString kitchenLoad = test::jobRooms()[1].BTU;
    const auto changeSummer = [this](const char *degrees) {
        click(sheet(), "cmdDesignConditions");
        find<QTabWidget>(sheet(), "SSTabConditions")->setCurrentIndex(0);
        replace(sheet(), "txtOutsideSummer", QLatin1String(degrees));
        click(sheet(), "cmdCloseConditions0");
    };
    changeSummer("105");
    dialogs->clear();
    click(sheet(), "cmdApplyToAll");
    ASSERT_EQ(dialogs->shown().size(), 1) << boxes();
    EXPECT_EQ(dialogs->shown()[0].title, "Recalculate All Rooms");
    // The rooms as they stand now; a later change is read again.
    const RoomList rooms = test::jobRooms();
    ASSERT_NE(rooms[1].BTU, kitchenLoad);

    dialogs->answerNext(answer::No);
    menu(sheet(), "DuctBar");
    ASSERT_TRUE(duct()->isVisible());
    EXPECT_EQ(ductText("txtCurrentRoom"), "Kitchen");
    EXPECT_EQ(ductText("txtCoolingBTUH"), QString::number(qRound(num::toDouble(rooms[1].BTU))));
    EXPECT_EQ(ductText("txtRoomCFM"), airFlowAt400(rooms[1].BTU));
    EXPECT_NE(ductText("txtRoomCFM"), kitchenCFM);
    EXPECT_EQ(rooms[2].ROOMCFM, airFlowAt400(rooms[2].BTU)) << "the den";
    EXPECT_EQ(rooms[3].BTU, "1500") << "the hall keeps its typed load";
    EXPECT_EQ(rooms[3].ROOMCFM, "50");
    const float total = num::toSingle(rooms[1].ROOMCFM) + num::toSingle(rooms[2].ROOMCFM) + 50.0f;
    EXPECT_EQ(ductText("txtAirHandlerCFM"), num::singleText(total));
    EXPECT_FALSE(duct()->calculationDue()) << "nothing is left to size";

    // The same for the current room alone.
    dialogs->answerNext(answer::No);
    menu(duct(), "LoadBar");
    changeSummer("98");
    click(sheet(), "cmdThisRoomOnly");
    dialogs->answerNext(answer::No);
    menu(sheet(), "DuctBar");
    const RoomList cooler = test::jobRooms();
    ASSERT_NE(cooler[1].BTU, rooms[1].BTU);
    EXPECT_EQ(cooler[2].BTU, rooms[2].BTU) << "the den is not worked out again";
    EXPECT_EQ(ductText("txtCurrentRoom"), "Kitchen");
    EXPECT_EQ(ductText("txtRoomCFM"), airFlowAt400(cooler[1].BTU));
    EXPECT_EQ(ductText("txtAirHandlerCFM"),
              num::singleText(num::toSingle(cooler[1].ROOMCFM) + num::toSingle(cooler[2].ROOMCFM) + 50.0f));
}

// --- The operating-cost worksheets among the others -------------------------------------------

namespace {

class CostFlow : public DuctFlow {
protected:
    FormWindow *cool() const { return &app::windows().form(WindowName::CoolingCostWorksheet); }
    FormWindow *heat() const { return &app::windows().form(WindowName::HeatingCostWorksheet); }
    // What a cost worksheet shows: its boxes and labels by name, the notes too.
    static Texts shownOn(const QWidget *window)
    {
        Texts texts;
        for (const QLineEdit *box : window->findChildren<QLineEdit *>())
            texts[box->objectName()] = box->text();
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (!label->objectName().isEmpty() && !qobject_cast<const ImageButton *>(label))
                texts[label->objectName()] = label->text();
        return texts;
    }
    bool costSaveJobShown(FormWindow *window) const
    {
        return dynamic_cast<WorksheetShell *>(window)->savePair()->grey()->isVisible();
    }
    bool costCalculationDue(FormWindow *window) const
    {
        return dynamic_cast<WorksheetShell *>(window)->calculationDue();
    }
    // Job 1, "Okafor", a new job's cooling cost worked out with a heat gain typed, saved.
    void startCoolingJob()
    {
        click(mainMenu.get(), "Command3");
        type(customer(), "txtCustomername", QStringLiteral("Okafor"));
        click(customer(), "ImgGotoWorksheet");
        type(cool(), "txtHeatGain", QStringLiteral("24000"));
        click(cool(), "ImgCalc");
        click(cool(), "imgSave");
    }
    // Job 1, "Okafor", its heating cost worked out too with a heat loss typed, saved, on the cooling worksheet.
    void startCostJob()
    {
        startCoolingJob();
        menu(cool(), "HeatBar");
        type(heat(), "txtHeatLoss", QStringLiteral("34000"));
        click(heat(), "imgCalculate");
        dialogs->clear();
        click(heat(), "imgSave");
        ASSERT_EQ(boxes(), "Job 1 has been saved");
        menu(heat(), "CoolingBar");
        ASSERT_TRUE(cool()->isVisible());
        ASSERT_TRUE(costSaveJobShown(cool()));
    }
    // The job 1 without a calculated room, as a new job: no slot keeps totals, and Save Job on
    // the worksheet stores the cost worksheets' loads as 0.
    void expectNoTotalsKeptAndSavedWith(QWidget *worksheet, const char *saveJob)
    {
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
            const RoomRecord room = test::jobRooms()[slot];
            EXPECT_EQ(QStringList({room.GTHG, room.GTHL, room.GTTONS, room.GTHHEAT}).join('|').toStdString(), "|||")
                << "slot " << slot << " keeps the totals of a new job";
        }
        dialogs->clear();
        click(worksheet, saveJob);
        ASSERT_EQ(boxes(), "Job 1 has been saved");
        EXPECT_EQ(storedField(1, "COOLBTUH"), "0");
        EXPECT_EQ(storedField(1, "HEATBTUH"), "0");
    }
};

} // namespace

// The cooling cost of a new job opened from the main menu is saved, reopened as it was worked out,
// and the job moves on to the heating worksheet, whose work is saved on the way back.
TEST_F(CostFlow, ACoolingCostIsSavedReopenedAndTheJobMovesToTheHeatingWorksheet)
{
    click(mainMenu.get(), "Command3");
    ASSERT_TRUE(cool()->isVisible());
    EXPECT_FALSE(cool()->isEnabled()) << "the worksheet waits for a job";
    EXPECT_EQ(activeName(), "LCustInfo");
    type(customer(), "txtCustomername", QStringLiteral("Okafor"));
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(cool()->isEnabled());
    EXPECT_FALSE(customer()->isVisible());
    EXPECT_EQ(find<QLabel>(cool(), "lblCoolingCostTitle")->text(), "Estimated Seasonal Cooling Costs for Okafor");
    EXPECT_EQ(find<QLineEdit>(cool(), "txtSEER")->text(), "14");
    EXPECT_EQ(find<QLineEdit>(cool(), "txtHeatGain")->text(), "") << "no room is calculated";
    EXPECT_FALSE(find<QPlainTextEdit>(cool(), "txtNotes")->toPlainText().isEmpty());

    type(cool(), "txtHeatGain", QStringLiteral("24000"));
    ASSERT_TRUE(costCalculationDue(cool()));
    click(cool(), "ImgCalc");
    const Texts worked = shownOn(cool());
    ASSERT_TRUE(worked.value("lblAmount1").startsWith(QLatin1Char('$')));
    dialogs->clear();
    click(cool(), "imgSave");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(storedField(1, "COOLBTUH"), "24000");
    menu(cool(), "MainMenuBar");
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_FALSE(cool()->isLoaded());

    click(mainMenu.get(), "Command3");
    click(customer(), "cmdFindCustomer");
    type(customer(), "txtCustomername", QStringLiteral("Oka"));
    pickCell(find<QTableView>(customer(), "GridCustomer"), 0, 0);
    dialogs->clear();
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(cool()->isEnabled());
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(differences(worked, shownOn(cool())), "");
    EXPECT_TRUE(costSaveJobShown(cool())) << "the table shown is the one saved";

    // The heating worksheet: its values from the new job's defaults, the heat loss still to type.
    menu(cool(), "HeatBar");
    ASSERT_TRUE(heat()->isVisible());
    EXPECT_FALSE(cool()->isLoaded());
    EXPECT_EQ(CurrentWindow::name(), WindowName::HeatingCostWorksheet);
    EXPECT_EQ(find<QLabel>(heat(), "lblHeatingCostTitle")->text(), "Estimated Seasonal Heating Costs for Okafor");
    EXPECT_EQ(find<QLineEdit>(heat(), "txtDegreeDays")->text(), "5000");
    EXPECT_EQ(find<QLineEdit>(heat(), "txtHeatLoss")->text(), "");
    EXPECT_FALSE(costCalculationDue(heat()));
    type(heat(), "txtHeatLoss", QStringLiteral("34000"));
    ASSERT_TRUE(costCalculationDue(heat()));
    click(heat(), "imgCalculate");
    ASSERT_FALSE(costSaveJobShown(heat()));
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menu(heat(), "CoolingBar");
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    EXPECT_EQ(storedField(1, "HEATBTUH"), "34000");
    ASSERT_TRUE(cool()->isVisible());
    EXPECT_FALSE(heat()->isLoaded());
    EXPECT_EQ(differences(worked, shownOn(cool())), "");
}

// Save Job saves what is typed as Yes to the question would, calculated or not: on a saved job
// with nothing unsaved, a value typed and not calculated is written, not "no changes to save".
TEST_F(CostFlow, SaveJobWritesAValueTypedAndNotCalculated)
{
    startCostJob();
    const struct {
        const char *bar, *box, *typed, *field;
    } cases[] = {{"CoolingBar", "txtCoolingHours", "1100", "OPHOURS"}, {"HeatBar", "txtDegreeDays", "4700", "DEGREEDAYS"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        FormWindow *window = QLatin1String(c.bar) == QLatin1String("HeatBar") ? heat() : cool();
        if (!window->isVisible())
            menu(QLatin1String(c.bar) == QLatin1String("HeatBar") ? cool() : heat(), c.bar);
        ASSERT_TRUE(window->isVisible());
        ASSERT_TRUE(costSaveJobShown(window)) << "nothing unsaved";
        replace(window, c.box, QLatin1String(c.typed));
        dialogs->clear();
        click(window, "cmdSaveJob");
        EXPECT_EQ(boxes(), "Job 1 has been saved");
        EXPECT_EQ(storedField(1, c.field).toFloat(), QString(QLatin1String(c.typed)).toFloat());
        dialogs->clear();
        menu(window, "MainMenuBar");
        EXPECT_EQ(boxes(), "") << "nothing left to ask about";
        click(mainMenu.get(), "Command3");
        click(customer(), "cmdFindCustomer");
        type(customer(), "txtCustomername", QStringLiteral("Oka"));
        pickCell(find<QTableView>(customer(), "GridCustomer"), 0, 0);
        click(customer(), "ImgGotoWorksheet");
    }
}

// A cooling cost calculated is the job's change like a heating cost: declined on the way to
// another worksheet, it stays in the job unsaved, and the save from there writes it.
TEST_F(CostFlow, ACalculatedCoolingChangeDeclinedStaysInTheJobToSave)
{
    startCostJob();
    replace(cool(), "txtSEER", QStringLiteral("16"));
    click(cool(), "ImgCalc");
    dialogs->clear();
    dialogs->answerNext(answer::No);
    menu(cool(), "BidBar");
    EXPECT_EQ(boxes(), UnsavedQuestion);
    auto *bid = &app::windows().form(WindowName::BidWorksheet);
    ASSERT_TRUE(bid->isVisible());
    EXPECT_EQ(test::openJob().conditions.SEER.text(), "16");
    dialogs->clear();
    click(bid, "ImgSaveJob");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(storedField(1, "SEER"), "16");
    menu(bid, "CoolingBar");
    EXPECT_EQ(find<QLineEdit>(cool(), "txtSEER")->text(), "16");
    EXPECT_TRUE(costSaveJobShown(cool()));
}

// A job that cannot be saved yet is asked about without a Yes that must fail: the question says
// why and lets the user leave without saving (No) or stay to complete it (Cancel, the default):
// an address typed in the customer window without a name, and a new job started from the
// heating worksheet with no heat loss to save with.
TEST_F(CostFlow, AJobThatCannotBeSavedYetIsAskedAboutWithoutYes)
{
    const struct {
        const char *start; // the main menu's button
        const char *why;   // the question's reason
        WindowName left;   // the window left, or stayed in
    } cases[] = {
        {"Command1", "A Customer Name is required.", WindowName::CustomerJob},
        {"Command4", "Total Heat Loss for Building is empty.", WindowName::HeatingCostWorksheet},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        click(mainMenu.get(), c.start);
        FormWindow *window = &app::windows().form(c.left);
        if (c.left == WindowName::CustomerJob) {
            type(customer(), "txtAddress1", QStringLiteral("8 Elm Row"));
        } else {
            type(customer(), "txtCustomername", QStringLiteral("Okafor"));
            click(customer(), "ImgGotoWorksheet");
            ASSERT_TRUE(heat()->isEnabled());
            ASSERT_EQ(find<QLineEdit>(heat(), "txtHeatLoss")->text(), "");
        }
        for (const int chosen : {1, 0}) {
            SCOPED_TRACE(chosen);
            dialogs->clear();
            dialogs->answerNext(chosen);
            if (c.left == WindowName::CustomerJob)
                click(customer(), "cmdCancel");
            else
                menu(heat(), "MainMenuBar");
            ASSERT_EQ(dialogs->shown().size(), 1) << boxes();
            const ShownBox asked = dialogs->shown().first();
            EXPECT_EQ(asked.text, "You have unsaved data, which cannot be saved yet:\r" + QLatin1String(c.why)
                                      + "\rClick on NO to continue without saving.\r"
                                        "Click on CANCEL to stay in the job and complete it.");
            EXPECT_EQ(asked.title, "Save Data");
            EXPECT_EQ(asked.choices, (QStringList{"&No", "Cancel"}));
            EXPECT_EQ(asked.defaultChoice, 1) << "Enter stays";
            EXPECT_EQ(window->isVisible(), chosen == 1);
            EXPECT_EQ(mainMenu->isVisible(), chosen == 0);
        }
    }
    EXPECT_TRUE(storedJobs().isEmpty());
}

// A change typed in the customer window stays unsaved however often the user goes between the
// customer window and the worksheet: leaving asks, and Yes saves it.
TEST_F(CostFlow, ACustomerChangeStaysUnsavedWhenTheCustomerWindowComesUpAgain)
{
    startCoolingJob();
    menu(cool(), "MainMenuBar");
    click(mainMenu.get(), "Command3");
    click(customer(), "cmdFindCustomer");
    type(customer(), "txtCustomername", QStringLiteral("Oka"));
    pickCell(find<QTableView>(customer(), "GridCustomer"), 0, 0);
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(cool()->isEnabled());
    ASSERT_TRUE(costSaveJobShown(cool()));

    click(cool(), "cmdCustomerInfo");
    replace(customer(), "txtAddress1", QStringLiteral("9 Quay Street"));
    click(customer(), "ImgGotoWorksheet");
    EXPECT_FALSE(costSaveJobShown(cool())) << "the address is to save";
    click(cool(), "cmdCustomerInfo");
    ASSERT_TRUE(customer()->isVisible());
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(cool()->isEnabled());
    EXPECT_FALSE(costSaveJobShown(cool())) << "the address is still to save";

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menu(cool(), "MainMenuBar");
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    EXPECT_EQ(storedField(1, "Address1"), "9 Quay Street");
}

// Save Job writes the whole job, and every worksheet shows the job's one unsaved state: a change
// made on one worksheet or in the customer window leaves each waiting, a save from any of them
// shows each done, and a stored job opened shows each done.
TEST_F(CostFlow, EveryWorksheetsSaveJobShowsTheJobsOneUnsavedState)
{
    const auto waiting = [](FormWindow *window) {
        return dynamic_cast<WorksheetShell *>(window)->savePair()->isPending();
    };
    const auto roomWorksheetsWaiting = [&] { return QList<bool>{waiting(sheet()), waiting(duct())}; };
    startKitchenAndDen(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnNormal");
    ASSERT_EQ(roomWorksheetsWaiting(), (QList<bool>{true, true})) << "the rooms calculated";

    // Declined on the way, the change goes along; saved from the duct worksheet, it is done on both.
    dialogs->clear();
    dialogs->answerNext(answer::No);
    menu(sheet(), "DuctBar");
    ASSERT_TRUE(duct()->isVisible()) << boxes();
    EXPECT_EQ(roomWorksheetsWaiting(), (QList<bool>{true, true}));
    dialogs->clear();
    click(duct(), "imgSaveDuct");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(roomWorksheetsWaiting(), (QList<bool>{false, false}));

    // The customer's address typed while the duct worksheet is open: every worksheet waits.
    click(duct(), "cmdCustomerInfo");
    replace(customer(), "txtAddress1", QStringLiteral("9 Quay Street"));
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(duct()->isEnabled());
    EXPECT_EQ(roomWorksheetsWaiting(), (QList<bool>{true, true}));

    // Saved on the heating worksheet: every worksheet done, the heating one opened with nothing new.
    dialogs->clear();
    dialogs->answerNext(answer::No);
    menu(duct(), "HeatingBar");
    ASSERT_TRUE(heat()->isVisible()) << boxes();
    EXPECT_TRUE(waiting(heat())) << "the address is still to save";
    dialogs->clear();
    click(heat(), "imgSave");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_FALSE(waiting(heat()));
    EXPECT_EQ(roomWorksheetsWaiting(), (QList<bool>{false, false}));
    EXPECT_EQ(storedField(1, "Address1"), "9 Quay Street");

    // Each worksheet the stored job is taken to, and the job opened again, shows nothing to save.
    for (const char *entry : {"CoolingBar", "PaybackBar", "BidBar", "LoadBar"}) {
        SCOPED_TRACE(entry);
        FormWindow *current = &app::windows().form(CurrentWindow::name().value());
        dialogs->clear();
        menu(current, entry);
        EXPECT_EQ(boxes(), "") << "nothing unsaved, nothing asked";
        FormWindow *shown = &app::windows().form(CurrentWindow::name().value());
        ASSERT_NE(shown, current);
        ASSERT_TRUE(shown->isVisible());
        EXPECT_FALSE(waiting(shown));
    }
    menu(sheet(), "MainMenuBar");
    reopen(QStringLiteral("Marl"));
    EXPECT_EQ(roomWorksheetsWaiting(), (QList<bool>{false, false}));
}

// Values typed on a cost worksheet of a new job are the job's, calculated or not: a trip through
// the customer window shows them again, never the new job's defaults, and leaving the job asks
// about them.
TEST_F(CostFlow, ValuesTypedOnACostWorksheetOfANewJobOutliveTheCustomerWindow)
{
    struct Case {
        const char *command, *calculate;
        WindowName worksheet;
        std::vector<std::pair<const char *, const char *>> typed;
        const char *unsavable = nullptr; // why the job cannot be saved yet: the question has no Yes
    };
    const Case cases[] = {
        {"Command3", "ImgCalc", WindowName::CoolingCostWorksheet, {{"txtSEER", "16"}, {"txtHeatGain", "24000"}}},
        {"Command4", "imgCalculate", WindowName::HeatingCostWorksheet, {{"txtDegreeDays", "6200"}, {"txtHeatLoss", "34000"}}},
        {"Command3", nullptr, WindowName::CoolingCostWorksheet, {{"txtKWHCost", "0.12"}, {"txtHeatGain", "18000"}}},
        {"Command4", nullptr, WindowName::HeatingCostWorksheet, {{"txtNaturalGasCost", "0.9"}},
         "Total Heat Loss for Building is empty."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        click(mainMenu.get(), c.command);
        type(customer(), "txtCustomername", QStringLiteral("Okafor"));
        click(customer(), "ImgGotoWorksheet");
        FormWindow *worksheet = &app::windows().form(c.worksheet);
        ASSERT_TRUE(worksheet->isEnabled());
        for (const auto &[box, text] : c.typed)
            replace(worksheet, box, QLatin1String(text));
        if (c.calculate) {
            click(worksheet, c.calculate);
            ASSERT_FALSE(costCalculationDue(worksheet));
        }

        dialogs->clear();
        click(worksheet, "cmdCustomerInfo");
        ASSERT_TRUE(customer()->isVisible());
        click(customer(), "ImgGotoWorksheet");
        ASSERT_TRUE(worksheet->isEnabled());
        EXPECT_EQ(boxes(), "");
        for (const auto &[box, text] : c.typed)
            EXPECT_EQ(find<QLineEdit>(worksheet, box)->text().toStdString(), text) << box;
        EXPECT_FALSE(costSaveJobShown(worksheet)) << "the typed values are still to save";

        dialogs->clear();
        dialogs->answerNext(c.unsavable ? 0 : answer::No);
        menu(worksheet, "MainMenuBar");
        EXPECT_EQ(boxes(), c.unsavable ? "You have unsaved data, which cannot be saved yet:\r" + std::string(c.unsavable)
                                             + "\rClick on NO to continue without saving.\r"
                                               "Click on CANCEL to stay in the job and complete it."
                                       : UnsavedQuestion);
        ASSERT_TRUE(mainMenu->isVisible());
    }
}

// A cost worksheet waiting for a job shows none: its heading lies above the customer window and
// its costs beside it, so whatever the window showed of the job before would be read as the job
// now started. Another job in the customer window's place (New) or the window loaded again
// for the next job shows what it showed when first loaded.
TEST_F(CostFlow, ACostWorksheetWaitingForAJobShowsNothingOfTheJobBefore)
{
    enum class Way { New, LoadedAgain };
    const struct {
        const char *command, *calculate, *load;
        WindowName worksheet;
    } cases[] = {
        {"Command4", "imgCalculate", "txtHeatLoss", WindowName::HeatingCostWorksheet},
        {"Command3", "ImgCalc", "txtHeatGain", WindowName::CoolingCostWorksheet},
    };
    for (const auto &c : cases) {
        for (const Way way : {Way::New, Way::LoadedAgain}) {
            SCOPED_TRACE(testing::Message() << c.command << ' ' << static_cast<int>(way));
            click(mainMenu.get(), c.command);
            FormWindow *worksheet = &app::windows().form(c.worksheet);
            const Texts waiting = shownOn(worksheet);
            type(customer(), "txtCustomername", QStringLiteral("Okafor"));
            click(customer(), "ImgGotoWorksheet");
            ASSERT_TRUE(worksheet->isEnabled());
            replace(worksheet, c.load, QStringLiteral("34000"));
            click(worksheet, c.calculate);
            ASSERT_FALSE(costCalculationDue(worksheet));
            click(worksheet, "imgSave");
            dialogs->clear();
            click(worksheet, "cmdCustomerInfo");
            ASSERT_TRUE(customer()->isVisible()) << boxes();
            ASSERT_NE(differences(waiting, shownOn(worksheet)), "") << "the job's costs behind its customer";

            switch (way) {
            case Way::New: click(customer(), "cmdNewJob"); break;
            case Way::LoadedAgain:
                click(customer(), "cmdCancel");
                ASSERT_TRUE(mainMenu->isVisible());
                click(mainMenu.get(), c.command);
                break;
            }
            EXPECT_EQ(boxes(), "");
            ASSERT_TRUE(customer()->isVisible());
            EXPECT_TRUE(worksheet->isVisible());
            EXPECT_EQ(differences(waiting, shownOn(worksheet)), "");

            dialogs->clear();
            click(customer(), "cmdCancel");
            ASSERT_TRUE(mainMenu->isVisible()) << boxes();
        }
    }
}

// The load and duct worksheets are made when first shown. A stored job opened first on the
// cooling worksheet after a fresh start stays the job it is on its way through them: back on the
// cooling worksheet it shows what was saved, never a new job's defaults.
TEST_F(CostFlow, AStoredJobKeepsItsValuesThroughRoomWorksheetsFirstShownForIt)
{
    click(mainMenu.get(), "Command3");
    type(customer(), "txtCustomername", QStringLiteral("Lindqvist"));
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(cool()->isEnabled());
    replace(cool(), "txtSEER", QStringLiteral("16"));
    type(cool(), "txtHeatGain", QStringLiteral("24000"));
    click(cool(), "ImgCalc");
    dialogs->clear();
    click(cool(), "imgSave");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    const Texts saved = shownOn(cool());

    restartProgram();
    settle();
    click(mainMenu.get(), "Command3");
    click(customer(), "cmdFindCustomer");
    type(customer(), "txtCustomername", QStringLiteral("Lind"));
    pickCell(find<QTableView>(customer(), "GridCustomer"), 0, 0);
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(cool()->isEnabled());
    ASSERT_EQ(differences(saved, shownOn(cool())), "");
    EXPECT_EQ(app::windows().made(WindowName::LoadWorksheet), nullptr);
    EXPECT_EQ(app::windows().made(WindowName::DuctWorksheet), nullptr);

    dialogs->clear();
    menu(cool(), "LoadBar");
    ASSERT_TRUE(sheet()->isVisible());
    EXPECT_EQ(find<QLabel>(sheet(), "lbLloadCalcTitle")->text(), "Load Calculation Worksheet for Lindqvist");
    menu(sheet(), "DuctBar");
    ASSERT_TRUE(duct()->isVisible());
    menu(duct(), "CoolingBar");
    ASSERT_TRUE(cool()->isVisible());
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(differences(saved, shownOn(cool())), "");
    EXPECT_TRUE(costSaveJobShown(cool())) << "nothing of the job changed on the way";
}

// A room worksheet first made after the customer window's construction quality was chosen
// sizes with that quality: the load worksheet, first shown for a job opened on the cooling
// worksheet, reads the CFM per ton of the design data's column for "Best".
TEST_F(CostFlow, ALoadWorksheetFirstShownAfterTheQualityWasChosenSizesWithIt)
{
    Database::open(folder.designDatabase()).execute(QStringLiteral("UPDATE DEFCONDITIONS SET B = '300' WHERE ID = 11"));
    click(mainMenu.get(), "Command3");
    type(customer(), "txtCustomername", QStringLiteral("Okafor"));
    click(customer(), "optnBest");
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(cool()->isEnabled());
    ASSERT_EQ(app::windows().made(WindowName::LoadWorksheet), nullptr);

    dialogs->answerNext(0); // No: without a heat gain the new job cannot be saved yet
    menu(cool(), "LoadBar");
    ASSERT_TRUE(sheet()->isVisible());
    enterRoom(kitchen());
    const RoomRecord room = test::jobRooms()[1];
    EXPECT_EQ(room.ROOMCFM, QString::number(std::nearbyint(300.0f * num::toSingle(room.BTU) / 12000.0f)));
}

// The quality chosen for a new job stays chosen while the customer window comes and goes, and
// every room is sized with it: after the window was shown again from the worksheet, and after a
// job dropped by the customer window's close box a new one starts at Normal once more.
TEST_F(CostFlow, TheQualityChosenStaysThroughTheCustomerWindowAndSizesEveryRoom)
{
    Database::open(folder.designDatabase()).execute(QStringLiteral("UPDATE DEFCONDITIONS SET B = '300' WHERE ID = 11"));
    const auto cfmOf = [](const RoomRecord &room) {
        return QString::number(std::nearbyint(300.0f * num::toSingle(room.BTU) / 12000.0f));
    };
    startNewJob(QStringLiteral("Okafor"), QStringLiteral("2 Elm Road"), "optnBest");
    enterRoom(kitchen());
    EXPECT_EQ(test::jobRooms()[1].ROOMCFM, cfmOf(test::jobRooms()[1]));

    click(sheet(), "cmdCustomerInfo");
    ASSERT_TRUE(customer()->isVisible());
    EXPECT_TRUE(find<QRadioButton>(customer(), "optnBest")->isChecked());
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(sheet()->isVisible());
    click(sheet(), "cmdNextRoom");
    enterRoom(den());
    EXPECT_EQ(test::jobRooms()[2].ROOMCFM, cfmOf(test::jobRooms()[2]));

    dialogs->answerNext(answer::No);
    click(sheet(), "cmdCustomerInfo");
    dialogs->answerNext(answer::No);
    ASSERT_TRUE(customer()->close());
    settle();
    ASSERT_TRUE(mainMenu->isVisible());
    mainMenu->activateWindow();
    settle();
    openLoadCalculation();
    EXPECT_TRUE(find<QRadioButton>(customer(), "optnNormal")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(customer(), "optnBest")->isChecked());
}

// A cost report printed from its own worksheet reads the boxes as they stand, typed and not saved.
TEST_F(CostFlow, ACostReportPrintsTheBoxesOfItsWorksheetAsTheyStand)
{
    RecordingPrintService printers;
    appState().Printers = &printers;
    const auto printFrom = [this](FormWindow *sheet, const char *box) {
        click(sheet, "cmdPrint");
        FormWindow *forJob = app::windows().loaded(WindowName::OpenJobPrint);
        ASSERT_NE(forJob, nullptr);
        click(forJob, box);
        click(forJob, "imgPrint");
        click(forJob, "Command1");
    };
    click(mainMenu.get(), "Command3");
    type(customer(), "txtCustomername", QStringLiteral("Okafor"));
    click(customer(), "ImgGotoWorksheet");
    type(cool(), "txtHeatGain", QStringLiteral("24000"));
    click(cool(), "ImgCalc");
    replaceKeys(find<QLineEdit>(cool(), "txtHeatGain"), QStringLiteral("25000"));
    printFrom(cool(), "Check8");
    ASSERT_EQ(printers.documents.size(), 1) << boxes();
    EXPECT_TRUE(printers.firstPageTexts(0).contains(QStringLiteral(" 25000 ")));

    dialogs->answerNext(answer::No);
    menu(cool(), "HeatBar");
    ASSERT_TRUE(heat()->isVisible());
    type(heat(), "txtHeatLoss", QStringLiteral("34000"));
    click(heat(), "imgCalculate");
    replaceKeys(find<QLineEdit>(heat(), "txtHeatLoss"), QStringLiteral("35000"));
    printFrom(heat(), "Check9");
    ASSERT_EQ(printers.documents.size(), 2) << boxes();
    EXPECT_TRUE(printers.firstPageTexts(1).contains(QStringLiteral(" 35000 ")));
    appState().Printers = nullptr;
}

// The costs are divided by the SEER: a SEER of 0, or a box emptied by the mouse with Calculate
// still offered, is refused as the heating worksheet refuses an efficiency of 0, the box named and
// given the keyboard. A cost of many digits is read whole, its dollar sign too.
TEST_F(CostFlow, ASeerOfZeroIsRefusedAndALargeCostIsShownWhole)
{
    click(mainMenu.get(), "Command3");
    type(customer(), "txtCustomername", QStringLiteral("Okafor"));
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(cool()->isEnabled());
    for (const auto &[box, text] : {std::pair{"txtHeatGain", "24000"}, std::pair{"txtKWHCost", "0.10"},
                                    std::pair{"txtCoolingHours", "1000"}, std::pair{"txtSEER", "10"}})
        replace(cool(), box, QLatin1String(text));
    click(cool(), "ImgCalc");
    const Texts worked = shownOn(cool());
    ASSERT_EQ(worked.value("lblAmount6"), "$240.00");

    auto *seer = find<QLineEdit>(cool(), "txtSEER");
    const QString refused = QStringLiteral("S.E.E.R. for Cooling System cannot be 0.\r"
                                           "The costs have not been calculated.");
    auto *heatGain = find<QLineEdit>(cool(), "txtHeatGain");
    replace(cool(), "txtSEER", QStringLiteral("0"));
    ASSERT_TRUE(costCalculationDue(cool()));
    heatGain->setFocus();
    dialogs->clear();
    click(cool(), "ImgCalc");
    EXPECT_EQ(boxes(), refused.toStdString());
    EXPECT_EQ(dialogs->shown().back().title, "Calculate");
    EXPECT_EQ(cool()->focusWidget(), seer) << "the box has the keyboard";
    EXPECT_EQ(find<QLabel>(cool(), "lblAmount6")->text(), "$240.00") << "nothing calculated";

    // Emptied as the box's own Delete does, without a key.
    seer->selectAll();
    seer->del();
    heatGain->setFocus();
    settle();
    ASSERT_TRUE(costCalculationDue(cool()));
    dialogs->clear();
    click(cool(), "ImgCalc");
    EXPECT_EQ(boxes(), refused.toStdString());
    EXPECT_EQ(cool()->focusWidget(), seer) << "the box has the keyboard";
    EXPECT_EQ(find<QLabel>(cool(), "lblAmount6")->text(), "$240.00");

    // A thousandth of a SEER makes costs in the millions: each is read whole.
    replace(cool(), "txtSEER", QStringLiteral("0.001"));
    dialogs->clear();
    click(cool(), "ImgCalc");
    EXPECT_EQ(boxes(), "");
    for (int row = 1; row <= 11; ++row) {
        const auto *cost = find<QLabel>(cool(), QStringLiteral("lblAmount%1").arg(row).toLatin1().constData());
        EXPECT_TRUE(cost->text().startsWith(QStringLiteral("$2,")) || cost->text().startsWith(QStringLiteral("$1,")))
            << row << ": " << cost->text().toStdString();
        EXPECT_TRUE(fitsWhole(cost, cost->text()))
            << row << ": " << textWidth(cost, cost->text()) << " px in " << textRoom(cost);
    }
    EXPECT_EQ(find<QLabel>(cool(), "lblAmount6")->text(), "$2,399,999.92") << "0.001 held in single precision";
}

// The load calculation changes after the cooling cost was saved: the cooling worksheet asks
// whether to take the new total, and takes it on Yes.
TEST_F(CostFlow, ACoolingCostSavedBeforeTheLoadChangedAsksForTheNewTotal)
{
    startKitchenAndDen(QStringLiteral("Haddad"), QStringLiteral("9 Mill Road"), "optnNormal");
    click(sheet(), "imgSave");
    // The job total as whole BTUH; room records keep it with thousands separators.
    const auto wholeTotal = [] {
        return QString::number(qRound(QString(test::jobRooms()[1].GTHG).remove(',').toDouble()));
    };
    const QString firstTotal = wholeTotal();
    ASSERT_NE(firstTotal, "0");

    // Nothing saved yet for the cooling cost: the load total without a question.
    dialogs->clear();
    menu(sheet(), "CoolingBar");
    ASSERT_TRUE(cool()->isVisible());
    EXPECT_EQ(boxes(), "");
    const QString gain = find<QLineEdit>(cool(), "txtHeatGain")->text();
    EXPECT_EQ(gain, firstTotal);
    click(cool(), "ImgCalc");
    click(cool(), "imgSave");
    menu(cool(), "LoadBar");
    ASSERT_TRUE(sheet()->isVisible());

    click(sheet(), "cmdNextRoom");
    replace(sheet(), "txtRoomWidth", QStringLiteral("15"));
    click(sheet(), "ImgCalc");
    click(sheet(), "imgSave");
    const QString newTotal = wholeTotal();
    ASSERT_NE(newTotal, gain);

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menu(sheet(), "CoolingBar");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown().front().title, "Total Heat Gain");
    EXPECT_EQ(find<QLineEdit>(cool(), "txtHeatGain")->text(), newTotal);
    EXPECT_TRUE(find<QLabel>(cool(), "lblAmount1")->text().startsWith(QLatin1Char('$')));
}

// Deleting rooms takes their loads out of every total the job keeps: deleting the last of two
// leaves the first room's totals; deleting the only room leaves a job without loads, which shows,
// saves and costs as a new job without rooms does.
TEST_F(CostFlow, DeletedRoomsLeaveOnlyTheTotalsOfTheRoomsLeft)
{
    static const char *const totalLabels[] = {"lblTotalGain", "lblTotalLoss", "LblTotalTons", "lblTotalHydronic"};
    const auto totals = [this] {
        QStringList shown;
        for (const char *name : totalLabels)
            shown << find<QLabel>(sheet(), name)->text();
        return shown;
    };
    startNewJob(QStringLiteral("Ferreira"), QStringLiteral("2 Quay Street"), "optnNormal");
    enterRoom(kitchen());
    const QStringList kitchenTotals = totals();
    click(sheet(), "cmdNextRoom");
    enterRoom(den());
    ASSERT_NE(totals(), kitchenTotals);

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click(sheet(), "cmdDeleteRoom");
    EXPECT_EQ(boxes(), "Delete the room Den?");
    EXPECT_EQ(totals(), kitchenTotals);
    EXPECT_EQ(test::jobRooms()[1].GTHG, kitchenTotals[0]);

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click(sheet(), "cmdDeleteRoom");
    EXPECT_EQ(boxes(), "Delete the room Kitchen?");
    EXPECT_EQ(find<QLineEdit>(sheet(), "txtRoomName")->text(), "");
    EXPECT_EQ(totals().join('|').toStdString(), "|||");
    expectNoTotalsKeptAndSavedWith(sheet(), "imgSave");

    dialogs->clear();
    menu(sheet(), "CoolingBar");
    ASSERT_TRUE(cool()->isVisible());
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(find<QLineEdit>(cool(), "txtHeatGain")->text(), "") << "no room is calculated";
    menu(cool(), "HeatBar");
    ASSERT_TRUE(heat()->isVisible());
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(find<QLineEdit>(heat(), "txtHeatLoss")->text(), "");
}

// The same on the duct worksheet: its Delete Room of the only room leaves the job no totals to save.
TEST_F(CostFlow, DeletingTheOnlyRoomOnTheDuctWorksheetLeavesNoTotals)
{
    startNewJob(QStringLiteral("Ferreira"), QStringLiteral("2 Quay Street"), "optnNormal");
    enterRoom(kitchen());
    click(sheet(), "imgSave");
    ASSERT_NE(storedField(1, "COOLBTUH"), "0");
    dialogs->clear();
    menu(sheet(), "DuctBar");
    ASSERT_TRUE(duct()->isVisible());
    ASSERT_EQ(boxes(), "");
    ASSERT_EQ(ductText("txtCurrentRoom"), "Kitchen");

    dialogs->answerNext(answer::Yes);
    click(duct(), "cmdDeleteRoom");
    EXPECT_EQ(boxes(), "Delete the room Kitchen?");
    EXPECT_EQ(ductText("txtCurrentRoom"), "");
    expectNoTotalsKeptAndSavedWith(duct(), "imgSaveDuct");

    menu(duct(), "LoadBar");
    ASSERT_TRUE(sheet()->isVisible());
    for (const char *name : {"lblTotalGain", "lblTotalLoss", "LblTotalTons", "lblTotalHydronic"})
        EXPECT_EQ(find<QLabel>(sheet(), name)->text().toStdString(), "") << name;
}

// A stored job opened before leaves none of its loads to the next new job: the new job's save
// takes its own totals, and its cost worksheets ask nothing about another house's figures.
TEST_F(CostFlow, ANewJobAfterAStoredJobSavesItsOwnTotals)
{
    startKitchenAndDen(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnNormal");
    click(sheet(), "imgSave");
    const QString storedGain = storedField(1, "COOLBTUH");
    const QString storedLoss = storedField(1, "HEATBTUH");
    ASSERT_EQ(storedGain, find<QLabel>(sheet(), "lblTotalGain")->text()) << "the house's own total";
    menu(sheet(), "MainMenuBar");

    reopen(QStringLiteral("Marl"));
    menu(sheet(), "MainMenuBar");
    startNewJob(QStringLiteral("Brennan"), QStringLiteral("3 Mill Road"), "optnNormal");
    enterRoom(den());
    const QString gain = find<QLabel>(sheet(), "lblTotalGain")->text();
    const QString loss = find<QLabel>(sheet(), "lblTotalLoss")->text();
    ASSERT_NE(gain, storedGain);
    dialogs->clear();
    click(sheet(), "imgSave");
    ASSERT_EQ(boxes(), "Job 2 has been saved");
    EXPECT_EQ(storedField(2, "COOLBTUH"), gain);
    EXPECT_EQ(storedField(2, "HEATBTUH"), loss);
    EXPECT_EQ(storedField(1, "COOLBTUH"), storedGain) << "the first job keeps its own";
    EXPECT_EQ(storedField(1, "HEATBTUH"), storedLoss);

    // Its cost worksheets show its own totals without a question.
    dialogs->clear();
    menu(sheet(), "CoolingBar");
    ASSERT_TRUE(cool()->isVisible());
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(find<QLineEdit>(cool(), "txtHeatGain")->text(), QString(gain).remove(','));
    menu(cool(), "HeatBar");
    ASSERT_TRUE(heat()->isVisible());
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(find<QLineEdit>(heat(), "txtHeatLoss")->text(), QString(loss).remove(','));
}

// The load changed after both costs were saved: Yes to the question puts the new total into the
// cost worksheet on the job's behalf, which is a change like a typed one: Save Job turns yellow
// and leaving the worksheet asks before the new total is lost.
TEST_F(CostFlow, ANewTotalTakenOnTheQuestionIsAChangeToSave)
{
    struct CostSheet {
        const char *menuEntry, *name, *box, *field, *calculate, *title;
    };
    const CostSheet sheets[] = {
        {"CoolingBar", "LCool", "txtHeatGain", "COOLBTUH", "ImgCalc", "Total Heat Gain"},
        {"HeatingBar", "LHeat", "txtHeatLoss", "HEATBTUH", "imgCalculate", "Total Heat Loss"},
    };
    startKitchenAndDen(QStringLiteral("Haddad"), QStringLiteral("9 Mill Road"), "optnNormal");
    click(sheet(), "imgSave");
    for (const CostSheet &each : sheets) {
        menu(sheet(), each.menuEntry);
        FormWindow *window = &app::windows().form(windowNamed(QLatin1String(each.name)));
        ASSERT_TRUE(window->isVisible()) << each.name;
        click(window, each.calculate);
        click(window, "imgSave");
        menu(window, "LoadBar");
        ASSERT_TRUE(sheet()->isVisible());
    }
    click(sheet(), "cmdNextRoom");
    replace(sheet(), "txtRoomWidth", QStringLiteral("15"));
    click(sheet(), "ImgCalc");
    click(sheet(), "imgSave");
    const QString newTotals[] = {find<QLabel>(sheet(), "lblTotalGain")->text().remove(','),
                                 find<QLabel>(sheet(), "lblTotalLoss")->text().remove(',')};
    menu(sheet(), "MainMenuBar");

    reopen(QStringLiteral("Hadd"));
    for (int index = 0; index < 2; ++index) {
        const CostSheet &each = sheets[index];
        ASSERT_NE(storedField(1, each.field), newTotals[index]) << each.field;
        dialogs->clear();
        dialogs->answerNext(answer::Yes);
        menu(sheet(), each.menuEntry);
        FormWindow *window = &app::windows().form(windowNamed(QLatin1String(each.name)));
        ASSERT_EQ(dialogs->shown().size(), 1) << boxes();
        EXPECT_EQ(dialogs->shown().front().title, each.title);
        EXPECT_EQ(find<QLineEdit>(window, each.box)->text(), newTotals[index]);
        EXPECT_FALSE(costSaveJobShown(window)) << each.name << ": the new total is not saved yet";

        dialogs->clear();
        dialogs->answerNext(answer::Yes);
        menu(window, "LoadBar");
        EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved") << each.name;
        EXPECT_EQ(storedField(1, each.field), newTotals[index]);
        ASSERT_TRUE(sheet()->isVisible());
    }
}

namespace {

// Message boxes shown as the program shows them, real and modal, each answered Yes once the
// window system's late activation of the window the user clicked before has arrived.
class RealBoxesWithLateActivation : public DialogLayer {
public:
    explicit RealBoxesWithLateActivation(QWidget *clicked) : m_clicked(clicked) {}
    int show(const QString &text, const QString &title, Buttons buttons, Icon) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setText(text);
        box.setWindowTitle(title);
        box.setStandardButtons(buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
        QTimer::singleShot(0, &box, [this, &box] {
            m_clicked->activateWindow();
            QApplication::processEvents();
            const QWidget *active = QApplication::activeWindow();
            inFront << (active ? active->windowTitle() : QStringLiteral("<none>"));
            box.done(box.standardButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
        });
        return box.exec() == QMessageBox::Yes ? answer::Yes : answer::OK;
    }
    int choose(const QString &, const QString &, const QStringList &, Icon, int) override { return 0; }
    QStringList inFront; // the active window while each box was open

private:
    QWidget *m_clicked;
};

} // namespace

// A question over the worksheet opening from a menu entry: the click on the entry gave the load
// worksheet the keyboard, and the window system's activation of it arrives while the question is
// open. The question stays in front, and the heating worksheet opens as the current one.
TEST_F(CostFlow, TheQuestionOnOpeningStaysInFrontOfTheWorksheetLeft)
{
    startKitchenAndDen(QStringLiteral("Haddad"), QStringLiteral("9 Mill Road"), "optnNormal");
    click(sheet(), "imgSave");
    menu(sheet(), "HeatingBar");
    click(heat(), "imgCalculate");
    click(heat(), "imgSave");
    menu(heat(), "LoadBar");
    replace(sheet(), "txtRoomWidth", QStringLiteral("15"));
    click(sheet(), "ImgCalc");
    click(sheet(), "imgSave");

    RealBoxesWithLateActivation boxes(sheet());
    appState().Dialogs = &boxes;
    menu(sheet(), "HeatingBar");
    appState().Dialogs = dialogs.get();
    EXPECT_EQ(boxes.inFront, QStringList{QStringLiteral("Total Heat Loss")});
    ASSERT_TRUE(heat()->isVisible());
    EXPECT_FALSE(sheet()->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::HeatingCostWorksheet);
    EXPECT_EQ(find<QLineEdit>(heat(), "txtHeatLoss")->text(), find<QLabel>(sheet(), "lblTotalLoss")->text().remove(','));
}

// Apply New CFM gives every room the installed system's air flow, on which the rooms' duct gains
// depend. The job saved after it is reopened after a restart with the totals it was saved with,
// and neither cost worksheet asks about a discrepancy: nothing was changed.
TEST_F(CostFlow, AJobSavedAfterApplyNewCfmReopensWithTheTotalsItWasSavedWith)
{
    startKitchenAndDen(QStringLiteral("Okafor"), QStringLiteral("3 Mill Road"), "optnNormal");
    click(sheet(), "imgSave");
    const QString loadTotals[] = {find<QLabel>(sheet(), "lblTotalGain")->text(),
                                  find<QLabel>(sheet(), "lblTotalLoss")->text()};
    menu(sheet(), "DuctBar");
    ASSERT_TRUE(duct()->isVisible());
    click(duct(), "CmdShowAdjustWindow");
    type(duct(), "txtUserSystemBTUH", QStringLiteral("36000"));
    click(duct(), "imgCalculate");
    dialogs->clear();
    click(duct(), "CmdApplyAdjust");
    ASSERT_EQ(boxes(), "All rooms have been recalculated to reflect your changes.");
    dialogs->clear();
    click(duct(), "imgSaveDuct");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    const QString savedTotals[] = {storedField(1, "COOLBTUH"), storedField(1, "HEATBTUH")};
    EXPECT_NE(savedTotals[0], loadTotals[0]) << "a larger air flow gains more in the ducts";
    EXPECT_NE(savedTotals[1], loadTotals[1]);

    restartProgram();
    reopen(QStringLiteral("Oka"));
    EXPECT_EQ(find<QLabel>(sheet(), "lblTotalGain")->text(), savedTotals[0]);
    EXPECT_EQ(find<QLabel>(sheet(), "lblTotalLoss")->text(), savedTotals[1]);
    EXPECT_TRUE(saveJobShown()) << "nothing to save";
    dialogs->clear();
    menu(sheet(), "CoolingBar");
    ASSERT_TRUE(cool()->isVisible());
    menu(cool(), "HeatBar");
    ASSERT_TRUE(heat()->isVisible());
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(find<QLineEdit>(heat(), "txtHeatLoss")->text(), savedTotals[1]);

    // The rooms keep the adjusted CFM per ton, and the duct worksheet still calls it adjusted:
    // the one Setup specified for the job is 400.
    menu(heat(), "DuctBar");
    ASSERT_TRUE(duct()->isVisible());
    EXPECT_NE(find<QLineEdit>(duct(), "txtDefaultCFM")->text(), "400");
    EXPECT_TRUE(find<QLabel>(duct(), "lblDefaultAirHandlerCFM")->text().startsWith("Adjusted CFM ..."));
}

// The cover sheet of a job printed from its worksheet and again from the main menu's job list:
// the same customer block, from the customer window and from the saved record.
TEST_F(ProgramFlow, TheCoverSheetShowsTheSameCustomerFromTheWorksheetAndFromTheJobList)
{
    RecordingPrintService printers;
    appState().Printers = &printers;
    // The box's short caption: the user clicks on it, at the box's left.
    const auto tickCoverSheet = [this](QWidget *dialog) {
        auto *box = find<QCheckBox>(dialog, "Check11");
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        settle();
    };
    startKitchenAndDen(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnBest");
    click(sheet(), "imgSave");
    click(sheet(), "cmdPrint");
    FormWindow *forJob = app::windows().loaded(WindowName::OpenJobPrint);
    ASSERT_NE(forJob, nullptr);
    tickCoverSheet(forJob);
    click(forJob, "imgPrint");
    click(forJob, "Command1");
    menu(sheet(), "MainMenuBar");
    click(mainMenu.get(), "Command7");
    FormWindow *withList = app::windows().loaded(WindowName::JobListPrint);
    ASSERT_NE(withList, nullptr);
    pickCell(find<QTableView>(withList, "GridJobs"), 0, 1);
    tickCoverSheet(withList);
    click(withList, "imgPrint");
    click(withList, "Command1");
    ASSERT_EQ(printers.documents.size(), 2) << boxes();
    for (const char *text : {"PROPOSAL FOR:", "Marlow", "14 Birch Lane"})
        EXPECT_TRUE(printers.firstPageTexts(0).contains(QLatin1StringView(text))) << text;
    EXPECT_EQ(printers.firstPageTexts(1), printers.firstPageTexts(0));
    appState().Printers = nullptr;
}

// --- The payback and bid worksheets among the others ---------------------------------------------

namespace {

const QString FactoryBidNote = QStringLiteral(
    "Thank you for the opportunity to quote this work. This proposal covers the equipment and work described below.");

class PageFlow : public DuctFlow {
protected:
    worksheets::PaybackWorksheet *payback() const
    {
        return qobject_cast<worksheets::PaybackWorksheet *>(&app::windows().form(WindowName::PaybackWorksheet));
    }
    worksheets::BidWorksheet *bid() const
    {
        return qobject_cast<worksheets::BidWorksheet *>(&app::windows().form(WindowName::BidWorksheet));
    }
    QString shownText(QWidget *window, const char *name) const
    {
        if (auto *box = window->findChild<QLineEdit *>(QLatin1String(name)))
            return box->text();
        if (auto *area = window->findChild<QPlainTextEdit *>(QLatin1String(name)))
            return area->toPlainText();
        return find<QLabel>(window, name)->text();
    }
    void typeArea(QWidget *window, const char *name, const QString &keys)
    {
        auto *area = find<QPlainTextEdit>(window, name);
        ASSERT_TRUE(area->isVisible() && area->isEnabled()) << name;
        area->setFocus();
        QTest::keyClicks(area, keys);
        settle();
    }
    // A module of the main menu opened on a new job for that customer.
    void startOn(const char *command, const QString &worksheet, const QString &name)
    {
        click(mainMenu.get(), command);
        QWidget *window = &app::windows().form(windowNamed(worksheet));
        ASSERT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isEnabled()) << "the worksheet waits for a job";
        EXPECT_EQ(activeName(), "LCustInfo");
        type(customer(), "txtCustomername", name);
        click(customer(), "ImgGotoWorksheet");
        ASSERT_TRUE(window->isEnabled());
        EXPECT_FALSE(customer()->isVisible());
    }
    // Customer, Open/Search, Cancel Find: back to the job open before the search, which New then
    // leaves for another customer's.
    void newJobAfterCancelledSearch(QWidget *worksheet, const QString &before, const QString &name)
    {
        click(worksheet, "cmdCustomerInfo");
        click(customer(), "cmdFindCustomer");
        click(customer(), "cmdCancelFind");
        EXPECT_EQ(find<QLineEdit>(customer(), "txtCustomername")->text(), before) << "the job open before";
        click(customer(), "cmdNewJob");
        type(customer(), "txtCustomername", name);
        click(customer(), "ImgGotoWorksheet");
    }
    // Print on the page, its report ticked in the in-job print dialog (the user clicks its short
    // caption, at the box's left) and printed: the texts of the first page; none when nothing printed.
    QStringList printFrom(QWidget *page, const char *check)
    {
        RecordingPrintService printers;
        appState().Printers = &printers;
        click(page, "cmdPrint");
        if (FormWindow *dialog = app::windows().loaded(WindowName::OpenJobPrint)) {
            auto *report = find<QCheckBox>(dialog, check);
            QTest::mouseClick(report, Qt::LeftButton, {}, QPoint(8, report->height() / 2));
            settle();
            click(dialog, "imgPrint");
            click(dialog, "Command1");
        }
        appState().Printers = nullptr;
        EXPECT_EQ(printers.documents.size(), 1) << boxes();
        return printers.documents.size() == 1 ? printers.firstPageTexts(0) : QStringList();
    }
    void typeSystems()
    {
        const std::pair<const char *, const char *> typed[] = {
            {"txtStandardName", "Acme 80"},    {"txtStandardPrice", "2000"}, {"txtStandardCoolingCost", "300"},
            {"txtStandardHeatingCost", "500"}, {"txtHiEFFName", "Acme 95"},  {"txtHiEFFPrice", "3000"},
            {"txtHiEFFCoolingCost", "200"},    {"txtHiEFFHeatingCost", "350"}};
        for (const auto &[name, keys] : typed)
            type(payback(), name, QLatin1String(keys));
    }
};

} // namespace

// A page waiting behind the customer window names the open job's customer or none: its title lies
// above the customer window, where the customer before would be read as the job now searched for
// or started.
TEST_F(PageFlow, APageWaitingForAJobNamesNoCustomerOfTheJobBefore)
{
    const struct {
        const char *command, *worksheet, *title;
    } cases[] = {
        {"Command5", "LPaybak", "Payback Analysis for "},
        {"Command6", "LBid", "Proposal for "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.worksheet);
        startOn(c.command, QLatin1String(c.worksheet), QStringLiteral("Marlow"));
        QWidget *page = &app::windows().form(windowNamed(QLatin1String(c.worksheet)));
        EXPECT_EQ(shownText(page, "lblCusName").toStdString(), c.title + std::string("Marlow"));
        dialogs->clear();
        click(page, "cmdCustomerInfo");
        click(customer(), "cmdFindCustomer");
        EXPECT_EQ(shownText(page, "lblCusName").toStdString(), c.title + std::string("Customer Name")) << "searching";
        click(customer(), "cmdCancelFind");
        click(customer(), "ImgGotoWorksheet");
        EXPECT_EQ(shownText(page, "lblCusName").toStdString(), c.title + std::string("Marlow")) << "back to it";

        dialogs->answerNext(answer::No);
        menu(page, "MainMenuBar");
        ASSERT_TRUE(mainMenu->isVisible()) << boxes();
        click(mainMenu.get(), c.command);
        ASSERT_TRUE(page->isVisible());
        EXPECT_EQ(shownText(page, "lblCusName").toStdString(), c.title + std::string("Customer Name")) << "loaded again";
        click(customer(), "cmdCancel");
        ASSERT_TRUE(mainMenu->isVisible()) << boxes();
    }
}

// A payback analysis worked out and saved on a new job, a bid written and saved on the way back
// to it, the job reopened through the customer window and again from the main menu.
TEST_F(PageFlow, ThePaybackAndTheBidAreSavedWithTheJobAndShownAsSavedWhenItIsReopened)
{
    startOn("Command5", QStringLiteral("LPaybak"), QStringLiteral("Marlow"));
    EXPECT_EQ(shownText(payback(), "lblCusName"), "Payback Analysis for Marlow");
    EXPECT_EQ(shownText(payback(), "lblCoName"), "Your Company Name");
    typeSystems();
    ASSERT_TRUE(payback()->calculationDue());
    click(payback(), "ImgCalc");
    EXPECT_EQ(shownText(payback(), "lblPaybackPeriod"), "4.00");
    dialogs->clear();
    click(payback(), "ImgSaveJob");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_FALSE(payback()->savePair()->isPending());
    EXPECT_EQ(storedField(1, "PayBackDone"), "Y");
    EXPECT_EQ(storedField(1, "PHIEFFPRICE"), "3,000.00");
    EXPECT_EQ(storedField(1, "STDANNUALCOST"), "$800.00");
    EXPECT_EQ(storedField(1, "BINTRO"), "<Null>") << "no bid yet";

    // Nothing unsaved: no question; the payback window is unloaded.
    dialogs->clear();
    menu(payback(), "BidBar");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << boxes();
    ASSERT_TRUE(bid()->isVisible());
    ASSERT_TRUE(bid()->isEnabled());
    EXPECT_FALSE(payback()->isLoaded());
    EXPECT_EQ(CurrentWindow::name(), WindowName::BidWorksheet);
    EXPECT_EQ(shownText(bid(), "txtIntro"), FactoryBidNote);
    EXPECT_EQ(shownText(bid(), "lblCusName"), "Proposal for Marlow");
    find<QPlainTextEdit>(bid(), "txtIntro")->selectAll();
    typeArea(bid(), "txtIntro", QStringLiteral("Dear Mr Marlow,"));
    QTest::keyClick(find<QPlainTextEdit>(bid(), "txtIntro"), Qt::Key_Return);
    typeArea(bid(), "txtIntro", QStringLiteral("as discussed:"));
    type(bid(), "txtEquipmentName", QStringLiteral("3 ton, Acme 16"));
    type(bid(), "txtPriceEquipment", QStringLiteral("4200"));
    type(bid(), "txtPriceOther", QStringLiteral("850.5"));
    click(bid(), "imgCalculate");
    EXPECT_EQ(shownText(bid(), "txtTotal"), "5050.5");

    // Printed before it is saved, the proposal shows the page as it stands.
    const QStringList printed = printFrom(bid(), "Check10");
    for (const char *text : {"Dear Mr Marlow,", "as discussed:", "3 ton, Acme 16"})
        EXPECT_TRUE(printed.contains(QLatin1StringView(text))) << text << " in " << printed.join(" | ").toStdString();
    EXPECT_TRUE(bid()->isEnabled());

    // Back to the payback worksheet, saving on the way: it shows what was saved.
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menu(bid(), "PaybackBar");
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    EXPECT_EQ(storedField(1, "BidDone"), "Y");
    EXPECT_EQ(storedField(1, "BINTRO"), "Dear Mr Marlow,\r\nas discussed:");
    EXPECT_EQ(storedField(1, "BTOTAL"), "5050.5");
    EXPECT_EQ(storedField(1, "PSTANDARDPRICE"), "2000.00") << "the payback as saved before";
    ASSERT_TRUE(payback()->isVisible());
    EXPECT_FALSE(bid()->isLoaded());
    EXPECT_EQ(shownText(payback(), "txtHiEFFPrice"), "3,000.00");
    EXPECT_EQ(shownText(payback(), "lblSavingsAmount20"), "$5,000.00");
    EXPECT_FALSE(payback()->savePair()->isPending());

    // Through the customer window and back: the saved values still.
    click(payback(), "cmdCustomerInfo");
    EXPECT_TRUE(customer()->isVisible());
    EXPECT_TRUE(payback()->isEnabled());
    click(customer(), "ImgGotoWorksheet");
    EXPECT_FALSE(customer()->isVisible());
    EXPECT_EQ(shownText(payback(), "txtStandardName"), "Acme 80");
    EXPECT_EQ(shownText(payback(), "lblStdAnnualCost"), "$800.00");

    // Main Menu, then the bid from the main menu on the job found again.
    dialogs->clear();
    menu(payback(), "MainMenuBar");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << boxes();
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_FALSE(payback()->isLoaded());
    click(mainMenu.get(), "Command6");
    click(customer(), "cmdFindCustomer");
    type(customer(), "txtCustomername", QStringLiteral("Marl"));
    pickCell(find<QTableView>(customer(), "GridCustomer"), 0, 0);
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(bid()->isEnabled());
    EXPECT_EQ(shownText(bid(), "txtIntro"), "Dear Mr Marlow,\nas discussed:") << "the job's own introduction";
    EXPECT_EQ(shownText(bid(), "txtEquipmentName"), "3 ton, Acme 16");
    EXPECT_EQ(shownText(bid(), "txtTotal"), "5050.5");
    EXPECT_FALSE(bid()->savePair()->isPending());
}

// A saved payback is a calculated one: Yes to the question, Save Job and Print take typed inputs
// into the job calculated, never beside the results of the inputs before.
TEST_F(PageFlow, APaybackIsSavedAndPrintedOnlyAsCalculated)
{
    startOn("Command5", QStringLiteral("LPaybak"), QStringLiteral("Marlow"));
    const std::pair<const char *, const char *> typed[] = {
        {"txtStandardName", "Acme 80"},     {"txtStandardPrice", "5000"}, {"txtStandardCoolingCost", "600"},
        {"txtStandardHeatingCost", "1200"}, {"txtHiEFFName", "Acme 95"},  {"txtHiEFFPrice", "7520"},
        {"txtHiEFFCoolingCost", "600"},     {"txtHiEFFHeatingCost", "1031.2"}};
    for (const auto &[name, keys] : typed)
        type(payback(), name, QLatin1String(keys));
    click(payback(), "ImgCalc");
    click(payback(), "ImgSaveJob");
    ASSERT_EQ(storedField(1, "PPAYBACKPERIOD"), "14.93");

    // Typed and not calculated, Yes at the close box saves it calculated.
    replace(payback(), "txtHiEFFHeatingCost", QStringLiteral("1000"));
    ASSERT_TRUE(payback()->calculationDue());
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    payback()->close();
    settle();
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    EXPECT_EQ(storedField(1, "PPAYBACKPERIOD"), "12.60");
    EXPECT_EQ(storedField(1, "PHIANNUALCOST"), "$1,600.00");
    ASSERT_TRUE(mainMenu->isVisible());

    // Reopened, the page shows it so; the grey Save Job saves typing too, calculated.
    click(mainMenu.get(), "Command5");
    click(customer(), "cmdFindCustomer");
    type(customer(), "txtCustomername", QStringLiteral("Marl"));
    pickCell(find<QTableView>(customer(), "GridCustomer"), 0, 0);
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(payback()->isEnabled());
    EXPECT_EQ(shownText(payback(), "lblPaybackPeriod"), "12.60");
    EXPECT_EQ(shownText(payback(), "lblHiAnnualCost"), "$1,600.00");
    replace(payback(), "txtStandardName", QStringLiteral("Acme 81"));
    replace(payback(), "txtHiEFFHeatingCost", QStringLiteral("1100"));
    dialogs->clear();
    click(payback(), "cmdSaveJob");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(storedField(1, "PSTANDARDNAME"), "Acme 81");
    EXPECT_EQ(storedField(1, "PPAYBACKPERIOD"), "25.20");
    EXPECT_EQ(shownText(payback(), "lblPaybackPeriod"), "25.20");

    // Printed with a value typed, the report is of the inputs typed, calculated.
    replace(payback(), "txtHiEFFHeatingCost", QStringLiteral("1000"));
    const QStringList printed = printFrom(payback(), "Check5");
    EXPECT_TRUE(printed.contains(QStringLiteral("12.60"))) << printed.join(" | ").toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("25.20"))) << printed.join(" | ").toStdString();
}

// A payback typed whole on a saved job is saved by the grey Save Job, calculated.
TEST_F(PageFlow, SaveJobSavesAPaybackTypedWholeCalculated)
{
    startOn("Command5", QStringLiteral("LPaybak"), QStringLiteral("Marlow"));
    click(payback(), "ImgSaveJob");
    ASSERT_FALSE(payback()->savePair()->isPending());
    typeSystems();
    dialogs->clear();
    click(payback(), "cmdSaveJob");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(storedField(1, "PSTANDARDNAME"), "Acme 80");
    EXPECT_EQ(storedField(1, "PPAYBACKPERIOD"), "4.00");
    EXPECT_EQ(shownText(payback(), "lblPaybackPeriod"), "4.00");
}

// A new job started in the customer window while the bid worksheet waits behind it starts with
// an empty bid; a price typed there is a change the menu bar asks about.
TEST_F(PageFlow, ANewJobStartedFromTheBidWorksheetStartsWithAnEmptyBid)
{
    startOn("Command6", QStringLiteral("LBid"), QStringLiteral("Marlow"));
    type(bid(), "txtEquipmentName", QStringLiteral("Acme 16"));
    type(bid(), "txtPriceEquipment", QStringLiteral("4200"));
    click(bid(), "imgCalculate");
    dialogs->clear();
    click(bid(), "ImgSaveJob");
    EXPECT_EQ(boxes(), "Job 1 has been saved");

    click(bid(), "cmdCustomerInfo");
    EXPECT_FALSE(bid()->isEnabled());
    click(customer(), "cmdNewJob");
    type(customer(), "txtCustomername", QStringLiteral("Brennan"));
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(bid()->isEnabled());
    EXPECT_EQ(shownText(bid(), "lblCusName"), "Proposal for Brennan");
    for (const char *name : {"txtEquipmentName", "txtPriceEquipment", "txtTotal"})
        EXPECT_EQ(shownText(bid(), name), "") << name;
    EXPECT_EQ(shownText(bid(), "txtIntro"), FactoryBidNote);

    type(bid(), "txtPriceOther", QStringLiteral("300"));
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menu(bid(), "PaybackBar");
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 2 has been saved");
    EXPECT_EQ(storedField(2, "BPRICEOTHER"), "300");
    EXPECT_EQ(storedField(2, "BEQUIPMENTNAME"), "");
    EXPECT_EQ(storedField(1, "BEQUIPMENTNAME"), "Acme 16") << "the first job keeps its bid";
    ASSERT_TRUE(payback()->isVisible());
    EXPECT_EQ(shownText(payback(), "lblCusName"), "Payback Analysis for Brennan");
    EXPECT_EQ(shownText(payback(), "txtStandardName"), "");
}

// Typing on the payback page of an unsaved job, declined at Customer, goes with that No: the job
// left as the No leaves it is not asked about again at Open/Search or, after Cancel Find, at the
// customer window's Main Menu.
TEST_F(PageFlow, ThePaybackTypingDeclinedAtCustomerIsNotAskedAboutAgain)
{
    startOn("Command5", QStringLiteral("LPaybak"), QStringLiteral("Marlow"));
    ASSERT_TRUE(test::jobDocument().isUnsaved()) << "the customer typed in";
    type(payback(), "txtStandardName", QStringLiteral("Acme 80"));
    dialogs->clear();
    dialogs->answerNext(answer::No);
    click(payback(), "cmdCustomerInfo");
    EXPECT_EQ(boxes(), UnsavedQuestion);
    ASSERT_TRUE(customer()->isVisible());
    EXPECT_EQ(shownText(payback(), "txtStandardName"), "") << "the typing dropped";

    dialogs->clear();
    click(customer(), "cmdFindCustomer");
    EXPECT_EQ(boxes(), "");
    click(customer(), "cmdCancelFind");
    EXPECT_EQ(find<QLineEdit>(customer(), "txtCustomername")->text(), "Marlow");
    click(customer(), "cmdCancel");
    EXPECT_EQ(boxes(), "");
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_TRUE(storedJobs().isEmpty());
}

// A search begun in the customer window drops the open job, and Cancel Find goes back to it; a
// new job started after it shows nothing of the last job's payback or bid.
TEST_F(PageFlow, ANewJobAfterACancelledSearchStartsWithAnEmptyPage)
{
    startOn("Command5", QStringLiteral("LPaybak"), QStringLiteral("Marlow"));
    typeSystems();
    click(payback(), "ImgCalc");
    dialogs->clear();
    click(payback(), "ImgSaveJob");
    ASSERT_EQ(boxes(), "Job 1 has been saved");

    newJobAfterCancelledSearch(payback(), QStringLiteral("Marlow"), QStringLiteral("Brennan"));
    ASSERT_TRUE(payback()->isEnabled());
    EXPECT_EQ(shownText(payback(), "lblCusName"), "Payback Analysis for Brennan");
    EXPECT_EQ(shownText(payback(), "txtStandardName"), "");
    EXPECT_EQ(shownText(payback(), "txtHiEFFPrice"), "");
    EXPECT_EQ(shownText(payback(), "lblStdAnnualCost"), "");

    // Saved from there, the new job stores no payback of the first.
    dialogs->clear();
    payback()->SavePayback();
    ASSERT_EQ(boxes(), "Job 2 has been saved");
    EXPECT_EQ(storedField(2, "PSTANDARDNAME"), "<Null>") << "no payback was worked on: none is written";
    EXPECT_EQ(storedField(1, "PSTANDARDNAME"), "Acme 80");

    // The same on the bid worksheet.
    menu(payback(), "BidBar");
    ASSERT_TRUE(bid()->isEnabled());
    type(bid(), "txtEquipmentName", QStringLiteral("Acme 16"));
    newJobAfterCancelledSearch(bid(), QStringLiteral("Brennan"), QStringLiteral("Cole"));
    ASSERT_TRUE(bid()->isEnabled());
    EXPECT_EQ(shownText(bid(), "lblCusName"), "Proposal for Cole");
    EXPECT_EQ(shownText(bid(), "txtEquipmentName"), "");
    EXPECT_EQ(shownText(bid(), "txtIntro"), FactoryBidNote);
}

// A new job started from the main menu after a stored job with a bid and a payback takes neither:
// its bid page starts from Print Setup's introduction with empty prices, its payback page empty,
// and its saves write none of the last job's (read back from the file).
TEST_F(PageFlow, ANewJobAfterAStoredOneTakesNothingOfItsBidOrPayback)
{
    startOn("Command6", QStringLiteral("LBid"), QStringLiteral("Marlow"));
    type(bid(), "txtEquipmentName", QStringLiteral("Acme 16"));
    type(bid(), "txtPriceEquipment", QStringLiteral("12900"));
    type(bid(), "txtPriceOther", QStringLiteral("2400"));
    click(bid(), "ImgSaveJob");
    menu(bid(), "PaybackBar");
    typeSystems();
    click(payback(), "ImgCalc");
    click(payback(), "ImgSaveJob");
    dialogs->clear();
    menu(payback(), "MainMenuBar");
    ASSERT_EQ(boxes(), "");
    const model::Job first = jobstore::readJob(folder.jobsDatabase(), 1, {});
    ASSERT_EQ(first.bid.BEQUIPMENTNAME, QStringLiteral("Acme 16"));
    ASSERT_EQ(first.payback.PSTANDARDNAME, QStringLiteral("Acme 80"));

    openLoadCalculation();
    type(customer(), "txtCustomername", QStringLiteral("Brennan"));
    click(customer(), "ImgGotoWorksheet");
    enterRoom(kitchen());
    click(sheet(), "imgSave");
    menu(sheet(), "BidBar");
    ASSERT_TRUE(bid()->isEnabled());
    EXPECT_EQ(shownText(bid(), "lblCusName"), "Proposal for Brennan");
    for (const char *name : {"txtEquipmentName", "txtPriceEquipment", "txtPriceOther", "txtTotal"})
        EXPECT_EQ(shownText(bid(), name), "") << name;
    EXPECT_EQ(shownText(bid(), "txtIntro"), FactoryBidNote);
    type(bid(), "txtEquipmentType", QStringLiteral("Furnace"));
    dialogs->clear();
    click(bid(), "ImgSaveJob");
    ASSERT_EQ(boxes(), "Job 2 has been saved");

    menu(bid(), "PaybackBar");
    ASSERT_TRUE(payback()->isEnabled());
    for (const char *name : {"txtStandardName", "txtHiEFFPrice", "lblStdAnnualCost", "lblPaybackPeriod"})
        EXPECT_EQ(shownText(payback(), name), "") << name;
    EXPECT_TRUE(payback()->savePair()->grey()->isVisible()) << "nothing of another job to save";

    const model::Job second = jobstore::readJob(folder.jobsDatabase(), 2, {});
    EXPECT_EQ(second.bid.BEQUIPMENTTYPE, QStringLiteral("Furnace"));
    EXPECT_EQ(second.bid.BEQUIPMENTNAME, QString());
    EXPECT_EQ(second.bid.BPRICEEQUIPMENT, QString());
    EXPECT_EQ(second.bid.BPRICEOTHER, QString());
    EXPECT_EQ(second.bid.BTOTAL, QString());
    EXPECT_EQ(second.bid.BINTRO, FactoryBidNote);
    EXPECT_EQ(second.payback.PSTANDARDNAME, QString());
    EXPECT_EQ(second.payback.PHIEFFNAME, QString());
    EXPECT_EQ(second.payback.PHIEFFPRICE, QString());
    EXPECT_EQ(second.payback.STDANNUALCOST, QString());
    EXPECT_TRUE(jobstore::readJob(folder.jobsDatabase(), 1, {}) == first) << "the first job as it was";
}

// The bid's introduction is what the user typed, the empty text included: Print Setup's fills a
// new job's bid once, and never comes back over what the user emptied, as it is typed, saved or
// reopened.
TEST_F(PageFlow, TheBidsIntroductionIsWhatTheUserTypedEvenEmpty)
{
    startOn("Command6", QStringLiteral("LBid"), QStringLiteral("Marlow"));
    auto *intro = find<QPlainTextEdit>(bid(), "txtIntro");
    EXPECT_EQ(intro->toPlainText(), FactoryBidNote);
    const auto emptyIntroduction = [&] {
        intro->setFocus();
        QTest::keyClick(intro, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(intro, Qt::Key_Delete);
        settle();
    };
    emptyIntroduction();
    EXPECT_EQ(intro->toPlainText(), "");
    EXPECT_EQ(test::openJob().bid.BINTRO, "");
    typeArea(bid(), "txtIntro", QStringLiteral("Hello"));
    EXPECT_EQ(intro->toPlainText(), "Hello");
    type(bid(), "txtPriceEquipment", QStringLiteral("4200"));
    dialogs->clear();
    click(bid(), "ImgSaveJob");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(storedField(1, "BINTRO"), "Hello");
    EXPECT_EQ(intro->toPlainText(), "Hello");

    emptyIntroduction();
    EXPECT_EQ(intro->toPlainText(), "");
    dialogs->clear();
    click(bid(), "ImgSaveJob");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(storedField(1, "BINTRO"), "");
    EXPECT_EQ(intro->toPlainText(), "");

    // Through the customer window and back, and reopened from the main menu: still empty.
    click(bid(), "cmdCustomerInfo");
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(bid()->isEnabled());
    EXPECT_EQ(shownText(bid(), "txtIntro"), "");
    menu(bid(), "MainMenuBar");
    reopen(QStringLiteral("Marl"));
    menu(sheet(), "BidBar");
    ASSERT_TRUE(bid()->isEnabled());
    EXPECT_EQ(shownText(bid(), "txtIntro"), "");
    EXPECT_EQ(shownText(bid(), "txtPriceEquipment"), "4200");
    EXPECT_FALSE(test::jobDocument().isUnsaved());
}

// A bid that offers nothing (no equipment, price or total) is not done, however it was saved:
// the print dialogs offer no proposal of it. One that offers something is, until it is emptied.
TEST_F(PageFlow, ABidThatOffersNothingIsNotDone)
{
    const auto proposalOffered = [this](QWidget *page) {
        click(page, "cmdPrint");
        FormWindow *dialog = app::windows().loaded(WindowName::OpenJobPrint);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return false;
        const bool offered = find<QCheckBox>(dialog, "Check10")->isEnabled();
        click(dialog, "Command1");
        return offered;
    };
    startOn("Command6", QStringLiteral("LBid"), QStringLiteral("Marlow"));
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menu(bid(), "PaybackBar");
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    ASSERT_TRUE(payback()->isEnabled());
    EXPECT_EQ(storedField(1, "BidDone"), "<Null>");
    EXPECT_FALSE(proposalOffered(payback()));

    menu(payback(), "BidBar");
    ASSERT_TRUE(bid()->isEnabled());
    type(bid(), "txtPriceEquipment", QStringLiteral("4200"));
    dialogs->clear();
    click(bid(), "ImgSaveJob");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(storedField(1, "BidDone"), "Y");
    menu(bid(), "PaybackBar");
    EXPECT_TRUE(proposalOffered(payback()));

    menu(payback(), "BidBar");
    replace(bid(), "txtPriceEquipment", QString());
    replace(bid(), "txtTotal", QString());
    dialogs->clear();
    click(bid(), "ImgSaveJob");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(storedField(1, "BidDone"), "<Null>");
    EXPECT_EQ(storedField(1, "BPRICEEQUIPMENT"), "");
    menu(bid(), "PaybackBar");
    EXPECT_FALSE(proposalOffered(payback()));
}

// A page shows its part of the job and writes nothing into it as it loads or opens the job.
TEST_F(PageFlow, OpeningABidOrPaybackPageWritesNothingIntoTheJob)
{
    startOn("Command6", QStringLiteral("LBid"), QStringLiteral("Marlow"));
    type(bid(), "txtEquipmentName", QStringLiteral("Acme 16"));
    click(bid(), "ImgSaveJob");
    menu(bid(), "PaybackBar");
    typeSystems();
    click(payback(), "ImgCalc");
    click(payback(), "ImgSaveJob");
    menu(payback(), "MainMenuBar");
    reopen(QStringLiteral("Marl"));

    QSignalSpy bidChanged(&test::jobDocument(), &model::JobDocument::bidChanged);
    QSignalSpy paybackChanged(&test::jobDocument(), &model::JobDocument::paybackChanged);
    menu(sheet(), "BidBar");
    ASSERT_TRUE(bid()->isEnabled());
    EXPECT_EQ(shownText(bid(), "txtEquipmentName"), "Acme 16");
    menu(bid(), "PaybackBar");
    ASSERT_TRUE(payback()->isEnabled());
    EXPECT_EQ(shownText(payback(), "txtStandardName"), "Acme 80");
    menu(payback(), "BidBar");
    ASSERT_TRUE(bid()->isEnabled());
    EXPECT_EQ(bidChanged.count(), 0);
    EXPECT_EQ(paybackChanged.count(), 0);
    EXPECT_FALSE(test::jobDocument().isUnsaved());
}

// The bid's title comes from Print Setup: the bid worksheet shows it, its save keeps it with the
// job, and the proposal is titled with it from either print dialog. A job saved while Print Setup
// had no title prints "Proposal for :".
TEST_F(PageFlow, TheProposalIsTitledAsTheBidWorksheetShowedItWhenSaved)
{
    const auto setPrintedTitle = [this](const QString &title) {
        click(mainMenu.get(), "Command8");
        FormWindow *basic = app::windows().loaded(WindowName::BasicSetup);
        ASSERT_NE(basic, nullptr);
        menu(basic, "PrintBar");
        FormWindow *printSetup = app::windows().loaded(WindowName::ReportNotes);
        ASSERT_NE(printSetup, nullptr);
        replace(printSetup, "txtBidTitle", title);
        menu(printSetup, "ExitBar");
        ASSERT_TRUE(mainMenu->isVisible());
    };
    const auto saveBid = [this](const QString &customerName) {
        startOn("Command6", QStringLiteral("LBid"), customerName);
        type(bid(), "txtEquipmentName", QStringLiteral("3 ton, Acme 16"));
        type(bid(), "txtPriceEquipment", QStringLiteral("4200"));
        click(bid(), "imgCalculate");
        dialogs->clear();
        click(bid(), "ImgSaveJob");
        ASSERT_TRUE(boxes().ends_with("has been saved")) << boxes();
    };
    RecordingPrintService printers;
    appState().Printers = &printers;
    // The proposal ticked and printed in the dialog; its title line.
    const auto printProposal = [&](FormWindow *dialog) -> std::string {
        auto *proposal = find<QCheckBox>(dialog, "Check10");
        EXPECT_TRUE(proposal->isEnabled());
        QTest::mouseClick(proposal, Qt::LeftButton, {}, QPoint(8, proposal->height() / 2));
        settle();
        const qsizetype before = printers.documents.size();
        click(dialog, "imgPrint");
        if (printers.documents.size() != before + 1)
            return "<nothing printed: " + boxes() + ">";
        for (const QString &text : printers.firstPageTexts(before))
            if (text.endsWith(QLatin1String(" for :")))
                return text.toStdString();
        return "<no title>";
    };

    setPrintedTitle(QString());
    saveBid(QStringLiteral("Brennan"));
    EXPECT_EQ(shownText(bid(), "lblCusName"), " for Brennan");
    EXPECT_EQ(storedField(1, "BIDTITLE").toStdString(), "<Null>");
    menu(bid(), "MainMenuBar");

    setPrintedTitle(QStringLiteral("Quotation"));
    saveBid(QStringLiteral("Marlow"));
    EXPECT_EQ(shownText(bid(), "lblCusName"), "Quotation for Marlow");
    EXPECT_EQ(storedField(2, "BIDTITLE").toStdString(), "Quotation");

    click(bid(), "cmdPrint");
    FormWindow *forJob = app::windows().loaded(WindowName::OpenJobPrint);
    ASSERT_NE(forJob, nullptr);
    EXPECT_EQ(printProposal(forJob), "Quotation for :");
    click(forJob, "Command1");
    // From another worksheet of the job, the proposal reads the saved job.
    menu(bid(), "PaybackBar");
    ASSERT_TRUE(payback()->isVisible());
    typeSystems();
    click(payback(), "ImgCalc");
    click(payback(), "cmdPrint");
    forJob = app::windows().loaded(WindowName::OpenJobPrint);
    ASSERT_NE(forJob, nullptr);
    EXPECT_EQ(printProposal(forJob), "Quotation for :");
    click(forJob, "Command1");
    dialogs->answerNext(answer::No);
    menu(payback(), "MainMenuBar");

    click(mainMenu.get(), "Command7");
    FormWindow *withList = app::windows().loaded(WindowName::JobListPrint);
    ASSERT_NE(withList, nullptr);
    auto *jobs = find<QTableView>(withList, "GridJobs");
    for (const auto &[name, title] : {std::pair{"Marlow", "Quotation for :"}, std::pair{"Brennan", "Proposal for :"}}) {
        const QModelIndexList found = jobs->model()->match(jobs->model()->index(0, 1), Qt::DisplayRole,
                                                           QLatin1String(name), -1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        pickCell(jobs, found.front().row(), 1);
        EXPECT_EQ(printProposal(withList), title) << name;
    }
    click(withList, "Command1");
    appState().Printers = nullptr;
}


// The open job's document follows the windows: a customer box typed in leaves the header unsaved,
// a calculated room the rooms, and a save nothing.
// A new job that has a calculated room is the user's work, saved or not: back from the customer
// window it is shown as it was, never given the new job's defaults again. Dropped, the next job
// is a new one again, with its own defaults.
TEST_F(ProgramFlow, ANewJobsCalculatedRoomKeepsItsParametersThroughTheCustomerWindow)
{
    startNewJob(QStringLiteral("Marlow"), QStringLiteral("14 Birch Lane"), "optnNormal");
    enterRoom(kitchen());
    const Texts calculated = shownOnSheet();
    ASSERT_TRUE(calculated.value("lblRoomParameters").startsWith(QStringLiteral("Parameters: ")));
    dialogs->answerNext(answer::No);
    click(sheet(), "cmdCustomerInfo");
    ASSERT_TRUE(customer()->isVisible());
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(sheet()->isEnabled());
    const Texts shown = shownOnSheet();
    for (const char *label : {"txtRoomName", "lblRoomParameters", "lblRoomGain", "lblRoomLoss", "lblTotalGain"})
        EXPECT_EQ(shown.value(label).toStdString(), calculated.value(label).toStdString()) << label;
    EXPECT_EQ(jobRooms()[1].DefaultFloor, QStringLiteral("Concrete Slab Below"));
    EXPECT_FALSE(saveJobShown()) << "still to save";

    leaveAnswering(answer::No);
    startNewJob(QStringLiteral("Okafor"), QStringLiteral("3 Mill Road"), "optnBest");
    EXPECT_EQ(openJob().conditions.TR, QStringLiteral("110")) << "the Best defaults";
    EXPECT_EQ(jobRooms()[1].TR, QStringLiteral("110"));
    EXPECT_EQ(jobRooms()[1].S, QString());
}

TEST_F(ProgramFlow, TheJobDocumentKnowsWhatTheWindowsLeaveUnsaved)
{
    model::JobDocument &document = jobDocument();
    openLoadCalculation();
    EXPECT_FALSE(document.isUnsaved());
    type(customer(), "txtCustomername", QStringLiteral("Lindqvist"));
    EXPECT_EQ(document.unsaved(), model::JobParts(model::JobPart::Header));
    EXPECT_EQ(document.job().header.CustomerName, QStringLiteral("Lindqvist"));
    click(customer(), "optnNormal");
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(sheet()->isVisible());
    EXPECT_EQ(document.status(), model::JobStatus::New);

    typeRoom(kitchen());
    EXPECT_TRUE(sheet()->roomChanged());
    click(sheet(), "ImgCalc");
    EXPECT_FALSE(sheet()->roomChanged());
    EXPECT_EQ(document.status(), model::JobStatus::None);
    EXPECT_TRUE(document.unsaved().testFlag(model::JobPart::Rooms));
    EXPECT_EQ(document.room(1).name, QStringLiteral("Kitchen"));

    dialogs->clear();
    click(sheet(), "imgSave");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_FALSE(document.isUnsaved());
    EXPECT_EQ(document.status(), model::JobStatus::Existing);
    EXPECT_EQ(document.job().header.JobNumber, QStringLiteral("1"));
}

// The application state carries the settings and the services; the job is the document's, one
// for the program, and a new start has a new one.
TEST_F(ProgramFlow, TheOpenJobIsTheDocumentsNotTheApplicationStates)
{
    static_assert(!std::is_base_of_v<model::Job, AppState>);
    startNewJob(QStringLiteral("Novak"), QStringLiteral("8 Elm Row"), "optnNormal");
    enterRoom(kitchen());
    EXPECT_EQ(jobRooms()[1].S, QStringLiteral("Kitchen"));
    EXPECT_EQ(&sheet()->document(), &jobDocument());
    restartProgram();
    EXPECT_TRUE(jobRooms()[1].S.isEmpty());
    EXPECT_FALSE(jobDocument().isUnsaved());
}

} // namespace hk::test


namespace hk::test {

namespace {

// The proposal as the in-job print dialog prints it: its title line and every text of its page.
class OpenJobFlow : public PageFlow {
protected:
    void setPrintedTitle(const QString &title)
    {
        click(mainMenu.get(), "Command8");
        FormWindow *basic = app::windows().loaded(WindowName::BasicSetup);
        ASSERT_NE(basic, nullptr);
        menu(basic, "PrintBar");
        FormWindow *printSetup = app::windows().loaded(WindowName::ReportNotes);
        ASSERT_NE(printSetup, nullptr);
        replace(printSetup, "txtBidTitle", title);
        menu(printSetup, "ExitBar");
        ASSERT_TRUE(mainMenu->isVisible());
    }
    // Print on the worksheet, the proposal ticked: the texts of its first page; none when nothing
    // printed.
    QStringList printedProposal(QWidget *worksheet)
    {
        RecordingPrintService printers;
        appState().Printers = &printers;
        click(worksheet, "cmdPrint");
        FormWindow *dialog = app::windows().loaded(WindowName::OpenJobPrint);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return {};
        auto *proposal = find<QCheckBox>(dialog, "Check10");
        EXPECT_TRUE(proposal->isEnabled());
        QTest::mouseClick(proposal, Qt::LeftButton, {}, QPoint(8, proposal->height() / 2));
        settle();
        click(dialog, "imgPrint");
        click(dialog, "Command1");
        appState().Printers = nullptr;
        return printers.documents.isEmpty() ? QStringList() : printers.firstPageTexts(0);
    }
};

} // namespace

// A bid changed and left unsaved on the way to another worksheet (No at the question) is written
// by Save Job there, as "Job 1 has been saved" says, and the bid page shows it as changed.
TEST_F(OpenJobFlow, ABidLeftUnsavedOnTheWayToAnotherWorksheetIsWrittenBySaveJobThere)
{
    startOn("Command6", QStringLiteral("LBid"), QStringLiteral("Marlow"));
    type(bid(), "txtEquipmentName", QStringLiteral("Acme 16"));
    type(bid(), "txtPriceEquipment", QStringLiteral("4200"));
    click(bid(), "imgCalculate");
    dialogs->clear();
    click(bid(), "ImgSaveJob");
    ASSERT_EQ(boxes(), "Job 1 has been saved");

    replace(bid(), "txtEquipmentName", QStringLiteral("Acme 18"));
    dialogs->clear();
    dialogs->answerNext(answer::No);
    menu(bid(), "PaybackBar");
    ASSERT_EQ(boxes(), UnsavedQuestion);
    ASSERT_TRUE(payback()->isVisible());
    EXPECT_TRUE(payback()->savePair()->isPending()) << "the bid is still to save";
    dialogs->clear();
    click(payback(), "ImgSaveJob");
    EXPECT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(storedField(1, "BEQUIPMENTNAME"), "Acme 18");
    EXPECT_EQ(storedField(1, "BTOTAL"), "4200");
    EXPECT_EQ(storedField(1, "PSTANDARDNAME"), "<Null>") << "no payback was worked on";
    EXPECT_FALSE(payback()->savePair()->isPending());

    dialogs->clear();
    menu(payback(), "BidBar");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << boxes();
    ASSERT_TRUE(bid()->isVisible());
    EXPECT_EQ(shownText(bid(), "txtEquipmentName"), "Acme 18");
    EXPECT_FALSE(bid()->savePair()->isPending());

    // The same with Yes at the question of the way out, after a No on the way over.
    replace(bid(), "txtEquipmentName", QStringLiteral("Acme 20"));
    dialogs->answerNext(answer::No);
    menu(bid(), "PaybackBar");
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menu(payback(), "MainMenuBar");
    EXPECT_EQ(boxes(), UnsavedQuestion + " | Job 1 has been saved");
    EXPECT_EQ(storedField(1, "BEQUIPMENTNAME"), "Acme 20");
}

// A stored job comes with its bid and payback: opened on the load worksheet, saved there after a
// room changed, it keeps them; and the document says "another job" once for each job opened.
TEST_F(OpenJobFlow, AStoredJobIsOpenedWholeOnceAndKeepsItsBidThroughASaveElsewhere)
{
    startOn("Command6", QStringLiteral("LBid"), QStringLiteral("Marlow"));
    type(bid(), "txtEquipmentName", QStringLiteral("Acme 16"));
    dialogs->clear();
    click(bid(), "ImgSaveJob");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    menu(bid(), "MainMenuBar");

    QSignalSpy replaced(&test::jobDocument(), &model::JobDocument::jobReplaced);
    reopen(QStringLiteral("Marl"));
    EXPECT_EQ(replaced.count(), 2) << "the job dropped for the search, then the job opened";
    EXPECT_EQ(test::openJob().bid.BEQUIPMENTNAME, "Acme 16") << "the bid came with the job";
    EXPECT_TRUE(test::openJob() == jobstore::readJob(folder.jobsDatabase(), 1, {}));
    enterRoom(kitchen());
    dialogs->clear();
    click(sheet(), "imgSave");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    EXPECT_EQ(storedField(1, "BEQUIPMENTNAME"), "Acme 16");
    EXPECT_EQ(storedField(1, "LoadDone"), "Y");

    menu(sheet(), "MainMenuBar");
    reopen(QStringLiteral("Marl"));
    EXPECT_EQ(replaced.count(), 5) << "and the job dropped by Main Menu";
    EXPECT_EQ(test::openJob().room(1).name, "Kitchen");
}

// What is printed from a worksheet is the open job as it stands: a proposal printed from a bid not
// yet saved is titled as the bid worksheet shows it, and printed from another worksheet it shows
// the bid changed there and not saved.
TEST_F(OpenJobFlow, AProposalPrintedFromInsideTheJobIsTheOpenJobsBidSavedOrNot)
{
    setPrintedTitle(QStringLiteral("Quotation"));
    startOn("Command6", QStringLiteral("LBid"), QStringLiteral("Marlow"));
    EXPECT_EQ(shownText(bid(), "lblCusName"), "Quotation for Marlow");
    type(bid(), "txtEquipmentName", QStringLiteral("Acme 16"));
    type(bid(), "txtPriceEquipment", QStringLiteral("4200"));
    click(bid(), "imgCalculate");
    QStringList page = printedProposal(bid());
    EXPECT_TRUE(page.contains(QStringLiteral("Quotation for :"))) << page.join(" | ").toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Acme 16")));

    dialogs->clear();
    click(bid(), "ImgSaveJob");
    ASSERT_EQ(boxes(), "Job 1 has been saved");
    replace(bid(), "txtEquipmentName", QStringLiteral("Acme 18"));
    dialogs->answerNext(answer::No);
    menu(bid(), "PaybackBar");
    ASSERT_TRUE(payback()->isVisible());
    typeSystems();
    click(payback(), "ImgCalc");
    page = printedProposal(payback());
    EXPECT_TRUE(page.contains(QStringLiteral("Acme 18"))) << page.join(" | ").toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("Acme 16")));
    EXPECT_TRUE(page.contains(QStringLiteral("Quotation for :")));
    dialogs->answerNext(answer::No);
    menu(payback(), "MainMenuBar");
}

// The print dialog of a saved job opened from the payback page after its Customer button, the
// customer window then brought forward as a window manager brings it (raised, activated, the
// window system's activation event) and its Worksheet clicked: the dialog is modal to the whole
// program, so the click opens nothing, no worksheet comes back enabled over the dialog, the dialog
// is given the keys back, and Exit Print is within reach. A double-click on Print opens one dialog.
TEST_F(PageFlow, NoWorksheetComesOverThePrintDialogThroughTheCustomerWindow)
{
    startOn("Command5", QStringLiteral("LPaybak"), QStringLiteral("Marlow"));
    typeSystems();
    click(payback(), "ImgCalc");
    click(payback(), "ImgSaveJob");
    click(payback(), "cmdCustomerInfo");
    ASSERT_TRUE(customer()->isVisible());
    ASSERT_TRUE(payback()->isEnabled()) << "the payback page stays usable beside the customer window";

    FormWindow &dialog = app::windows().form(WindowName::OpenJobPrint);
    QSignalSpy openings(&dialog, &FormWindow::activated);
    // A double-click: the second press reaches the window system after the first click opened the dialog.
    auto *print = find<QWidget>(payback(), "cmdPrint");
    QTest::mouseClick(print, Qt::LeftButton, {}, print->rect().center());
    QTest::mouseDClick(print, Qt::LeftButton, {}, print->rect().center());
    settle();
    ASSERT_TRUE(dialog.isVisible()) << boxes();
    EXPECT_EQ(openings.count(), 1) << "one dialog, opened once";
    EXPECT_TRUE(dialog.isModal());
    EXPECT_FALSE(payback()->isEnabled());

    customer()->raise();
    customer()->activateWindow();
    settle();
    EXPECT_EQ(activeName(), "LPrint2") << "the dialog takes the activation back";
    auto *worksheet = find<QWidget>(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(worksheet->isVisible() && worksheet->isEnabled());
    // Clicked through the window system, which hands a click to the window it lands on.
    QTest::mouseClick(customer()->windowHandle(), Qt::LeftButton, {},
                      worksheet->mapTo(customer(), worksheet->rect().center()));
    settle();
    EXPECT_FALSE(payback()->isEnabled()) << "the worksheet waits behind the dialog";
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(activeName(), "LPrint2");

    click(&dialog, "Command1");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(payback()->isEnabled());
}

} // namespace hk::test
