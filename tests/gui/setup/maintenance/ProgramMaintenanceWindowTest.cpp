// Program Maintenance as the user works it: the next job number, the job list and Confirm Delete,
// compacting and repairing, restoring the defaults, the menu bar and closing.
#include "setup/maintenance/ProgramMaintenanceWindow.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobFile.h"
#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/DatabaseDump.h"
#include "platform/replacement/DamagedDatabase.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FactoryCopies.h"
#include "platform/replacement/FactoryRebuild.h"
#include "platform/program/ProgramFolder.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/FilePaths.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"
#include "shared/Twips.h"
#include "support/DatabaseFileTools.h"
#include "support/FaultedPages.h"
#include "support/FaultyFileSystem.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"
#include "shared/widgets/CurrentWindow.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QItemSelectionModel>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#if __GLIBC_PREREQ(2, 33)
#define HK_HEAP_IN_USE 1 // mallinfo2
#endif
#endif
#include <memory>
#include <tuple>

using namespace hk;
using namespace hk::setup;

namespace {

const QString DeleteQuestion = QStringLiteral("Delete job %1?\rIts customer details and all of its rooms are removed "
                                              "from the job database and cannot be brought back.");

class MainMenuPlace : public WindowPlaces {
public:
    std::optional<QPoint> placeTwips(WindowName window) const override
    {
        if (window == WindowName::MainMenu)
            return QPoint(1200, 600);
        return std::nullopt;
    }
    bool isShown(WindowName) const override { return false; }
};

class ProgramMaintenance : public ::testing::Test {
protected:
    ProgramMaintenance()
    {
        resetAppState();
        dialogs = std::make_unique<test::ScriptedDialogs>();
        AppState &state = appState();
        state.ProgramFolder = folder.path();
        state.Company.NetworkPath = folder.path();
        state.Company.BackgroundPix = QStringLiteral("None");
    }
    ~ProgramMaintenance() override
    {
        window.reset();
        dialogs.reset();
        resetAppState();
    }

    // Jobs 25, 26 and 27 with their 30 rooms, each room a page of the room table of its own, and
    // the counter at 28.
    void saveJobs(const QString &jobsDatabase = {})
    {
        Database db = Database::open(jobsDatabase.isEmpty() ? folder.jobsDatabase() : jobsDatabase);
        for (int job = 25; job <= 27; ++job) {
            db.execute("INSERT INTO Projects (JobNumber, Customername, JobDate) VALUES (?, ?, ?)",
                       {FieldValue(job), QStringLiteral("Customer %1").arg(job), QStringLiteral("3/%1/2026").arg(job - 20)});
            for (int slot = 1; slot <= 30; ++slot)
                db.execute("INSERT INTO Rooms (JobNumber, Slot, RRnum, S, ROOMNOTE) VALUES (?, ?, ?, 'Kitchen', ?)",
                           {FieldValue(job), FieldValue(slot), FieldValue(slot), QString(3000, 'n')});
        }
        db.execute("UPDATE JobNumber SET JobNumber = 28");
    }

    ProgramMaintenanceWindow &open()
    {
        window = std::make_unique<ProgramMaintenanceWindow>();
        window->setWindowPlaces(&places);
        QObject::connect(window.get(), &ProgramMaintenanceWindow::mainMenuShowRequested, [this] { ++mainMenuShown; });
        QObject::connect(window.get(), &ProgramMaintenanceWindow::setupWindowRequested,
                         [this](WindowName name) { requested << nameOf(name); });
        window->load();
        return *window;
    }
    template <class T>
    T *find(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTableView *grid() const { return find<QTableView>("GridDelete"); }
    int gridRows() const { return grid()->model()->rowCount(); }
    int gridColumns() const { return grid()->model()->columnCount(); }
    QString cell(int row, int column) const { return grid()->model()->index(row, column).data().toString(); }
    QLineEdit *numberBox() const { return find<QLineEdit>("txtJobNumber"); }
    void click(const char *button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    void clickCell(int row, int column) const
    {
        grid()->scrollTo(grid()->model()->index(row, column));
        const QRect place = grid()->visualRect(grid()->model()->index(row, column));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, place.center());
    }
    void typeNumber(const QString &text) const
    {
        numberBox()->clear();
        QTest::keyClicks(numberBox(), text);
    }
    // Each row's number, customer and date (the quality beside them is tested on its own).
    QStringList listed() const
    {
        QStringList rows;
        for (int row = 0; row < gridRows(); ++row) {
            QStringList cells;
            for (int column = 0; column < std::min(gridColumns(), 3); ++column)
                cells << cell(row, column);
            rows << cells.join(QLatin1Char('/'));
        }
        return rows;
    }
    // The first box names the job database's damage, with the way back.
    void expectDamageNamedFirst() const
    {
        ASSERT_FALSE(dialogs->shown().isEmpty());
        EXPECT_EQ(dialogs->shown().first().text,
                  damagedFileText(folder.jobsDatabase())
                      + "\rNothing is saved, deleted or numbered in it until it is repaired: click REPAIR PROJECT "
                        "DATABASE (or replace it with a sound copy).");
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const test::ShownBox &box : dialogs->shown())
            texts << box.text;
        return texts;
    }
    int counter(const QString &jobsDatabase = {}) const
    {
        Database db = Database::open(jobsDatabase.isEmpty() ? folder.jobsDatabase() : jobsDatabase);
        Recordset table = db.openTable("JobNumber");
        table.moveFirst();
        return static_cast<int>(table.field("JobNumber").integer());
    }
    bool jobStored(int job) const
    {
        Database db = Database::open(folder.jobsDatabase(), OpenMode::ReadOnly);
        return db.openTable("Projects", "JobNumber = ?", {FieldValue(job)}).recordCount() > 0;
    }
    bool roomsStored(int job) const
    {
        return Database::open(folder.jobsDatabase(), OpenMode::ReadOnly)
                   .openQuery("SELECT count(*) FROM Rooms WHERE JobNumber = ?", {FieldValue(job)})
                   .field(0)
                   .integer()
               == 30;
    }

    test::TempDataFolder folder;
    std::unique_ptr<test::ScriptedDialogs> dialogs;
    MainMenuPlace places;
    std::unique_ptr<ProgramMaintenanceWindow> window;
    int mainMenuShown = 0;
    QStringList requested;
};

const QStringList ThreeJobs = {"25/Customer 25/3/5/2026", "26/Customer 26/3/6/2026", "27/Customer 27/3/7/2026"};

QStringList withEmptyRows(QStringList rows, int empty)
{
    for (int i = 0; i < empty; ++i)
        rows << "//";
    return rows;
}

// ---- The window, the job list and the next job number ------------------------------------------

TEST_F(ProgramMaintenance, OpensAtTheMainMenusPlaceWithTheNextNumberAndTheJobs)
{
    saveJobs();
    open();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Hestwick Kelvoran - Program Maintenance");
    EXPECT_EQ(window->leftTwips(), 1200);
    EXPECT_EQ(window->topTwips(), 600);
    EXPECT_EQ(window->widthTwips(), 9600);
    EXPECT_EQ(window->heightTwips(), 7200);
    EXPECT_EQ(CurrentWindow::name(), WindowName::ProgramMaintenance);
    EXPECT_TRUE(dialogs->shown().isEmpty());

    EXPECT_EQ(numberBox()->text(), "28");
    ASSERT_EQ(gridColumns(), 4);
    EXPECT_EQ(grid()->columnWidth(0), twips(1000));
    EXPECT_EQ(listed(), withEmptyRows(ThreeJobs, 7));
    EXPECT_TRUE(grid()->selectionModel()->selectedIndexes().isEmpty());

    // The texts as they stand.
    EXPECT_TRUE(find<QLabel>("lblDeleteText")->text().endsWith("jobs can only be deleted on at a time."));
    EXPECT_EQ(find<QLabel>("Label1")->text(), "Job Number");
    EXPECT_EQ(find<QLabel>("lblDeleteTitle")->text(), "Delete Job");
    EXPECT_EQ(find<QLabel>("LblWarning")->text(),
              "Warning: Always back up your databases before performing any maintenance operations !");
    EXPECT_EQ(find<QPushButton>("cmdConfirmDelete")->text(), "Confirm Delete");
    EXPECT_EQ(find<QPushButton>("cmdRepairProject")->text(), "Repair Project Database");
    EXPECT_EQ(find<QPushButton>("cmdRepairDefaults")->text(), "Repair Program Data Database");
    EXPECT_EQ(find<QPushButton>("cmdCompactProject")->text(), "Compact Project Database");
    EXPECT_EQ(find<QPushButton>("CmdRestoreDefaults")->text(), "Restore Defaults");
}

// A Normal and a Best quote for one house: each row shows its number, date and quality whole,
// the headings over their columns, the customer taking the rest of the grid; a date written
// otherwise than today's (a long month name) widens its column.
TEST_F(ProgramMaintenance, JobsOfOneCustomerAreToldApartByNumberDateAndQuality)
{
    {
        Database db = Database::open(folder.jobsDatabase());
        const QString name = QStringLiteral("Whitfield, Dale & Karen Whitfield-Brandstetter");
        const QString longDate = QLocale().toString(QDate(2026, 9, 28), QStringLiteral("d MMMM yyyy"));
        for (const auto &[number, quality, date] : {std::tuple{40, "Normal", num::shortDate(QDate(2026, 12, 15))},
                                                    std::tuple{41, "Best", num::shortDate(QDate(2026, 12, 15))},
                                                    std::tuple{42, "Oddly", longDate}})
            db.execute("INSERT INTO Projects (JobNumber, Customername, JobDate, OptnButton) VALUES (?, ?, ?, ?)",
                       {FieldValue(number), FieldValue(name), FieldValue(date), FieldValue(quality)});
    }
    open();
    ASSERT_EQ(gridColumns(), 4);
    EXPECT_EQ(cell(0, 3), "Normal");
    EXPECT_EQ(cell(1, 3), "Best");
    EXPECT_EQ(cell(2, 3), "Normal") << "the quality the job opens with";
    // As wide as the view asks for the texts it shows: nothing cut.
    for (const int column : {0, 2, 3})
        EXPECT_LE(static_cast<QAbstractItemView *>(grid())->sizeHintForColumn(column), grid()->columnWidth(column)) << column;
    int right = 0;
    for (int column = 0; column < 4; ++column)
        right += grid()->columnWidth(column);
    EXPECT_LE(right, grid()->viewport()->width()) << "nothing to scroll across to";
    EXPECT_GT(grid()->columnWidth(1), twips(2000));
    EXPECT_EQ(grid()->horizontalScrollBar()->maximum(), 0);
    for (const auto &[heading, column] : {std::pair{"lblDate", 2}, {"lblQuality", 3}}) {
        const QPoint columnLeft = grid()->viewport()->mapTo(window.get(), QPoint(grid()->columnViewportPosition(column), 0));
        EXPECT_EQ(find<QLabel>(heading)->mapTo(window.get(), QPoint()).x(), columnLeft.x()) << heading;
    }
    // The question before a deletion names the quote by its quality too.
    clickCell(1, 0);
    dialogs->clear();
    click("cmdConfirmDelete"); // unanswered: No
    EXPECT_EQ(shownTexts(), QStringList{DeleteQuestion.arg("41 (Whitfield, Dale & Karen Whitfield-Brandstetter, Best quality)")});
    EXPECT_TRUE(jobStored(41));
}

// A job file of many years: the list keeps each job's place and reads what a row shows when the
// row is shown, so it costs a few bytes a job, not the texts and cells of every job; closed, the
// window keeps none of it. The job at the bottom shows and deletes as the first does.
TEST_F(ProgramMaintenance, AListOfManyJobsCostsAFewBytesAJobAndNothingOnceClosed)
{
#ifndef HK_HEAP_IN_USE
    GTEST_SKIP() << "the heap in use is read from glibc 2.33 or later";
#else
    constexpr int Jobs = 20000;
    saveJobs();
    open(); // the window made and shown once, as the user first opens it
    window->close();
    Database::open(folder.jobsDatabase())
        .execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                 "INSERT INTO Projects (JobNumber, Customername, JobDate, OptnButton) "
                 "SELECT 100 + i, 'Whitfield, Dale & Karen ' || i, '12/15/2026', 'Best' FROM n",
                 {FieldValue(Jobs)});
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<qint64>(heap.uordblks + heap.hblkhd);
    };
    const qint64 menu = heapInUse();
    window->load();
    QApplication::processEvents(); // painted
    const qint64 opened = heapInUse() - menu;
    ASSERT_EQ(gridRows(), 3 + Jobs + 7);
    EXPECT_LT(opened, qint64(Jobs) * 64) << "bytes a job: " << opened / Jobs;
    window->close();
    const qint64 closed = heapInUse() - menu;
    EXPECT_LT(closed, qint64(Jobs) * 4) << "bytes a job kept: " << closed / Jobs;

    window->load();
    const int last = 3 + Jobs - 1;
    EXPECT_EQ(cell(last, 0), QString::number(100 + Jobs));
    EXPECT_EQ(cell(last, 1), QStringLiteral("Whitfield, Dale & Karen %1").arg(Jobs));
    EXPECT_EQ(cell(last, 3), "Best");
    clickCell(last, 1);
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click("cmdConfirmDelete");
    EXPECT_EQ(shownTexts(), QStringList{DeleteQuestion.arg(QStringLiteral("%1 (Whitfield, Dale & Karen %2, Best quality)").arg(100 + Jobs).arg(Jobs))});
    EXPECT_FALSE(jobStored(100 + Jobs));
    EXPECT_TRUE(jobStored(100 + Jobs - 1));
    EXPECT_EQ(cell(last - 1, 0), QString::number(100 + Jobs - 1));
    EXPECT_EQ(cell(last, 0), QString());
#endif
}

// Opened again, the window reuses the memory the list before it freed: a reopening faults in no
// page of its list again.
TEST_F(ProgramMaintenance, OpenedAgainItReusesTheMemoryItsListFreed)
{
    constexpr int Jobs = 20000;
    Database::open(folder.jobsDatabase())
        .execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                 "INSERT INTO Projects (JobNumber, Customername, JobDate) "
                 "SELECT i, 'Whitfield ' || i, '12/15/2026' FROM n",
                 {FieldValue(Jobs)});
    open();
    QApplication::processEvents(); // painted
    for (int opening = 0; opening < 2; ++opening) { // the allocator settles where a list lies
        window->close();
        window->load();
        QApplication::processEvents();
    }
    // The fewest faults of three reopenings: a busy machine may fault a page in for its own
    // reasons (pages moved or merged), never fault one out that stayed.
    long faulted = -1;
    for (int round = 0; round < 3; ++round) {
        window->close();
        const long before = test::faultedPages();
        window->load();
        QApplication::processEvents();
        const long thisRound = test::faultedPages() - before;
        faulted = faulted < 0 ? thisRound : std::min(faulted, thisRound);
    }
    ASSERT_EQ(gridRows(), Jobs + 7);
    // The list takes 16 bytes a job: a page holds 256 jobs' places.
    EXPECT_LT(faulted, Jobs / 256 / 4) << faulted << " pages faulted in";
}

TEST_F(ProgramMaintenance, NoJobSavedYetIsSaidAndTheNumberIsStillShown)
{
    open();
    EXPECT_EQ(shownTexts(), QStringList{"The project database contains no entries."});
    EXPECT_EQ(dialogs->shown().first().title, "Database Management");
    EXPECT_EQ(numberBox()->text(), "1");
    EXPECT_EQ(gridRows(), 2);
    EXPECT_EQ(gridColumns(), 2);
}

TEST_F(ProgramMaintenance, TheNextNumberIsWrittenOnClosingOnlyWhenChangedAndAboveEveryJob)
{
    saveJobs();
    struct Case {
        QString typed;
        int stored;
        QString notice; // the start of the one notice shown; empty for none
    };
    const QList<Case> cases = {
        {"28", 28, ""},
        {"40", 40, ""},
        {"", 28, "\"\" is not a job number: the next job number must be a whole number.\rThe next new job keeps number 28."},
        {"forty", 28, "\"forty\" is not a job number"},
        {"27", 28,
         "The next job number must be greater than every existing project number. The highest is 27, so 27 would "
         "overwrite projects.\rThe next new job keeps number 28."},
        {"9999999999", 28, "The next job number can be at most 2147483646."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Database::open(folder.jobsDatabase()).execute("UPDATE JobNumber SET JobNumber = 28");
        open();
        typeNumber(c.typed);
        const std::uint32_t changes = test::changeCounter(folder.jobsDatabase());
        dialogs->clear();
        window->close();
        EXPECT_FALSE(window->isLoaded());
        EXPECT_EQ(counter(), c.stored);
        if (c.notice.isEmpty()) {
            EXPECT_TRUE(dialogs->shown().isEmpty()) << shownTexts().join('\n').toStdString();
        } else {
            ASSERT_EQ(dialogs->shown().size(), 1);
            EXPECT_TRUE(dialogs->shown().first().text.startsWith(c.notice)) << dialogs->shown().first().text.toStdString();
            EXPECT_TRUE(dialogs->shown().first().text.endsWith("\rJob database: " + folder.jobsDatabase()));
            EXPECT_EQ(dialogs->shown().first().title, "Program Maintenance");
        }
        if (c.stored == 28) {
            EXPECT_EQ(test::changeCounter(folder.jobsDatabase()), changes) << "written although not changed";
        }
    }
}

TEST_F(ProgramMaintenance, ANumberSavedMeanwhileOnAnotherMachineIsNotOverwrittenByAnUntouchedBox)
{
    saveJobs();
    open();
    Database::open(folder.jobsDatabase()).execute("UPDATE JobNumber SET JobNumber = 29");
    window->close();
    EXPECT_EQ(counter(), 29);
}

TEST_F(ProgramMaintenance, ADataFolderElsewhereIsTheOneListedNumberedAndCompacted)
{
    saveJobs();
    QTemporaryDir elsewhere;
    const QString dataFolder = withTrailingSeparator(elsewhere.path());
    const QString dataJobs = joinPath(dataFolder, "LPROJECTS.MDB");
    ASSERT_TRUE(QFile::copy(QStringLiteral(HK_FACTORY_DIR "/LPROJECTS.MDB"), dataJobs));
    QFile::setPermissions(dataJobs, QFile::permissions(dataJobs) | QFile::WriteOwner);
    Database::open(dataJobs).execute("INSERT INTO Projects (JobNumber, Customername, JobDate) VALUES (90, 'On the share', '1/1/2026')");
    Database::open(dataJobs).execute("UPDATE JobNumber SET JobNumber = 91");
    appState().Company.NetworkPath = dataFolder;
    const QByteArray programJobs = test::fileBytes(folder.jobsDatabase());

    open();
    EXPECT_EQ(numberBox()->text(), "91");
    EXPECT_EQ(listed(), withEmptyRows({"90/On the share/1/1/2026"}, 7));

    // Deleting only where the files lie.
    clickCell(0, 0);
    click("cmdConfirmDelete");
    EXPECT_EQ(shownTexts(), QStringList{"Projects can only be deleted on the machine where your networked files are stored"});
    EXPECT_EQ(dialogs->shown().first().title, "");
    EXPECT_EQ(listed(), withEmptyRows({"90/On the share/1/1/2026"}, 7));

    dialogs->clear();
    click("cmdCompactProject");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->shown().first().text.contains("Compacted: " + dataJobs)) << dialogs->shown().first().text.toStdString();

    typeNumber("95");
    window->close();
    EXPECT_EQ(counter(dataJobs), 95);
    EXPECT_TRUE(test::fileBytes(folder.jobsDatabase()) == programJobs) << "the program folder's job database changed";
}

// ---- Deleting a job ----------------------------------------------------------------------------

TEST_F(ProgramMaintenance, ConfirmDeleteRemovesTheClickedJobWithItsRoomsAndListsTheRest)
{
    saveJobs();
    open();
    dialogs->clear();
    // Nothing selected yet, or an empty row: nothing happens.
    click("cmdConfirmDelete");
    clickCell(5, 0);
    click("cmdConfirmDelete");
    EXPECT_TRUE(jobStored(25) && jobStored(26) && jobStored(27));

    EXPECT_TRUE(dialogs->shown().isEmpty()) << "nothing chosen, nothing asked";

    clickCell(1, 1); // the customer cell selects the job as well as its number
    dialogs->answerNext(answer::Yes);
    click("cmdConfirmDelete");
    EXPECT_EQ(shownTexts(), QStringList{DeleteQuestion.arg("26 (Customer 26, Normal quality)")});
    EXPECT_FALSE(jobStored(26));
    EXPECT_FALSE(roomsStored(26));
    EXPECT_TRUE(jobStored(25) && roomsStored(25) && jobStored(27) && roomsStored(27));
    EXPECT_EQ(listed(), withEmptyRows({ThreeJobs[0], ThreeJobs[2]}, 8));

    // After a deletion no job is selected.
    click("cmdConfirmDelete");
    EXPECT_TRUE(jobStored(25) && jobStored(27));

    clickCell(0, 2);
    dialogs->answerNext(answer::Yes);
    click("cmdConfirmDelete");
    clickCell(0, 0);
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click("cmdConfirmDelete");
    EXPECT_FALSE(jobStored(25) || jobStored(27));
    EXPECT_EQ(shownTexts(), (QStringList{DeleteQuestion.arg("27 (Customer 27, Normal quality)"), "Your project database contains no entries."}));
    EXPECT_EQ(dialogs->shown().last().title, "Delete Project");
    EXPECT_EQ(listed(), withEmptyRows({}, 10));
}

// The job deleted is the one the list highlights, however the highlight came there: a click, then
// the arrow keys move it, and Confirm Delete names and deletes the job highlighted, never the one
// clicked before.
TEST_F(ProgramMaintenance, ConfirmDeleteTakesTheHighlightedJobWhetherClickedOrMovedByKeys)
{
    saveJobs();
    open();
    const struct {
        int clicked;
        QList<Qt::Key> keys;
        int highlighted, deleted;
        QStringList left;
    } cases[] = {
        {0, {Qt::Key_Down, Qt::Key_Down}, 2, 27, {ThreeJobs[0], ThreeJobs[1]}},
        {1, {Qt::Key_Up}, 0, 25, {ThreeJobs[1]}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.deleted);
        clickCell(c.clicked, 1);
        for (const Qt::Key key : c.keys)
            QTest::keyClick(grid(), key);
        ASSERT_EQ(grid()->selectionModel()->selectedRows().size(), 1);
        ASSERT_EQ(grid()->selectionModel()->selectedRows().first().row(), c.highlighted) << "the highlight moved";
        dialogs->clear();
        dialogs->answerNext(answer::Yes);
        click("cmdConfirmDelete");
        EXPECT_EQ(shownTexts(),
                  QStringList{DeleteQuestion.arg(QStringLiteral("%1 (Customer %1, Normal quality)").arg(c.deleted))});
        EXPECT_FALSE(jobStored(c.deleted));
        EXPECT_EQ(listed(), withEmptyRows(c.left, 7 + 3 - int(c.left.size())));
    }
    EXPECT_TRUE(jobStored(26) && roomsStored(26));
}

// A deletion cannot be undone: Confirm Delete asks first, naming the job, and No (the default)
// changes nothing.
TEST_F(ProgramMaintenance, ConfirmDeleteAsksFirstNamingTheJobAndNoChangesNothing)
{
    saveJobs();
    Database::open(folder.jobsDatabase()).execute("UPDATE Projects SET Customername = 'Whitfield, Dale & Karen' WHERE JobNumber = 26");
    open();
    const QByteArray before = test::fileBytes(folder.jobsDatabase());
    const QStringList shown = listed();
    clickCell(1, 0);
    dialogs->clear();
    click("cmdConfirmDelete"); // unanswered: the default, No
    ASSERT_EQ(dialogs->shown().size(), 1);
    const test::ShownBox question = dialogs->shown().first();
    EXPECT_EQ(question.text, DeleteQuestion.arg("26 (Whitfield, Dale & Karen, Normal quality)"));
    EXPECT_EQ(question.title, "Delete Job");
    EXPECT_EQ(question.buttons, Buttons::YesNoDefaultNo);
    EXPECT_EQ(test::fileBytes(folder.jobsDatabase()), before);
    EXPECT_EQ(listed(), shown);

    dialogs->answerNext(answer::No);
    click("cmdConfirmDelete");
    EXPECT_TRUE(jobStored(26) && roomsStored(26));
    EXPECT_EQ(test::fileBytes(folder.jobsDatabase()), before);

    dialogs->answerNext(answer::Yes);
    click("cmdConfirmDelete");
    EXPECT_FALSE(jobStored(26) || roomsStored(26));
}

TEST_F(ProgramMaintenance, TheDataFolderSpelledAnotherWayIsTheSameFileAndMayDelete)
{
    saveJobs();
    const QString base = QDir(folder.path()).absolutePath();
    const QString link = base + "-same";
    ASSERT_TRUE(QFile::link(base, link));
    for (const QString &spelling : {link + "/", base + "/../" + QDir(base).dirName() + "/", base}) {
        SCOPED_TRACE(spelling.toStdString());
        appState().Company.NetworkPath = spelling;
        open();
        dialogs->clear();
        clickCell(0, 0);
        dialogs->answerNext(answer::Yes);
        click("cmdConfirmDelete");
        EXPECT_EQ(dialogs->shown().first().title, "Delete Job");
        EXPECT_TRUE(dialogs->shown().size() == 1 || dialogs->shown().last().title == "Delete Project");
    }
    EXPECT_FALSE(jobStored(25) || jobStored(26) || jobStored(27));
    QFile::remove(link);
}

TEST_F(ProgramMaintenance, ADeletionThatFailsSaysSoAndDeletesNothing)
{
    saveJobs();
    open();
    clickCell(2, 0);
    const int saved = Database::busyTimeout();
    Database::setBusyTimeout(50);
    {
        Database holder = Database::open(folder.jobsDatabase());
        Transaction writing = holder.transaction();
        dialogs->clear();
        dialogs->answerNext(answer::Yes);
        click("cmdConfirmDelete");
    }
    Database::setBusyTimeout(saved);
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown().last().text,
              "Error deleting project:  3045\r" + failureExplanation(err::FileInUse, folder.jobsDatabase())
                  + "\rJob 27 was not deleted from " + folder.jobsDatabase() + ".");
    EXPECT_TRUE(jobStored(27) && roomsStored(27));
    EXPECT_EQ(listed(), withEmptyRows(ThreeJobs, 7));
}

// A job file found damaged by a read (opening a job) is named as Program Maintenance opens, with the
// way back; a deletion there is refused in the words of a compaction, and nothing is written.
TEST_F(ProgramMaintenance, AJobFileFoundDamagedIsNamedOnOpeningAndNothingIsDeletedFromIt)
{
    saveJobs();
    test::damagePage(folder.jobsDatabase(), test::pagesOf(folder.jobsDatabase(), "Rooms", "leaf").at(30)); // job 26's first room
    EXPECT_THROW(jobstore::readJob(folder.jobsDatabase(), 26, {}), AppError);
    const QByteArray damaged = test::fileBytes(folder.jobsDatabase());
    dialogs->clear();
    open();
    expectDamageNamedFirst();
    EXPECT_EQ(listed(), withEmptyRows(ThreeJobs, 7));

    clickCell(1, 0);
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click("cmdConfirmDelete");
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown().last().text,
              "Error deleting project:  3343\rJob 26 was not deleted from " + folder.jobsDatabase()
                  + ".\rIt is damaged: click REPAIR PROJECT DATABASE first.");
    EXPECT_TRUE(test::fileBytes(folder.jobsDatabase()) == damaged);
    dialogs->clear();
    click("cmdCompactProject");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->shown().first().text.endsWith("\rIt is damaged: click REPAIR PROJECT DATABASE first."))
        << dialogs->shown().first().text.toStdString();

    // Opened again once repaired, it names nothing.
    click("cmdRepairProject");
    window.reset();
    dialogs->clear();
    open();
    EXPECT_EQ(shownTexts(), QStringList());
}

// Damage no read has met (a page of rooms no job window opened, in this run or an earlier one) is
// found by the check of the whole file the window makes as it opens, and named; the check changes
// nothing, and a next number typed is not written into the file on closing.
TEST_F(ProgramMaintenance, AJobFileDamagedWhereNothingReadIsCheckedAndNamedAsItOpens)
{
    saveJobs();
    test::damagePage(folder.jobsDatabase(), test::pagesOf(folder.jobsDatabase(), "Rooms", "leaf").at(30)); // job 26's first room
    const QByteArray damaged = test::fileBytes(folder.jobsDatabase());
    dialogs->clear();
    open();
    expectDamageNamedFirst();
    EXPECT_EQ(dialogs->shown().first().title, "Database Management");
    EXPECT_EQ(listed(), withEmptyRows(ThreeJobs, 7));
    typeNumber("40");
    dialogs->clear();
    window->close();
    EXPECT_TRUE(test::fileBytes(folder.jobsDatabase()) == damaged);

    // A sound file opens without a word, and so does the damaged one once repaired.
    window.reset();
    ASSERT_TRUE(jobstore::repairJobDatabase(folder.jobsDatabase(), dbfile::positionalTables()).replaced);
    dialogs->clear();
    open();
    EXPECT_EQ(shownTexts(), QStringList());
}

// A job file of a later version is named in both messages of the opening, and nothing is written
// into it.
TEST_F(ProgramMaintenance, AJobFileOfALaterVersionIsNamedWithWhatToDoAndNotWritten)
{
    saveJobs();
    Database::open(folder.jobsDatabase()).execute("PRAGMA user_version = 3");
    const QByteArray before = test::fileBytes(folder.jobsDatabase());
    const QString later =
        QStringLiteral(" 3041\rThe job database %1 was written by a later version of Hestwick Kelvoran (layout 3; "
                       "this version knows layout 2 and earlier).\rIt has not been changed. Use the later version, "
                       "or restore a copy saved by this one.\rJob database: %2")
            .arg(QDir::toNativeSeparators(folder.jobsDatabase()), folder.jobsDatabase());
    open();
    EXPECT_EQ(shownTexts(), (QStringList{"Error reading the next job number: " + later,
                                         "Error reading the job list: " + later}));
    EXPECT_EQ(test::fileBytes(folder.jobsDatabase()), before);

    // Compaction and repair would write it in this version's way: refused in the same words.
    const QString refused = later.section("\rJob database: ", 0, 0);
    for (const auto &[button, title, failed] :
         {std::tuple("cmdCompactProject", "Compact Project Database", "Error compacting database: "),
          std::tuple("cmdRepairProject", "Repair Project Database", "Error repairing database: ")}) {
        dialogs->clear();
        click(button);
        ASSERT_EQ(dialogs->shown().size(), 1) << button;
        EXPECT_EQ(dialogs->shown().first().title, title);
        EXPECT_EQ(dialogs->shown().first().text.toStdString(), (failed + refused).toStdString());
    }
    EXPECT_EQ(test::fileBytes(folder.jobsDatabase()), before);
    EXPECT_EQ(test::filesIn(folder.path()), (QStringList{"LINIFILE.MDB", "LOADDATA.MDB", "LPROJECTS.MDB"}));
}

// ---- Compacting and repairing ------------------------------------------------------------------

TEST_F(ProgramMaintenance, CompactingKeepsEveryJobReloadsTheListAndTheNextDeletionWorks)
{
    saveJobs();
    open();
    // Another machine saves a job while the window is open.
    Database::open(folder.jobsDatabase()).execute("INSERT INTO Projects (JobNumber, Customername, JobDate) VALUES (30, 'Meanwhile', '4/1/2026')");
    const QStringList rows = test::dumpDatabase(folder.jobsDatabase());
    dialogs->clear();
    click("cmdCompactProject");
    const QString copy = datedCopyName(folder.jobsDatabase(), QDate::currentDate());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown().first().title, "Compact Project Database");
    const QStringList lines = dialogs->shown().first().text.split('\r');
    EXPECT_EQ(lines.value(0), "Compacting process complete.");
    EXPECT_TRUE(lines.value(1).startsWith("Compacted: " + folder.jobsDatabase() + " (")) << lines.value(1).toStdString();
    EXPECT_EQ(lines.value(2), "A copy from before is kept as " + copy + ".");
    EXPECT_EQ(test::dumpDatabase(folder.jobsDatabase()), rows);
    EXPECT_EQ(test::dumpDatabase(copy), rows);
    EXPECT_EQ(listed(), withEmptyRows(ThreeJobs + QStringList{"30/Meanwhile/4/1/2026"}, 7));

    clickCell(3, 0);
    dialogs->answerNext(answer::Yes);
    click("cmdConfirmDelete");
    EXPECT_FALSE(jobStored(30));
    EXPECT_TRUE(jobStored(27));
}

TEST_F(ProgramMaintenance, ACompactionThatCannotRunSaysSoAndChangesNothing)
{
    saveJobs();
    open();
    const QByteArray bytes = test::fileBytes(folder.jobsDatabase());
    const int saved = Database::busyTimeout();
    Database::setBusyTimeout(50);
    {
        Database holder = Database::open(folder.jobsDatabase(), OpenMode::Exclusive);
        dialogs->clear();
        click("cmdCompactProject");
    }
    Database::setBusyTimeout(saved);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown().first().text,
              "Error compacting database:  3045\r" + failureExplanation(err::FileInUse, folder.jobsDatabase())
                  + "\rThe database " + folder.jobsDatabase() + " was left as it was.");
    EXPECT_EQ(dialogs->shown().first().title, "Compact Project Database");
    EXPECT_TRUE(test::fileBytes(folder.jobsDatabase()) == bytes);
    EXPECT_EQ(test::filesIn(folder.path()), (QStringList{"LINIFILE.MDB", "LOADDATA.MDB", "LPROJECTS.MDB"}));
}

TEST_F(ProgramMaintenance, RepairingTheJobsSaysWhatWasFoundAndLostAndListsTheJobsAgain)
{
    saveJobs();
    open();
    dialogs->clear();
    click("cmdRepairProject");
    EXPECT_EQ(shownTexts(), QStringList{"Repair process complete.\rNo damage was found in " + folder.jobsDatabase()
                                        + "; it was not changed."});
    EXPECT_EQ(dialogs->shown().first().title, "Repair Project Database");

    test::damagePage(folder.jobsDatabase(), test::pagesOf(folder.jobsDatabase(), "Rooms", "leaf").at(30)); // job 26's first room
    dialogs->clear();
    click("cmdRepairProject");
    ASSERT_EQ(dialogs->shown().size(), 1);
    const QString notice = dialogs->shown().first().text;
    EXPECT_TRUE(notice.startsWith("Repair process complete.\rFound in " + folder.jobsDatabase() + ":\r")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("\rLost:\rThe rooms of the jobs: 89 rows were recovered; the rest could not be read.\r"))
        << notice.toStdString();
    EXPECT_TRUE(notice.endsWith("\rThe damaged file is kept as " + datedCopyName(folder.jobsDatabase(), QDate::currentDate()) + "."));
    EXPECT_TRUE(jobStored(26));
    EXPECT_TRUE(roomsStored(25) && roomsStored(27));
    EXPECT_FALSE(roomsStored(26));
    EXPECT_EQ(listed(), withEmptyRows(ThreeJobs, 7));
}

TEST_F(ProgramMaintenance, RepairingTheDesignDataRefusesToMoveDefaultRowsAndSaysWhy)
{
    open();
    const QString design = folder.designDatabase();
    test::damagePage(design, test::pagesOf(design, "DEFUFACTORS").first());
    const QByteArray damaged = test::fileBytes(design);
    dialogs->clear();
    click("cmdRepairDefaults");
    // The repair must leave it: the rebuild from the factory copy is offered instead (No).
    ASSERT_EQ(dialogs->shown().size(), 2);
    const QString notice = dialogs->shown().first().text;
    EXPECT_EQ(dialogs->shown().first().title, "Repair Program Database");
    EXPECT_TRUE(notice.startsWith("Error repairing database:  3343\rFound in " + design + ":\r")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("\rThe repair would not keep it whole:\rDEFUFACTORS cannot be read whole"));
    EXPECT_TRUE(notice.endsWith("\rThe database " + design + " was left as it was."));
    EXPECT_EQ(shownTexts()[1], rebuildQuestion(design, ProgramDataState{true, {}}, factoryCopyForRun(dbfile::designData())));
    EXPECT_EQ(dialogs->shown()[1].buttons, Buttons::YesNo);
    EXPECT_TRUE(test::fileBytes(design) == damaged);

    // Yes rebuilds it, the damaged file kept.
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click("cmdRepairDefaults");
    ASSERT_EQ(dialogs->shown().size(), 3);
    EXPECT_TRUE(shownTexts()[2].contains("was rebuilt from the factory copy")) << shownTexts()[2].toStdString();
    EXPECT_TRUE(checkProgramData(design).sound());
    // The copy is the damaged file page by page (SQLite's copy moves the header's counters on).
    QByteArray kept = test::fileBytes(datedCopyName(design, QDate::currentDate())), was = damaged;
    for (QByteArray *bytes : {&kept, &was})
        for (int at : {24, 25, 26, 27, 40, 41, 42, 43, 92, 93, 94, 95, 96, 97, 98, 99})
            (*bytes)[at] = 0;
    EXPECT_TRUE(kept == was);

    QFile::remove(design);
    dialogs->clear();
    click("cmdRepairDefaults");
    EXPECT_EQ(shownTexts(), QStringList{"Error repairing database:  3024\r" + failureExplanation(err::FileNotFound, design)
                                        + "\rThe database " + design + " was left as it was."});
}

// A design-data file cut short, whose list of tables SQLite cannot read: the repair says what it
// found and why it can recover nothing, then offers the rebuild, which carries what the pages
// still give.
TEST_F(ProgramMaintenance, RepairingADesignDataFileCutShortSaysWhatItFound)
{
    open();
    const QString design = folder.designDatabase();
    const qint64 whole = QFileInfo(design).size();
    QFile::resize(design, 160 * 1024);
    Database::closeKeptConnections();
    const QByteArray cut = test::fileBytes(design);
    dialogs->clear();
    click("cmdRepairDefaults");
    ASSERT_EQ(dialogs->shown().size(), 2) << shownTexts().join('|').toStdString();
    EXPECT_EQ(shownTexts()[0], QStringLiteral("Error repairing database:  3343\rFound in %1:\rIt is cut short: it ends "
                                              "after 160 KiB, where its header says %2 KiB.\rThe repair would not keep it "
                                              "whole:\rNo row of it can be recovered: its list of tables cannot be "
                                              "read.\rThe database %1 was left as it was.")
                                   .arg(design)
                                   .arg(whole / 1024));
    EXPECT_EQ(shownTexts()[1], rebuildQuestion(design, ProgramDataState{true, {}}, factoryCopyForRun(dbfile::designData())));
    EXPECT_TRUE(test::fileBytes(design) == cut);
}

// A city table of the design data that the repair cannot read: Repair Program Data gives it its
// factory rows and says so, and the next repair finds nothing to mend.
TEST_F(ProgramMaintenance, RepairProgramDataTakesTheCityRowsItCannotReadFromTheFactoryCopy)
{
    open();
    const QString design = folder.designDatabase();
    const auto cities = [](const QString &file) {
        qint64 rows = -1;
        Database::open(file, OpenMode::ReadOnly).forEachRow("SELECT COUNT(*) FROM ILCITY", {},
                                                            [&](const QList<FieldValue> &row) { rows = row.front().integer(); });
        return rows;
    };
    const qint64 factoryRows = cities(factoryCopyForRun(dbfile::designData()));
    ASSERT_GT(factoryRows, 0);
    Database::closeKeptConnections();
    test::damagePage(design, test::pagesOf(design, "ILCITY").last());
    Database::closeKeptConnections();
    dialogs->clear();
    click("cmdRepairDefaults");
    ASSERT_EQ(dialogs->shown().size(), 1) << shownTexts().join('|').toStdString();
    const QString notice = shownTexts().first();
    EXPECT_TRUE(notice.startsWith("Repair process complete.")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("\rMade again:\rILCITY: ")) << notice.toStdString();
    EXPECT_EQ(cities(design), factoryRows);
    EXPECT_TRUE(checkProgramData(design).sound());
}

// An emptied design-data file passes its check but lacks every table: Repair Program Data offers
// the rebuild from the factory copy (No leaves it byte for byte), and Restore Defaults, which it
// stops, offers the same and then restores.
TEST_F(ProgramMaintenance, AnEmptiedDesignDataFileIsRebuiltFromWithinOnTheUsersWord)
{
    const QString design = folder.designDatabase();
    open();
    QFile::resize(design, 0);
    dialogs->clear();
    click("cmdRepairDefaults");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].buttons, Buttons::YesNo);
    EXPECT_TRUE(shownTexts()[0].startsWith("The database LOADDATA.MDB in " + QDir::toNativeSeparators(QDir::cleanPath(folder.path())) + " is empty"))
        << shownTexts()[0].toStdString();
    EXPECT_EQ(test::fileBytes(design), QByteArray());

    dialogs->clear();
    dialogs->answerNext(answer::Yes); // restore
    dialogs->answerNext(answer::Yes); // rebuild
    click("CmdRestoreDefaults");
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 5) << texts.join('|').toStdString();
    EXPECT_TRUE(texts[1].startsWith("The original program settings have not been restored:"));
    EXPECT_TRUE(texts[2].contains("LOADDATA.MDB") && texts[2].contains("Rebuild it from the factory copy"));
    EXPECT_TRUE(texts[3].contains("was rebuilt from the factory copy"));
    EXPECT_TRUE(texts[4].startsWith("The original program settings have been restored."));
    EXPECT_EQ(test::dumpTable(Database::open(design, OpenMode::ReadOnly), "DEFOPCOST").first(), "DEFOPCOST|.15");
    EXPECT_TRUE(QFileInfo::exists(datedCopyName(design, QDate::currentDate())));
}

// ---- Restoring the factory defaults ------------------------------------------------------------

TEST_F(ProgramMaintenance, RestoreDefaultsAsksFirstAndRestoresOnlyOnYes)
{
    Database::open(folder.designDatabase()).execute("UPDATE DEFOPCOST SET VALUE = 'mine'");
    open();
    dialogs->clear();
    dialogs->answerNext(answer::No);
    click("CmdRestoreDefaults");
    ASSERT_EQ(dialogs->shown().size(), 1);
    const test::ShownBox question = dialogs->shown().first();
    EXPECT_EQ(question.text, "If you change your default Temperatures, Conditions,\rUFactors and/or Utility Costs, and "
                             "the changes make it\rimpossible to perform realistic calculations, click on YES\rto restore "
                             "the original progam values.\r\rYou can then go to Temperatures and Conditions and \radjust "
                             "the values to reflect the conditions in your area.");
    EXPECT_EQ(question.title, "Restore Program Defaults");
    EXPECT_EQ(question.buttons, Buttons::YesNoDefaultNo) << "Enter must not wipe the contractor's defaults";
    EXPECT_EQ(question.icon, Icon::None);
    const auto values = [&] { return test::dumpTable(Database::open(folder.designDatabase(), OpenMode::ReadOnly), "DEFOPCOST"); };
    EXPECT_EQ(values().first(), "DEFOPCOST|mine");

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click("CmdRestoreDefaults");
    ASSERT_EQ(dialogs->shown().size(), 2);
    // The defaults as they were are kept under a dated name, which the notice gives.
    const QString copy = datedCopyName(folder.designDatabase(), QDate::currentDate());
    EXPECT_EQ(dialogs->shown()[1].text, "The original program settings have been restored.\rGo to Temperatures and "
                                        "Conditions to adjust them\ras needed for your location.\rYour defaults as "
                                        "they were are kept in " + QDir::toNativeSeparators(copy) + ".");
    EXPECT_EQ(dialogs->shown()[1].title, "Restore Defaults");
    EXPECT_EQ(values().first(), "DEFOPCOST|.15");
    EXPECT_EQ(values().last(), "DEFOPCOST|mine"); // the SEER is the user's
    EXPECT_EQ(test::dumpTable(Database::open(copy, OpenMode::ReadOnly), "DEFOPCOST").first(), "DEFOPCOST|mine");
}

TEST_F(ProgramMaintenance, ARestoreThatCannotWriteSaysWhatWasNotRestored)
{
    Database::open(folder.designDatabase()).execute("UPDATE DEFOPCOST SET VALUE = 'mine'");
    const QByteArray design = test::fileBytes(folder.designDatabase());
    open();
    test::FaultyFileSystem files;
    files.writeProtect(folder.designDatabase());
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click("CmdRestoreDefaults");
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown()[1].text, "The original program settings have not been restored:\r" + folder.designDatabase()
                                            + " cannot be written (error 3027).\rNothing was changed.");
    EXPECT_EQ(dialogs->shown()[1].title, "Restore Defaults");
    EXPECT_TRUE(test::fileBytes(folder.designDatabase()) == design);
}

// The disk gone as the restore writes its first page over the old: the file cannot be seen as it
// was, so the notice names the dated copy that holds the defaults, and never says nothing changed.
TEST_F(ProgramMaintenance, ARestoreCutShortOnceItWritesNamesTheCopyThatHoldsTheDefaults)
{
    Database::open(folder.designDatabase()).execute("UPDATE DEFOPCOST SET VALUE = 'mine'");
    open();
    test::FaultyFileSystem files;
    Database::closeKeptConnections(); // opened again through the faulty file layer
    const QString design = QFileInfo(folder.designDatabase()).canonicalFilePath();
    files.watch([&](test::FileOperation operation, const QString &file) {
        if (operation == test::FileOperation::Write && file == design && !files.hasFailed())
            files.failAt(test::FileOperation::Write, 1, true); // this write and every one after it
    });
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    dialogs->whenShown([&](const test::ShownBox &) {
        if (!files.hasFailed())
            return; // the question
        files.watch(nullptr);
        files.heal(); // the disk is back once the failure is told
    });
    click("CmdRestoreDefaults");
    dialogs->whenShown(nullptr);
    ASSERT_TRUE(files.hasFailed());
    ASSERT_GE(dialogs->shown().size(), 2);
    const QString copy = datedCopyName(folder.designDatabase(), QDate::currentDate());
    ASSERT_TRUE(QFileInfo::exists(copy));
    const QString notice = dialogs->shown()[1].text;
    EXPECT_TRUE(notice.startsWith("The original program settings have not been restored:\r")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("kept as " + QDir::toNativeSeparators(copy))) << notice.toStdString();
    EXPECT_FALSE(notice.contains("Nothing was changed")) << notice.toStdString();
    EXPECT_EQ(test::dumpTable(Database::open(copy, OpenMode::ReadOnly), "DEFOPCOST").first(), "DEFOPCOST|mine");
}

// ---- Records and files with a way back ---------------------------------------------------------

// A job without rooms and a job file without its table of change numbers: Repair Project Database
// gives both back after a dated copy and says what it made again.
TEST_F(ProgramMaintenance, RepairingTheJobsGivesBackWhatTheFileLacks)
{
    saveJobs();
    {
        Database db = Database::open(folder.jobsDatabase());
        db.execute("DELETE FROM Rooms WHERE JobNumber = 26");
        db.execute("DROP TABLE JobChanges");
    }
    open();
    dialogs->clear();
    click("cmdRepairProject");
    const QString copy = datedCopyName(folder.jobsDatabase(), QDate::currentDate());
    EXPECT_EQ(shownTexts(),
              QStringList{"Repair process complete.\r" + folder.jobsDatabase()
                          + " reads whole, but what this version needs of it was missing or held wrongly:\rThe table "
                            "JobChanges (the jobs' change numbers) "
                            "was missing: it was made again.\rJob 26 (Customer 26) had no rooms stored: it was given "
                            "its 30 rooms, empty, with the job's own design conditions, for its rooms to be entered "
                            "again.\rThe file as it was is kept as " + copy + "."});
    EXPECT_TRUE(roomsStored(26));
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(listed(), withEmptyRows(ThreeJobs, 7));
}

// Two records of one job number cannot be saved: the window offers to give the second a number of
// its own (No, the default, leaves them; Yes renumbers it, the counter moving past).
TEST_F(ProgramMaintenance, ASharedJobNumberIsOfferedANumberOfItsOwn)
{
    saveJobs();
    {
        Database db = Database::open(folder.jobsDatabase());
        db.execute("CREATE TABLE Copied AS SELECT * FROM Projects");
        db.execute("DROP TABLE Projects");
        db.execute("ALTER TABLE Copied RENAME TO Projects");
        db.execute("INSERT INTO Projects (JobNumber, Customername, JobDate) VALUES (26, 'Second Record', '4/1/2026')");
    }
    open();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].buttons, Buttons::YesNoDefaultNo);
    EXPECT_TRUE(shownTexts()[0].startsWith("Job 26 is stored 2 times in the job database (Customer 26; Second Record)"))
        << shownTexts()[0].toStdString();

    window.reset();
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    open();
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(shownTexts()[1], "The record of Second Record is now job 28.");
    EXPECT_EQ(listed(), withEmptyRows({"25/Customer 25/3/5/2026", "26/Customer 26/3/6/2026", "27/Customer 27/3/7/2026",
                                       "28/Second Record/4/1/2026"},
                                      7));
    EXPECT_EQ(numberBox()->text(), "29");
    EXPECT_TRUE(roomsStored(28));
}

// A number two records share, left shared: Confirm Delete deletes the record picked, never the
// other customer of that number, and the rooms both showed stay while a record keeps the number.
TEST_F(ProgramMaintenance, ConfirmDeleteOnASharedNumberDeletesOnlyTheRecordPicked)
{
    saveJobs();
    {
        Database db = Database::open(folder.jobsDatabase());
        db.execute("CREATE TABLE Copied AS SELECT * FROM Projects");
        db.execute("DROP TABLE Projects");
        db.execute("ALTER TABLE Copied RENAME TO Projects");
        db.execute("UPDATE Projects SET Customername = 'Whitfield, Dale & Karen' WHERE JobNumber = 26");
        db.execute("INSERT INTO Projects (JobNumber, Customername, JobDate) VALUES (26, 'Second Record', '4/1/2026')");
    }
    const auto customersOf26 = [&] {
        QStringList names;
        Database::open(folder.jobsDatabase(), OpenMode::ReadOnly)
            .forEachRow("SELECT Customername FROM Projects WHERE JobNumber = 26 ORDER BY rowid", {},
                        [&](const QList<FieldValue> &row) { names << row.at(0).text(); });
        return names;
    };
    const auto changeOf26 = [&] {
        const Recordset change = Database::open(folder.jobsDatabase(), OpenMode::ReadOnly)
                                     .openQuery("SELECT Change FROM JobChanges WHERE JobNumber = 26");
        return change.eof() ? 0 : change.field(0).integer();
    };
    open(); // the offer of numbers of their own declined (No, the default)
    ASSERT_EQ(dialogs->shown().size(), 1);
    ASSERT_EQ(listed().mid(0, 4), (QStringList{ThreeJobs[0], "26/Whitfield, Dale & Karen/3/6/2026", ThreeJobs[2],
                                               "26/Second Record/4/1/2026"}));

    // The question names the record picked and says the rooms stay, for the other record.
    clickCell(1, 0);
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click("cmdConfirmDelete");
    EXPECT_EQ(shownTexts(), QStringList{"Delete job 26 (Whitfield, Dale & Karen, Normal quality)?\rIts customer details are removed "
                                        "from the job database and cannot be brought back.\rThe rooms stored under "
                                        "job 26 stay, with the other record of that number (Second Record)."});
    EXPECT_EQ(customersOf26(), QStringList{"Second Record"});
    EXPECT_TRUE(roomsStored(26));
    EXPECT_EQ(changeOf26(), 1) << "a deletion moves the number's change on";
    EXPECT_EQ(listed().mid(0, 4), (QStringList{ThreeJobs[0], ThreeJobs[2], "26/Second Record/4/1/2026", "//"}));

    // The last record of the number takes the rooms with it.
    clickCell(2, 1);
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click("cmdConfirmDelete");
    EXPECT_EQ(shownTexts(), QStringList{DeleteQuestion.arg("26 (Second Record, Normal quality)")});
    EXPECT_TRUE(customersOf26().isEmpty());
    EXPECT_FALSE(roomsStored(26));
    EXPECT_EQ(changeOf26(), 2);
    EXPECT_TRUE(jobStored(25) && roomsStored(25) && jobStored(27) && roomsStored(27));
}

// A record another program changed after the list was read is not the one the user picked:
// nothing is deleted, the user is told, and the list shows the file as it is.
TEST_F(ProgramMaintenance, ARecordChangedSinceItWasListedIsNotDeleted)
{
    saveJobs();
    open();
    clickCell(1, 0);
    Database::open(folder.jobsDatabase()).execute("UPDATE Projects SET Customername = 'Renamed' WHERE JobNumber = 26");
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    click("cmdConfirmDelete");
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown()[1].text,
              "Nothing was deleted: job 26 (Customer 26, Normal quality) is no longer stored in " + folder.jobsDatabase()
                  + " as the list showed it (another program changed, moved or deleted it meanwhile).\rThe list now "
                    "shows the job database as it is; pick the job again to delete it.");
    EXPECT_TRUE(jobStored(26) && roomsStored(26));
    EXPECT_EQ(listed().mid(0, 3), (QStringList{ThreeJobs[0], "26/Renamed/3/6/2026", ThreeJobs[2]}));
}

// ---- Menu bar and closing ----------------------------------------------------------------------

TEST_F(ProgramMaintenance, TheMenuBarOpensTheOtherSetupWindowsAndExitSetupReturns)
{
    open();
    QStringList names, captions;
    for (const QAction *entry : window->findChild<QMenuBar *>()->actions()) {
        names << entry->objectName();
        captions << entry->text();
    }
    EXPECT_EQ(names, (QStringList{"ExitBar", "BasicBar", "TemperaturesBar", "MaintenanceBar", "DuctBar", "HelpBar"}));
    EXPECT_EQ(captions, (QStringList{"Exit Setup", "Basic Setup", "Temperatures and Conditions", "Print Setup",
                                     "Duct Specifications", "Help"}));
    for (const char *entry : {"BasicBar", "TemperaturesBar", "MaintenanceBar", "DuctBar"})
        find<QAction>(entry)->trigger();
    EXPECT_EQ(requested, (QStringList{"LSetup1", "LSetup2", "LPrintSetup", "LSetup5"}));
    EXPECT_TRUE(window->isLoaded()); // the catalogue closes it once the next window is open

    typeNumber("60");
    find<QAction>("ExitBar")->trigger();
    EXPECT_FALSE(window->isLoaded());
    EXPECT_GE(mainMenuShown, 1);
    EXPECT_EQ(counter(), 60);
}

TEST_F(ProgramMaintenance, ClosingReturnsToTheMainMenuOnlyWhileItIsTheCurrentWindow)
{
    open();
    window->close();
    EXPECT_EQ(mainMenuShown, 1);

    mainMenuShown = 0;
    open();
    CurrentWindow::set(WindowName::BasicSetup); // a menu switch opened Basic Setup first
    window->close();
    EXPECT_EQ(mainMenuShown, 0);
}

} // namespace
