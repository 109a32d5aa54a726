// A stored job opened through the customer window is the job the job store reads, whole: the
// document equals readJob of the same job, for jobs this program saved, jobs another program
// wrote and jobs of a converted earlier-layout file, each as one "another job" of the document.
// A job that cannot be read whole is not opened at all.
#include "jobs/CustomerWindowFixture.h"

#include "engine/CalculateRoom.h"
#include "engine/EngineFixture.h"
#include "engine/JobDefaults.h"
#include "settings/DesignData.h"
#include "jobstore/JobChanges.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobFile.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqlNames.h"
#include "platform/sqlite/Transaction.h"
#include "shared/AppState.h"
#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/PendingActionPair.h"
#include "support/widgets/OpenDocument.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <stdexcept>

using namespace hk;
using namespace hk::test;

namespace {

class StoredJobOpening : public CustomerWindowTest {
protected:
    QString jobs() const { return fixture.folder.jobsDatabase(); }

    // The document holds the job as readJob gives it (the U-factors its record holds none of those
    // of its quality's defaults), and nothing of it is unsaved.
    void expectTheStoredJob(std::int64_t number)
    {
        std::optional<jobstore::JobRead> read = jobstore::readJob(
            jobs(), number, std::nullopt, engine::designUFactorDefaults(settings::designDataPath(appState().ProgramFolder)));
        ASSERT_TRUE(read.has_value()) << number;
        const model::JobDocument &document = jobDocument();
        const model::Job &job = document.job();
        EXPECT_EQ(job.header, read->job.header);
        EXPECT_EQ(job.conditions, read->job.conditions);
        EXPECT_EQ(job.bid, read->job.bid);
        EXPECT_EQ(job.payback, read->job.payback);
        EXPECT_EQ(job.quality, read->job.quality);
        EXPECT_EQ(job.returns, read->job.returns);
        for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
            EXPECT_TRUE(job.room(slot) == read->job.room(slot)) << "job " << number << ", room " << slot;
        EXPECT_TRUE(job == read->job) << "job " << number;
        EXPECT_FALSE(document.isUnsaved());
        EXPECT_EQ(document.currentRoom(), 1);
        ASSERT_TRUE(document.storedVersion().has_value());
        EXPECT_EQ(document.storedVersion()->jobNumber, number);
        EXPECT_EQ(document.storedVersion()->change, read->version.change);
        EXPECT_EQ(document.status(), model::JobStatus::Existing);
    }

    // A job of customer Abbott saved by this program: rooms calculated, a bid and a payback
    // typed. Its number in `number`.
    void saveAbbott(std::int64_t &number)
    {
        model::JobDocument &document = jobDocument();
        JobHeader header;
        header.CustomerName = QStringLiteral("Abbott");
        header.Address1 = QStringLiteral("3 Elm Row");
        header.OptnButton = QStringLiteral("Poor");
        document.setHeader(header);
        test::calculableRoom(test::jobRooms()[1], QStringLiteral("Hall"), 2);
        test::calculableRoom(test::jobRooms()[2], QStringLiteral("Study"), 5);
        ASSERT_NO_FATAL_FAILURE(test::calculateRooms(document, {1, 2}));
        JobBid bid;
        bid.BEQUIPMENTNAME = QStringLiteral("3 ton, Acme 16");
        bid.BPRICEEQUIPMENT = QStringLiteral("4200");
        bid.BTOTAL = QStringLiteral("4200");
        bid.BIDTITLE = QStringLiteral("Quotation");
        document.setBid(bid);
        JobPayback payback;
        payback.PSTANDARDNAME = QStringLiteral("Acme 80");
        payback.PSTANDARDPRICE = QStringLiteral("2000");
        document.setPayback(payback);
        fixture.dialogs->clear();
        const jobstore::SaveResult saved = test::saveOpenJob(document, {}, fixture.dialogs->tell());
        ASSERT_TRUE(saved.saved) << qPrintable(fixture.dialogs->lastText());
        number = saved.jobNumber;
    }
};

// Rows as another program may leave them: a slot named "na" between named rooms, results in a
// form of their own, Null fields.
void addBaird(JobDatabaseFiles &files)
{
    files.addJob(31, {{"Customername", FieldValue("Baird")},
                      {"OptnButton", FieldValue("Best")},
                      {"LoadDone", FieldValue("Y")},
                      {"BidDone", FieldValue("Y")},
                      {"TR", FieldValue("130")},
                      {"ELECCOST", FieldValue(0.11)},
                      {"SEER", FieldValue("13")},
                      {"COOLBTUH", FieldValue("24,000")},
                      {"BEQUIPMENTNAME", FieldValue("Acme 95")},
                      {"BPRICEEQUIPMENT", FieldValue("5000")},
                      {"BTOTAL", FieldValue("5000")},
                      {"BIDTITLE", FieldValue("Estimate")},
                      {"PHIEFFNAME", FieldValue("Acme 95")},
                      {"PPAYBACKPERIOD", FieldValue("4.73")}});
    const Fields results{{"QW", FieldValue("9554.1540")}, {"T", FieldValue("1.5")}, {"BTU", FieldValue("18000")},
                         {"GTHG", FieldValue("30000")},   {"GTHL", FieldValue("12000")}};
    files.addRooms(31, {roomRow(1, QStringLiteral("Kitchen"), results), roomRow(2, QStringLiteral("na")),
                        roomRow(3, QStringLiteral("Den"), {{"QW", FieldValue("2446")}, {"T", FieldValue("1")}}),
                        roomRow(4, QStringLiteral("na"))});
}

// A file of the earlier layout, a room table a job, as earlier versions wrote it.
void writeEarlierLayout(const QString &file)
{
    Database db = Database::open(file);
    Transaction transaction = db.transaction();
    db.dropTable(QString::fromLatin1(jobstore::RoomsTable));
    db.dropTable(QString::fromLatin1(jobstore::JobChangesTable));
    db.execute(QStringLiteral("PRAGMA user_version = 0"));
    const struct {
        int number;
        const char *customer;
        QStringList rooms;
    } earlier[] = {{40, "Dunn", {"Living", "na", "Bath"}}, {41, "Eady", {"Porch"}}};
    for (const auto &job : earlier) {
        db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername, JobDate, OptnButton) VALUES (?, ?, ?, ?)"),
                   {FieldValue(job.number), FieldValue(job.customer), FieldValue("3/1/2019"), FieldValue("Custom")});
        const QString table = sqlname::roomTableName(QString::number(job.number));
        db.createTable(table, jobstore::roomFieldDefs());
        for (int slot = 1; slot <= 30; ++slot) {
            QStringList columns{QStringLiteral("RRnum"), QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("QW"),
                                QStringLiteral("T"), QStringLiteral("ROOMNOTE")};
            const QString name = slot <= job.rooms.size() ? job.rooms[slot - 1] : QStringLiteral("na");
            const bool named = name != QLatin1String("na");
            db.execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (?, ?, ?, ?, ?, ?)").arg(table, columns.join(',')),
                       {FieldValue(slot), FieldValue(name), FieldValue(named ? "14" : "0"),
                        FieldValue(named ? QString::number(1000 * slot) : QStringLiteral("0")),
                        FieldValue(named ? "0.5" : "0"), FieldValue("na")});
        }
    }
    transaction.commit();
}

} // namespace

TEST_F(StoredJobOpening, TheDocumentIsTheJobTheJobStoreReadsAndAnotherJobOnceAPick)
{
    showFrom(QStringLiteral("LoadCalc"));
    std::int64_t abbott = 0;
    ASSERT_NO_FATAL_FAILURE(saveAbbott(abbott));
    addBaird(fixture);
    fixture.addJob(32, {{"Customername", FieldValue("Cole")}});
    fixture.addRooms(32, {roomRow(1, QStringLiteral("Attic"), {{"QW", FieldValue("500")}, {"T", FieldValue("0.2")},
                                                              {"HHEAT", FieldValue("12.52778")},
                                                              {"BTU", FieldValue("xyz")}})});

    QSignalSpy replaced(&jobDocument(), &model::JobDocument::jobReplaced);
    int opened = 0;
    for (const auto &[name, number] : {std::pair{"Abbott", abbott}, std::pair<const char *, std::int64_t>{"Baird", 31},
                                       std::pair<const char *, std::int64_t>{"Cole", 32}}) {
        SCOPED_TRACE(name);
        fixture.dialogs->clear();
        openJob(QLatin1String(name));
        ++opened;
        EXPECT_EQ(replaced.count(), 2 * opened) << "the job dropped for the search, then the job opened";
        expectTheStoredJob(number);
        EXPECT_TRUE(window->findChild<QWidget *>(QStringLiteral("ImgGotoWorksheet"))->isVisibleTo(window.get()));
    }
    // What was read is what opened: the bid and payback came with the job, the empty slot between
    // two rooms keeps its place in the totals, and the room whose results do not read is named once.
    EXPECT_EQ(test::openJob().bid.BEQUIPMENTNAME, QString()) << "Cole has no bid";
    EXPECT_EQ(fixture.dialogs->shown().size(), 1);
    EXPECT_TRUE(fixture.dialogs->lastText().contains(QStringLiteral("Room 1, Attic: BTU holds \"xyz\"")))
        << qPrintable(fixture.dialogs->lastText());

    openJob(QStringLiteral("Baird"));
    EXPECT_EQ(test::openJob().bid.BIDTITLE, QStringLiteral("Estimate"));
    EXPECT_EQ(test::openJob().payback.PPAYBACKPERIOD, QStringLiteral("4.73"));
    EXPECT_EQ(test::openJob().room(2).name, QStringLiteral("na"));
    EXPECT_EQ(test::openJob().structureTotals().SumQW, 9554.154 + 2446);
    EXPECT_EQ(test::openJob().quality, model::ConstructionQuality::Best);

    // New is another job too: empty, of Normal quality.
    click(QStringLiteral("cmdNewJob"));
    EXPECT_EQ(replaced.count(), 2 * opened + 3);
    EXPECT_EQ(test::openJob().bid, JobBid());
    EXPECT_EQ(test::openJob().room(1), model::Room());
    EXPECT_EQ(jobDocument().status(), model::JobStatus::New);
}

TEST_F(StoredJobOpening, JobsOfAConvertedEarlierLayoutOpenAsTheJobStoreReadsThem)
{
    writeEarlierLayout(jobs());
    ASSERT_EQ(jobstore::convertToCurrentLayout(jobs()).outcome, jobstore::LayoutConversion::Outcome::Converted);
    showFrom(QStringLiteral("LDuct"));
    QSignalSpy replaced(&jobDocument(), &model::JobDocument::jobReplaced);
    for (const auto &[name, number] : {std::pair{"Dunn", 40}, std::pair{"Eady", 41}}) {
        SCOPED_TRACE(name);
        openJob(QLatin1String(name));
        expectTheStoredJob(number);
    }
    EXPECT_EQ(replaced.count(), 4) << "each job opened after the one before was dropped for the search";
    openJob(QStringLiteral("Dunn"));
    EXPECT_EQ(test::openJob().room(2).name, QStringLiteral("na"));
    EXPECT_EQ(test::openJob().room(3).name, QStringLiteral("Bath"));
}

// A job whose rooms cannot be read is named and left unopened: no Worksheet on an empty job, the
// search kept for another job, and the job open before untouched.
TEST_F(StoredJobOpening, AJobThatCannotBeReadWholeIsNotOpened)
{
    showFrom(QStringLiteral("LoadCalc"));
    fixture.addJob(5, {{"Customername", FieldValue("Fenwick")}, {"TM", FieldValue("99")}});
    addBaird(fixture);
    openJob(QStringLiteral("Baird"));
    QSignalSpy replaced(&jobDocument(), &model::JobDocument::jobReplaced);
    fixture.dialogs->clear();
    openJob(QStringLiteral("Fenwick"));
    ASSERT_EQ(fixture.dialogs->shown().size(), 1);
    EXPECT_TRUE(fixture.dialogs->lastText().startsWith(QStringLiteral("Error getting job data:  3021")))
        << qPrintable(fixture.dialogs->lastText());
    EXPECT_EQ(replaced.count(), 1) << "only the job dropped for the search";
    EXPECT_TRUE(window->inSearchMode()) << "another job can be picked";
    EXPECT_FALSE(window->findChild<QWidget *>(QStringLiteral("ImgGotoWorksheet"))->isVisibleTo(window.get()));
    EXPECT_NE(test::openJob().conditions.TM, QStringLiteral("99")) << "nothing of the job was taken";
    EXPECT_NE(test::openJob().header.JobNumber, QStringLiteral("5"));

    click(QStringLiteral("cmdCancelFind"));
    EXPECT_EQ(test::openJob().header.CustomerName, QStringLiteral("Baird")) << "back to the job open before";
    click(QStringLiteral("cmdNewJob"));
    EXPECT_EQ(jobDocument().status(), model::JobStatus::New);
}

// The job number a stored job is opened with is the document's: the worksheet is told the saved
// record of the job the document holds.
TEST_F(StoredJobOpening, TheWorksheetIsToldTheSavedRecordOfTheDocumentsJob)
{
    showFrom(QStringLiteral("LBid"));
    addBaird(fixture);
    openJob(QStringLiteral("Baird"));
    click(QStringLiteral("ImgGotoWorksheet"));
    ASSERT_TRUE(opening.has_value());
    EXPECT_FALSE(opening->newJob);
    ASSERT_TRUE(opening->saved.has_value());
    EXPECT_EQ(opening->saved->number, 31);
    EXPECT_EQ(opening->customerName, QStringLiteral("Baird"));
}

// The window comes up only for a job worksheet or from the main menu: asked to open a job in
// any other window it says so, never a click that does nothing.
TEST_F(StoredJobOpening, OpeningAJobInAWindowThatIsNoJobWorksheetIsAnError)
{
    showFrom(QStringLiteral("LoadCalc"));
    addBaird(fixture);
    openJob(QStringLiteral("Baird"));
    CurrentWindow::set(WindowName::BasicSetup);
    EXPECT_THROW(window->GoToWorkSheet(), std::logic_error);
    CurrentWindow::forget();
    EXPECT_THROW(window->GoToWorkSheet(), std::logic_error);
    EXPECT_FALSE(opening.has_value());
    EXPECT_TRUE(window->isVisible());
}
