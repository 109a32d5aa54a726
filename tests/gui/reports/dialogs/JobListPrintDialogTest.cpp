// The print dialog of the main menu: the job list in its three orders, the boxes its choice
// enables, and the print run from the chosen job's saved record.

#include "PrintDialogFixture.h"

#include "jobstore/RoomTexts.h"
#include "platform/sqlite/Database.h"
#include "support/DatabaseFileTools.h"
#include "support/FaultedPages.h"
#include "reports/WorkedJob.h"
#include "reports/dialogs/JobListPrintDialog.h"
#include "shared/widgets/CurrentWindow.h"

#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <functional>
#include <QScrollBar>
#include <QTableView>
#include "support/FilledParts.h"
#include "support/widgets/OpenDocument.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

class JobListPrintDialogTest : public PrintDialogTest {
protected:
    JobListPrintDialogTest()
    {
        places.places.insert(QStringLiteral("MainMenu"), QPoint(1200, 900));
        CurrentWindow::set(WindowName::MainMenu);
    }

    void addJob(std::int64_t number, const char *name, const char *date, const Fields &flags = {})
    {
        Fields fields = flags;
        fields.insert(QStringLiteral("Customername"), FieldValue(name));
        fields.insert(QStringLiteral("JobDate"), FieldValue(date));
        job.addJob(number, fields);
    }

    JobListPrintDialog &open()
    {
        dialog = std::make_unique<JobListPrintDialog>();
        dialog->setWindowPlaces(&places);
        QObject::connect(dialog.get(), &JobListPrintDialog::mainMenuEnabledRequested,
                         [this](bool enabled) { mainMenuEnabled << enabled; });
        dialog->load();
        return *dialog;
    }
    QTableView *grid() const { return control<QTableView>(dialog.get(), QStringLiteral("GridJobs")); }
    QString cellText(int row, int column) const { return grid()->model()->index(row, column).data().toString(); }
    QStringList listed() const
    {
        QStringList rows;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            rows << cellText(row, 0) + QLatin1Char('|') + cellText(row, 1);
        return rows;
    }
    // A click on the row of the grid, as the user makes it.
    void choose(int row)
    {
        const QRect cell = grid()->visualRect(grid()->model()->index(row, 1));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    std::unique_ptr<JobListPrintDialog> dialog;
    QList<bool> mainMenuEnabled;
};

const Fields LoadDone{{QStringLiteral("LoadDone"), FieldValue("Y")}};

TEST_F(JobListPrintDialogTest, OpensBesideTheMainMenuWithItsJobsOldestFirstAndNothingChosen)
{
    addJob(1, "Baker", "12/1/2026", LoadDone);
    addJob(2, "adams", "2/1/2026");
    addJob(3, "Clark", "1/15/2025");
    JobListPrintDialog &window = open();

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hestwick Kelvoran - Print Reports"));
    EXPECT_EQ(window.leftTwips(), 1600);
    EXPECT_EQ(window.topTwips(), 1700);
    EXPECT_EQ(mainMenuEnabled, QList<bool>{false});
    EXPECT_EQ(control<QLabel>(&window, QStringLiteral("Label1"))->text(), QStringLiteral("Print Menu"));
    EXPECT_TRUE(control<QLabel>(&window, QStringLiteral("lblinstructions"))->text().endsWith(
        QStringLiteral("click on \"Print Current Selections\" to start printing.         ")));

    // Fifteen rows while the jobs fit, the first job in the first row; dates by the day they stand for.
    QStringList expected{QStringLiteral("3|Clark"), QStringLiteral("2|adams"), QStringLiteral("1|Baker")};
    while (expected.size() < 15)
        expected << QStringLiteral("|");
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(grid()->model()->columnCount(), 5);

    EXPECT_EQ(window.chosenJob(), std::nullopt);
    EXPECT_TRUE(enabledBoxes(&window).isEmpty());
    EXPECT_FALSE(window.printPair()->isPending());
    EXPECT_EQ(control<QPushButton>(&window, QStringLiteral("cmdListOrder"))->text(),
              QStringLiteral("List Alphabetically"));
    EXPECT_EQ(control<QCheckBox>(&window, QStringLiteral("Check7"))->text(),
              QStringLiteral("Design Criteria Used in Performing Calculations "));

    // The columns in sight fit: a click on a name never scrolls the job number out of sight.
    choose(1);
    EXPECT_EQ(grid()->horizontalScrollBar()->value(), 0);
}

TEST_F(JobListPrintDialogTest, AChosenJobEnablesTheReportsItsDoneFlagsAllow)
{
    addJob(1, "Only load", "1/1/2026", LoadDone);
    addJob(2, "Nothing done", "1/2/2026");
    addJob(3, "Everything done", "1/3/2026",
           {{QStringLiteral("LoadDone"), FieldValue("Y")}, {QStringLiteral("DuctDone"), FieldValue("Y")},
            {QStringLiteral("BidDone"), FieldValue("Y")}, {QStringLiteral("HeatDone"), FieldValue("Y")},
            {QStringLiteral("CoolDone"), FieldValue("Y")}, {QStringLiteral("PayBackDone"), FieldValue("Y")}});
    addJob(4, "Flags not quite Y", "1/4/2026",
           {{QStringLiteral("LoadDone"), FieldValue("y")}, {QStringLiteral("CoolDone"), FieldValue("Y ")},
            {QStringLiteral("HeatDone"), FieldValue::null()}});
    JobListPrintDialog &window = open();

    choose(0);
    EXPECT_EQ(window.chosenJob()->header.CustomerName, QStringLiteral("Only load"));
    EXPECT_EQ(enabledBoxes(&window), (QStringList{QStringLiteral("Check1"), QStringLiteral("Check2"),
                                                  QStringLiteral("Check7"), QStringLiteral("Check11")}));
    choose(1);
    EXPECT_EQ(enabledBoxes(&window), QStringList{QStringLiteral("Check11")});
    choose(2);
    EXPECT_EQ(enabledBoxes(&window).size(), 9);
    choose(3);
    EXPECT_EQ(enabledBoxes(&window), QStringList{QStringLiteral("Check11")});

    // An empty row disables every box and leaves the job chosen before.
    choose(8);
    EXPECT_TRUE(enabledBoxes(&window).isEmpty());
    EXPECT_EQ(window.chosenJob()->header.CustomerName, QStringLiteral("Flags not quite Y"));
}

TEST_F(JobListPrintDialogTest, TheListOrderGoesAlphabeticalThenNewestFirstAndLeavesNoJobChosen)
{
    addJob(1, "Baker", "12/1/2026", LoadDone);
    addJob(2, "adams", "2/1/2026");
    addJob(3, "Clark", "1/15/2025");
    JobListPrintDialog &window = open();
    choose(0);
    tick(&window, "Check1");

    click(&window, "cmdListOrder");
    EXPECT_EQ(listed().mid(0, 3),
              (QStringList{QStringLiteral("2|adams"), QStringLiteral("1|Baker"), QStringLiteral("3|Clark")}));
    EXPECT_EQ(control<QPushButton>(&window, QStringLiteral("cmdListOrder"))->text(), QStringLiteral("List by Date"));
    EXPECT_EQ(window.chosenJob(), std::nullopt);
    EXPECT_TRUE(enabledBoxes(&window).isEmpty());

    click(&window, "cmdListOrder");
    EXPECT_EQ(listed().mid(0, 3),
              (QStringList{QStringLiteral("1|Baker"), QStringLiteral("2|adams"), QStringLiteral("3|Clark")}));
    EXPECT_EQ(control<QPushButton>(&window, QStringLiteral("cmdListOrder"))->text(),
              QStringLiteral("List Alphabetically"));

    // The tick made earlier stays, but no job is chosen: printing asks for one.
    EXPECT_TRUE(window.printPair()->isPending());
    clickPrint(window);
    EXPECT_EQ(job.dialogs->lastText(), QStringLiteral("Click on a job in the Job List to select it."));
    EXPECT_EQ(job.dialogs->shown().back().title, QStringLiteral("Print Reports"));
    EXPECT_TRUE(printers.documents.isEmpty());
    EXPECT_EQ(printers.runs, 0);
}

// A Normal and a Best quote for one house, and a job of the same customer at another address:
// each row shows its number, date and quality whole beside the name, which takes the rest of the
// list's width (shown whole as its tip), and the address is across, as in the search list.
TEST_F(JobListPrintDialogTest, JobsOfOneCustomerAreToldApartByNumberDateAndQuality)
{
    const char *name = "Whitfield, Dale & Karen";
    const Fields elm{{QStringLiteral("Address1"), FieldValue("6215 Brandywine Court")}};
    Fields normal = elm;
    normal.insert(QStringLiteral("OptnButton"), FieldValue("Normal"));
    Fields best = elm;
    best.insert(QStringLiteral("OptnButton"), FieldValue("Best"));
    addJob(104, name, "12/15/2026", normal);
    addJob(105, name, "12/15/2026", best);
    addJob(6, "Jones", "1/7/2026", {{QStringLiteral("Address1"), FieldValue("40 Lakeshore Road")}});
    JobListPrintDialog &window = open();
    const auto row = [this](int at) {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells << cellText(at, column);
        return cells.join(QLatin1Char('|'));
    };
    EXPECT_EQ(row(0), QStringLiteral("6|Jones|1/7/2026|Normal|40 Lakeshore Road"));
    EXPECT_EQ(row(1), QStringLiteral("104|Whitfield, Dale & Karen|12/15/2026|Normal|6215 Brandywine Court"));
    EXPECT_EQ(row(2), QStringLiteral("105|Whitfield, Dale & Karen|12/15/2026|Best|6215 Brandywine Court"));
    EXPECT_EQ(grid()->model()->index(1, 1).data(Qt::ToolTipRole).toString(), QString::fromLatin1(name));

    // As wide as the view asks for the texts it shows: nothing cut.
    for (const int column : {0, 2, 3})
        EXPECT_LE(static_cast<QAbstractItemView *>(grid())->sizeHintForColumn(column), grid()->columnWidth(column)) << column;
    int shown = 0;
    for (int column = 0; column < 4; ++column)
        shown += grid()->columnWidth(column);
    EXPECT_LE(shown, grid()->viewport()->width()) << "the number, name, date and quality in sight";
    EXPECT_GT(grid()->columnWidth(1), twips(600));
    EXPECT_GT(grid()->horizontalScrollBar()->maximum(), 0) << "the address is across";

    choose(2);
    ASSERT_TRUE(window.chosenJob().has_value());
    EXPECT_EQ(window.chosenJob()->header.OptnButton, QStringLiteral("Best"));
    click(&window, "cmdListOrder"); // alphabetical: Jones, then the two quotes in stored order
    EXPECT_EQ(row(1).section(QLatin1Char('|'), 0, 0) + row(2).section(QLatin1Char('|'), 3, 3), QStringLiteral("104Best"));
}

TEST_F(JobListPrintDialogTest, ManyJobsGetOneRowEach)
{
    for (int number = 1; number <= 7; ++number)
        addJob(number, "Customer", "1/1/2026");
    open();
    EXPECT_EQ(grid()->model()->rowCount(), 7);
}

TEST_F(JobListPrintDialogTest, TheGreyPrintButtonExplainsUntilABoxIsTicked)
{
    addJob(1, "Baker", "1/1/2026", LoadDone);
    JobListPrintDialog &window = open();
    choose(0);
    tick(&window, "Check2");
    EXPECT_TRUE(window.printPair()->isPending());
    tick(&window, "Check2", false);
    EXPECT_FALSE(window.printPair()->isPending());
    clickPrint(window);
    ASSERT_EQ(job.dialogs->shown().size(), 1);
    EXPECT_EQ(job.dialogs->shown()[0].text, QStringLiteral("Select one or more items to print."));
    EXPECT_EQ(job.dialogs->shown()[0].title, QStringLiteral("Print Reports"));
}

TEST_F(JobListPrintDialogTest, PrintingPrintsTheChosenJobFromItsSavedRecordAndRooms)
{
    addJob(4, "Baker", "1/1/2026", LoadDone);
    addRooms(4, QStringLiteral("Den"), {{QStringLiteral("QW"), FieldValue("2500")}, {QStringLiteral("GTHL"), FieldValue("2,500")}});
    JobListPrintDialog &window = open();
    choose(0);
    // Another job's room in memory is not printed: the chosen job's rooms are read.
    test::jobRooms()[1].S = QStringLiteral("Room of another job");
    tick(&window, "Check1");
    tick(&window, "Check11"); // the cover sheet prints last, for the same job
    clickPrint(window);

    ASSERT_EQ(printers.documents.size(), 2);
    EXPECT_EQ(printers.titles, QStringList{QStringLiteral("Baker")});
    EXPECT_TRUE(printers.firstPageTexts(1).contains(QStringLiteral("PROPOSAL FOR:")));
    EXPECT_TRUE(printers.firstPageTexts(1).contains(QStringLiteral("Baker")));
    const QStringList texts = printers.firstPageTexts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Heat Load Summary Report for Baker")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Den")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Room of another job")));
    EXPECT_TRUE(job.dialogs->shown().isEmpty());

    // Afterwards: nothing ticked, the grey button back, the same job chosen, its boxes enabled,
    // and the rooms in memory as they were.
    EXPECT_TRUE(window.tickedBoxes().isEmpty());
    EXPECT_FALSE(window.printPair()->isPending());
    EXPECT_EQ(window.chosenJob()->header.JobNumber, QStringLiteral("4"));
    EXPECT_EQ(enabledBoxes(&window).size(), 4);
    EXPECT_EQ(test::jobRooms()[1].S, QStringLiteral("Room of another job"));
    EXPECT_FALSE(hourglassShown());
}

TEST_F(JobListPrintDialogTest, PrintingAnotherJobLeavesTheOpenJobAndWhatIsUnsavedAsTheyWere)
{
    addJob(4, "Baker", "1/1/2026", LoadDone);
    addRooms(4, QStringLiteral("Den"), {{QStringLiteral("QW"), FieldValue("2500")}, {QStringLiteral("GTHL"), FieldValue("2,500")}});
    // The open job: calculated rooms, a customer typed, a room typed and not calculated, unsaved.
    model::JobDocument &document = jobDocument();
    RoomList worked = test::jobRooms();
    putWorkedRooms(worked);
    test::jobRooms() = worked;
    test::fillHeader(document, [](JobHeader &header) {
        header.CustomerName = QStringLiteral("Open Customer");
        header.JobNumber = QStringLiteral("4");
    });
    document.setCurrentRoom(2);
    document.setStatus(model::JobStatus::Existing);
    document.markUnsaved(model::JobPart::Header | model::JobPart::Rooms);
    const model::Job before = document.job();

    JobListPrintDialog &window = open();
    choose(0);
    tick(&window, "Check1");
    clickPrint(window);

    // The chosen job as its file keeps it, never the open one of the same number.
    ASSERT_EQ(printers.documents.size(), 1);
    const QStringList texts = printers.firstPageTexts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Heat Load Summary Report for Baker")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Den")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" 2500 ")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Living Room")));

    const model::Job after = document.job();
    EXPECT_EQ(after.header, before.header);
    EXPECT_EQ(after.conditions, before.conditions);
    EXPECT_EQ(after.rooms, before.rooms);
    EXPECT_EQ(after.returns, before.returns);
    EXPECT_EQ(document.currentRoom(), 2);
    EXPECT_EQ(document.status(), model::JobStatus::Existing);
    EXPECT_EQ(document.unsaved(), model::JobPart::Header | model::JobPart::Rooms);
}

TEST_F(JobListPrintDialogTest, ATickedBoxPrintsForTheJobChosenLaterEvenWhenItIsDisabledThere)
{
    addJob(1, "Loads done", "1/1/2026", LoadDone);
    addJob(2, "Nothing done", "1/2/2026");
    addRooms(2, QStringLiteral("Hall"), {});
    JobListPrintDialog &window = open();
    choose(0);
    tick(&window, "Check1");
    choose(1);
    EXPECT_FALSE(control<QCheckBox>(&window, QStringLiteral("Check1"))->isEnabled());
    clickPrint(window);
    ASSERT_EQ(printers.documents.size(), 1);
    EXPECT_TRUE(printers.firstPageTexts(0).contains(QStringLiteral("Heat Load Summary Report for Nothing done")));
}

// Of two records of one job number, the row picked is the job chosen and printed, each by its place.
TEST_F(JobListPrintDialogTest, OfTwoRecordsOfOneJobNumberTheRowPickedPrints)
{
    addJob(5, "Ashford", "1/1/2026", LoadDone);
    {
        // As another program may leave the file: the records without the index that keeps numbers apart.
        Database db = Database::open(job.folder.jobsDatabase());
        db.execute(QStringLiteral("CREATE TABLE Copied AS SELECT * FROM Projects"));
        db.execute(QStringLiteral("DROP TABLE Projects"));
        db.execute(QStringLiteral("ALTER TABLE Copied RENAME TO Projects"));
    }
    addJob(5, "Brennan", "1/2/2026", LoadDone);
    addRooms(5, QStringLiteral("Hall"), {});
    JobListPrintDialog &window = open();
    ASSERT_EQ(listed().mid(0, 2), (QStringList{QStringLiteral("5|Ashford"), QStringLiteral("5|Brennan")}));
    for (const auto &[row, name] : {std::pair{1, "Brennan"}, {0, "Ashford"}}) {
        SCOPED_TRACE(name);
        choose(row);
        ASSERT_TRUE(window.chosenJob().has_value());
        EXPECT_EQ(window.chosenJob()->header.CustomerName, QLatin1StringView(name));
        tick(&window, "Check1");
        const qsizetype before = printers.documents.size();
        clickPrint(window);
        ASSERT_EQ(printers.documents.size(), before + 1);
        EXPECT_TRUE(printers.firstPageTexts(before).contains(QStringLiteral("Heat Load Summary Report for ") + QLatin1StringView(name)));
    }
}

TEST_F(JobListPrintDialogTest, AReportThatFailsIsNamedAndThePointerComesBack)
{
    addJob(1, "Baker", "1/1/2026", LoadDone);
    addRooms(1, QStringLiteral("Den"), {});
    JobListPrintDialog &window = open();
    choose(0);
    tick(&window, "Check1");
    printers.printerFails = true;
    // The hourglass while the report is printed, the normal pointer for the box that names it.
    QList<bool> hourglassWhenSent, hourglassAtBox;
    printers.whenSent = [&] { hourglassWhenSent << hourglassShown(); };
    job.dialogs->whenShown([&](const ShownBox &) { hourglassAtBox << hourglassShown(); });
    clickPrint(window);
    EXPECT_TRUE(printers.documents.isEmpty());
    ASSERT_EQ(job.dialogs->shown().size(), 1);
    EXPECT_EQ(job.dialogs->shown()[0].text, QStringLiteral("Error printing Load Calculation Summary Report:  482"));
    EXPECT_EQ(hourglassWhenSent, QList<bool>{true});
    EXPECT_EQ(hourglassAtBox, QList<bool>{false});
    EXPECT_FALSE(hourglassShown());
    EXPECT_TRUE(window.tickedBoxes().isEmpty());
}

TEST_F(JobListPrintDialogTest, WithoutAPrinterACancelledFileNamePrintsNothingAndSaysNothing)
{
    addJob(1, "Baker", "1/1/2026", LoadDone);
    JobListPrintDialog &window = open();
    choose(0);
    tick(&window, "Check1");
    printers.printersInstalled = false;
    printers.cancelFileName = true;
    clickPrint(window);
    EXPECT_TRUE(printers.documents.isEmpty());
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
    // Still ticked, to print once a file is named.
    EXPECT_EQ(window.tickedBoxes(), QStringList{QStringLiteral("Check1")});
}

TEST_F(JobListPrintDialogTest, PrinterSetupSaysSoWhenNoPrinterIsInstalled)
{
    JobListPrintDialog &window = open();
    click(&window, "Command3");
    EXPECT_EQ(printers.setups, 1);
    EXPECT_TRUE(job.dialogs->shown().isEmpty());

    printers.printersInstalled = false;
    click(&window, "Command3");
    EXPECT_EQ(printers.setups, 1);
    ASSERT_EQ(job.dialogs->shown().size(), 1);
    EXPECT_EQ(job.dialogs->shown()[0].text,
              QStringLiteral("No printer is installed. Reports are printed to a PDF file that you name when you print."));
    EXPECT_EQ(job.dialogs->shown()[0].title, QStringLiteral("Printer Setup"));
}

TEST_F(JobListPrintDialogTest, TheJobsAreThoseOfTheDataFolderWhereSavingWritesThem)
{
    // A program folder of its own, whose job database has no jobs.
    TempDataFolder programFolder;
    appState().ProgramFolder = programFolder.path();
    addJob(8, "Saved on the share", "1/1/2026", LoadDone);
    open();
    EXPECT_EQ(listed()[0], QStringLiteral("8|Saved on the share"));
}

TEST_F(JobListPrintDialogTest, EveryWayOfClosingGivesTheMainMenuBack)
{
    JobListPrintDialog &window = open();
    click(&window, "Command1");
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(mainMenuEnabled, (QList<bool>{false, true}));

    window.load();
    window.close();
    EXPECT_EQ(mainMenuEnabled, (QList<bool>{false, true, false, true}));
}

TEST_F(JobListPrintDialogTest, ReopenedItStartsAfresh)
{
    addJob(1, "Baker", "1/1/2026", LoadDone);
    JobListPrintDialog &window = open();
    click(&window, "cmdListOrder");
    choose(0);
    tick(&window, "Check1");
    click(&window, "Command1");
    EXPECT_EQ(grid()->model()->rowCount(), 0) << "closed, it keeps no list";
    window.load();
    EXPECT_TRUE(window.tickedBoxes().isEmpty());
    EXPECT_TRUE(enabledBoxes(&window).isEmpty());
    EXPECT_EQ(window.listOrder(), jobstore::JobListOrder::DateOldestFirst);
    EXPECT_EQ(window.chosenJob(), std::nullopt);
}

// A list of many jobs opened again reuses the memory the list before it freed: a reopening
// faults in no page of its list or its sort's keys again.
TEST_F(JobListPrintDialogTest, OpenedAgainItReusesTheMemoryItsListFreed)
{
    constexpr int Jobs = 20000;
    Database::open(job.folder.jobsDatabase())
        .execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                 "INSERT INTO Projects (JobNumber, Customername, JobDate) "
                 "SELECT i, 'Whitfield ' || i, '12/' || (i % 28 + 1) || '/2026' FROM n",
                 {FieldValue(Jobs)});
    JobListPrintDialog &window = open();
    QApplication::processEvents(); // painted
    for (int opening = 0; opening < 2; ++opening) { // the allocator settles where a list lies
        window.close();
        window.load();
        QApplication::processEvents();
    }
    // The fewest faults of three reopenings: a busy machine may fault a page in for its own
    // reasons (pages moved or merged), never fault one out that stayed.
    long faulted = -1;
    for (int round = 0; round < 3; ++round) {
        window.close();
        const long before = faultedPages();
        window.load();
        QApplication::processEvents();
        const long thisRound = faultedPages() - before;
        faulted = faulted < 0 ? thisRound : std::min(faulted, thisRound);
    }
    ASSERT_EQ(grid()->model()->rowCount(), Jobs);
    // The list takes 16 bytes a job and the sort's keys 8: a page holds those of 170 jobs.
    EXPECT_LT(faulted, Jobs / 170 / 4) << faulted << " pages faulted in";
}

TEST_F(JobListPrintDialogTest, AJobDatabaseThatCannotBeUsedIsNamedWithWhatIsWrongAndLeftAsItWas)
{
    const QString file = job.folder.jobsDatabase();
    const struct {
        const char *what;
        std::function<void()> spoil;
        QString told;
        QString number;
    } cases[] = {
        {"random bytes", [&] { test::writeFileBytes(file, test::randomBytes(8192, 25)); },
         QStringLiteral("The database LPROJECTS.MDB in %1 is damaged.")
             .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath())),
         QStringLiteral("3343")},
        // A later layout under a number of its own, not that of damage.
        {"a later layout", [&] { Database::open(file).execute(QStringLiteral("PRAGMA user_version = 7")); },
         QStringLiteral("The job database %1 was written by a later version of Hestwick Kelvoran (layout 7")
             .arg(QDir::toNativeSeparators(file)),
         QStringLiteral("3041")},
    };
    addJob(4, "Baker", "1/1/2026", LoadDone);
    addRooms(4, QStringLiteral("Den"), {});
    const QByteArray sound = test::fileBytes(file);
    // Each way the list reaches the file: filling it, choosing a job, printing the chosen job.
    const struct {
        const char *when;
        std::function<void()> reach;
    } ways[] = {
        {"the list filled", [&] { open(); }},
        {"a job chosen", [&] { choose(0); }},
        {"the chosen job printed",
         [&] {
             tick(dialog.get(), "Check1");
             clickPrint(*dialog);
         }},
    };
    for (const auto &[what, spoil, told, number] : cases) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(std::string(what) + ", " + ways[way].when);
            test::writeFileBytes(file, sound);
            if (way > 0) {
                open();
                if (way > 1)
                    choose(0);
            }
            spoil();
            const QByteArray before = test::fileBytes(file);
            job.dialogs->clear();
            ways[way].reach();
            ASSERT_FALSE(job.dialogs->shown().isEmpty());
            const auto &shown = job.dialogs->shown()[0];
            EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Error getting job data:  ") + number + QLatin1Char('\r')))
                << qPrintable(shown.text);
            EXPECT_TRUE(shown.text.contains(told)) << qPrintable(shown.text);
            EXPECT_EQ(shown.title, QStringLiteral("Database Error"));
            EXPECT_EQ(test::fileBytes(file), before) << "written";
        }
    }
}

} // namespace

// A stored total that is not the sum of its prices is asked about before the proposal prints, in
// the words the bid worksheet's Print asks with: the sum printed, the total as typed, or nothing
// printed; the stored job stays as it is.
TEST_F(JobListPrintDialogTest, AProposalWhoseTotalIsNotTheSumOfItsPricesIsAskedAboutFirst)
{
    addJob(6, "Dale", "2/1/2026",
           {{QStringLiteral("BidDone"), FieldValue("Y")},
            {QStringLiteral("BPRICEEQUIPMENT"), FieldValue("4200")},
            {QStringLiteral("BPRICEOTHER"), FieldValue("850")},
            {QStringLiteral("BTOTAL"), FieldValue("6000")}});
    JobListPrintDialog &window = open();
    choose(0);
    const auto printProposal = [&](int answer) -> QStringList {
        job.dialogs->clear();
        job.dialogs->answerNext(answer);
        const qsizetype before = printers.documents.size();
        tick(&window, "Check10");
        clickPrint(window);
        return printers.documents.size() > before ? printers.firstPageTexts(before) : QStringList();
    };

    QStringList page = printProposal(1);
    ASSERT_EQ(job.dialogs->shown().size(), 1);
    const ShownBox &asked = job.dialogs->shown().front();
    EXPECT_EQ(asked.title, QStringLiteral("Bid Total"));
    EXPECT_EQ(asked.text, QStringLiteral("The total, $6,000.00, is not the sum of the prices, $5,050.00.\r"
                                         "Use the sum of the prices, or keep the typed total?"));
    EXPECT_EQ(asked.choices, QStringList({"Use the Sum", "Keep Typed Total", "Cancel"}));
    EXPECT_TRUE(page.contains(QStringLiteral("$6,000.00"))) << page.join(" | ").toStdString();

    page = printProposal(0);
    EXPECT_TRUE(page.contains(QStringLiteral("$5,050.00"))) << page.join(" | ").toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("$6,000.00")));

    const qsizetype printed = printers.documents.size();
    EXPECT_TRUE(printProposal(2).isEmpty());
    EXPECT_EQ(printers.documents.size(), printed) << "Cancel prints nothing";
    window.close();
    EXPECT_EQ(Database::open(this->job.folder.jobsDatabase())
                  .openQuery(QStringLiteral("SELECT BTOTAL FROM Projects WHERE JobNumber = 6"))
                  .field(0)
                  .text(),
              QStringLiteral("6000"));
}

// A cooling cost page priced on another heat gain than the job's rooms now give says so on the
// page, printed beside the load pages that show what the rooms give; priced on theirs, it says
// nothing of it.
TEST_F(JobListPrintDialogTest, ACostPagePricedOnOtherLoadsThanTheRoomsNowGiveSaysSo)
{
    const Fields costs{{QStringLiteral("LoadDone"), FieldValue("Y")}, {QStringLiteral("CoolDone"), FieldValue("Y")},
                       {QStringLiteral("SEER"), FieldValue("13")},    {QStringLiteral("OPHOURS"), FieldValue("1000")},
                       {QStringLiteral("ELECCOST"), FieldValue(0.11)}};
    const Fields den{{QStringLiteral("BTU"), FieldValue("53602")}, {QStringLiteral("T"), FieldValue("4.466833")},
                     {QStringLiteral("QW"), FieldValue("30000")},  {QStringLiteral("GTHG"), FieldValue("53,602")},
                     {QStringLiteral("GTHL"), FieldValue("30,000")}};
    Fields stale = costs;
    stale.insert(QStringLiteral("COOLBTUH"), FieldValue("49497"));
    addJob(7, "Eaton", "2/1/2026", stale);
    addRooms(7, QStringLiteral("Den"), den);
    Fields current = costs;
    current.insert(QStringLiteral("COOLBTUH"), FieldValue("53602"));
    addJob(8, "Ford", "2/2/2026", current);
    addRooms(8, QStringLiteral("Den"), den);
    JobListPrintDialog &window = open();

    const auto coolingPage = [&](int row) -> QString {
        choose(row);
        const qsizetype before = printers.documents.size();
        tick(&window, "Check1");
        tick(&window, "Check8");
        clickPrint(window);
        EXPECT_EQ(printers.documents.size(), before + 2);
        return printers.firstPageTexts(before + 1).join(QLatin1Char(' '));
    };
    const QString eaton = coolingPage(0);
    EXPECT_TRUE(eaton.contains(QStringLiteral("These costs were worked out for a total heat gain of 49,497 BTUH; the "
                                              "rooms of this job now give 53,602 BTUH.")))
        << eaton.toStdString();
    EXPECT_TRUE(eaton.contains(QStringLiteral("Calculate the cooling costs again"))) << eaton.toStdString();
    const QString ford = coolingPage(1);
    EXPECT_FALSE(ford.contains(QStringLiteral("These costs were worked out"))) << ford.toStdString();
}

// Both cost pages of one run follow one rule: a cost saved before the loads changed prints the
// figure it was priced on, with the note that the rooms now give another. The heating page once
// priced the rooms' total without a word beside a cooling page that printed the saved figure.
TEST_F(JobListPrintDialogTest, BothCostPagesOfOneRunPrintTheSavedLoadsWithTheNote)
{
    const Fields fields{{QStringLiteral("LoadDone"), FieldValue("Y")},   {QStringLiteral("CoolDone"), FieldValue("Y")},
                        {QStringLiteral("HeatDone"), FieldValue("Y")},   {QStringLiteral("SEER"), FieldValue("13")},
                        {QStringLiteral("OPHOURS"), FieldValue("1000")}, {QStringLiteral("ELECCOST"), FieldValue(0.11)},
                        {QStringLiteral("DEGREEDAYS"), FieldValue(5000)}, {QStringLiteral("COOLBTUH"), FieldValue("40565")},
                        {QStringLiteral("HEATBTUH"), FieldValue("43818")}};
    addJob(7, "Eaton", "2/1/2026", fields);
    addRooms(7, QStringLiteral("Den"),
             {{QStringLiteral("BTU"), FieldValue("41000")}, {QStringLiteral("QW"), FieldValue("46417")},
              {QStringLiteral("GTHG"), FieldValue("41,000")}, {QStringLiteral("GTHL"), FieldValue("46,417")}});
    JobListPrintDialog &window = open();
    choose(0);
    tick(&window, "Check1");
    tick(&window, "Check8");
    tick(&window, "Check9");
    clickPrint(window);
    ASSERT_EQ(printers.documents.size(), 3);
    const QString cooling = printers.firstPageTexts(1).join(QLatin1Char(' '));
    const QString heating = printers.firstPageTexts(2).join(QLatin1Char(' '));
    EXPECT_TRUE(cooling.contains(QStringLiteral("a total heat gain of 40,565 BTUH; the rooms of this job now give "
                                                "41,000 BTUH.")))
        << cooling.toStdString();
    EXPECT_TRUE(heating.contains(QStringLiteral(" 43818 "))) << heating.toStdString();
    EXPECT_FALSE(heating.contains(QStringLiteral(" 46417 "))) << heating.toStdString();
    EXPECT_TRUE(heating.contains(QStringLiteral("a total heat loss of 43,818 BTUH; the rooms of this job now give "
                                                "46,417 BTUH.")))
        << heating.toStdString();
    EXPECT_TRUE(heating.contains(QStringLiteral("Calculate the heating costs again"))) << heating.toStdString();
}
