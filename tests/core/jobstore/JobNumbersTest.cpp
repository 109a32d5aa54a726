// Records a job number cannot open, as another program may leave them in the job database: a
// number that is a text, and two records of one number. Each list treats them alike, no search
// stops at them, each record opens by its own row, and a save never writes into the other record.
#include "JobTestData.h"

#include "jobstore/JobChanges.h"
#include "jobstore/JobCursor.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobList.h"
#include "jobstore/JobMaintenance.h"
#include "jobstore/JobNumbers.h"
#include "jobstore/SaveData.h"
#include "support/FilledParts.h"
#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"

#include <gtest/gtest.h>

using namespace hk;
using namespace hk::jobstore;

namespace {

class JobNumbers : public test::OpenJobTest {
protected:
    void SetUp() override
    {
        OpenJobTest::SetUp();
        Database db = data.open();
        // Projects as another program writes it: the job number without its unique index.
        db.execute("CREATE TABLE Copied AS SELECT * FROM Projects");
        db.execute("DROP TABLE Projects");
        db.execute("ALTER TABLE Copied RENAME TO Projects");
        for (const char *row : {"(1, 'Jones', '1 Oak Lane', '5/1/2025')", "(2, 'Smith', '12 Elm Street', '6/2/2025')",
                                "(2, 'Smith', '7 Pine Court', '3/9/2026')", "(3, 'Jarvis', '9 Low Road', '')",
                                "(4.5, 'Jansen', '', '')"})
            db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername, Address1, JobDate) VALUES ")
                       + QLatin1StringView(row));
    }

    QList<std::int64_t> searchNames(const QString &typed)
    {
        JobCursor cursor;
        cursor.setDatabase(jobDatabase);
        cursor.setSearchSource(SearchField::CustomerName, SearchPattern(typed));
        cursor.refresh();
        QList<std::int64_t> numbers;
        for (const JobMatch &match : cursor.matches())
            numbers << match.jobNumber;
        return numbers;
    }
};

} // namespace

TEST_F(JobNumbers, ARecordWithoutAWholeNumberIsLeftOutOfEveryListAndStopsNoSearch)
{
    data.open().execute("UPDATE Projects SET JobNumber = 'J-4' WHERE JobNumber = 3");
    EXPECT_EQ(searchNames("J*"), (QList<std::int64_t>{1}));
    EXPECT_EQ(searchNames("*"), (QList<std::int64_t>{1, 2, 2}));

    for (const JobListOrder order : {JobListOrder::DateOldestFirst, JobListOrder::Alphabetical}) {
        const SortedJobList list = listJobs(jobDatabase, order);
        ASSERT_EQ(list.size(), 3);
        for (qsizetype at = 0; at < list.size(); ++at)
            EXPECT_NE(JobCursor::readMatchTexts(jobDatabase, SearchField::CustomerName, list.job(at)).customerName, "Jarvis");
    }
    for (const ListedJob &job : listJobs(jobDatabase))
        EXPECT_EQ(job.number.has_value(), job.customerName != "Jarvis" && job.customerName != "Jansen")
            << job.customerName.toStdString();

    const JobNumberFaults faults = findJobNumberFaults(jobDatabase);
    ASSERT_EQ(faults.unopenable.size(), 2);
    EXPECT_EQ(faults.unopenable[0].stored, "J-4");
    EXPECT_EQ(faults.unopenable[0].customer, "Jarvis");
    EXPECT_EQ(faults.unopenable[1].stored, "4.5");
    const QString told = jobNumberFaultsText(faults);
    EXPECT_TRUE(told.endsWith(" 2 jobs have no whole job number and are not listed: \"J-4\" (Jarvis), \"4.5\" "
                              "(Jansen).")) << qPrintable(told);
}

TEST_F(JobNumbers, TwoRecordsOfOneNumberAreNamedAndEachOpensByItsRow)
{
    const JobNumberFaults faults = findJobNumberFaults(jobDatabase);
    ASSERT_EQ(faults.shared.size(), 1);
    EXPECT_EQ(faults.shared[0].number, 2);
    EXPECT_EQ(faults.shared[0].records, 2);
    EXPECT_EQ(faults.shared[0].customers, (QStringList{"Smith", "Smith"}));
    // Each record by its place, in stored order.
    ASSERT_EQ(faults.shared[0].places.size(), 2);
    EXPECT_LT(faults.shared[0].places[0], faults.shared[0].places[1]);
    for (const std::int64_t place : faults.shared[0].places)
        EXPECT_EQ(listedJobAt(Database::open(jobDatabase, OpenMode::ReadOnly), place).value().number, 2);
    EXPECT_TRUE(jobNumberFaultsText(faults).startsWith("Job 2 is stored 2 times: each record opens as picked"));

    JobCursor cursor;
    cursor.setDatabase(jobDatabase);
    cursor.setSearchSource(SearchField::CustomerName, SearchPattern("Smith*"));
    cursor.refresh();
    ASSERT_EQ(cursor.matches().size(), 2);
    QStringList addresses;
    data.open().execute("INSERT INTO Rooms (JobNumber, Slot, S) VALUES (2, 1, 'Hall')");
    for (const JobMatch &match : cursor.matches()) {
        const MatchTexts texts = JobCursor::readMatchTexts(jobDatabase, SearchField::CustomerName, match);
        addresses << texts.address;
        const std::optional<JobRead> read = readJob(jobDatabase, match.jobNumber, match.rowid, {});
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->job.header.Address1, texts.address);
        EXPECT_EQ(read->job.header.JobDate, texts.jobDate);
    }
    EXPECT_EQ(addresses, (QStringList{"12 Elm Street", "7 Pine Court"}));
}

TEST_F(JobNumbers, ASaveOfAJobWhoseNumberTwoRecordsShareWritesNothing)
{
    test::fillHeader(document, [](auto &part) { part.JobNumber = "2"; });
    const QByteArray before = data.fileBytes();
    EXPECT_FALSE(save().saved);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith("Job 2 is stored 2 times in the job database"))
        << qPrintable(dialogs->shown()[0].text);
    EXPECT_EQ(data.fileBytes(), before);

    test::fillHeader(document, [](auto &part) { part.JobNumber = "1"; });
    EXPECT_TRUE(save().saved) << qPrintable(dialogs->lastText());
}

// The way back from a shared number (Program Maintenance offers it): every record of it but the
// first is given a number of its own, the counter's, with a copy of the rooms both records
// showed; the first keeps the number and its rooms; each can then be saved.
TEST_F(JobNumbers, ASharedNumbersLaterRecordsGetNumbersOfTheirOwnAndCanThenBeSaved)
{
    {
        Database db = data.open();
        for (int slot = 1; slot <= 3; ++slot)
            db.execute("INSERT INTO Rooms (JobNumber, Slot, S) VALUES (2, ?, ?)", {FieldValue(slot), QStringLiteral("Room %1").arg(slot)});
    }
    const auto rooms = [&](int job) {
        QStringList names;
        data.open().forEachRow("SELECT S FROM Rooms WHERE JobNumber = ? ORDER BY Slot", {FieldValue(job)},
                               [&](const QList<FieldValue> &row) { names << row.at(0).text(); });
        return names;
    };
    const auto address = [&](int job) {
        return data.open().openQuery("SELECT Address1 FROM Projects WHERE JobNumber = ?", {FieldValue(job)}).field(0).text();
    };
    const QList<RenumberedRecord> renumbered = giveSharedNumberOwnNumbers(jobDatabase, 2);
    ASSERT_EQ(renumbered.size(), 1);
    EXPECT_EQ(renumbered[0].customer, "Smith");
    EXPECT_EQ(renumbered[0].number, 25);
    EXPECT_EQ(data.counter(), 26);
    EXPECT_EQ(address(2), "12 Elm Street");
    EXPECT_EQ(address(25), "7 Pine Court");
    EXPECT_EQ(rooms(25), (QStringList{"Room 1", "Room 2", "Room 3"}));
    EXPECT_EQ(rooms(2), rooms(25));
    EXPECT_TRUE(findJobNumberFaults(jobDatabase).shared.isEmpty());
    EXPECT_TRUE(giveSharedNumberOwnNumbers(jobDatabase, 2).isEmpty()) << "no longer shared";

    test::fillHeader(document, [](auto &part) { part.JobNumber = "2"; });
    EXPECT_TRUE(save().saved) << qPrintable(dialogs->lastText());
}

// Deleting one record of a shared number, as the job list shows it: that record goes, by its own
// place, and no other; the rooms both records showed stay until the number's last record goes.
// Every deletion moves the number's change on. A record no longer at its place as listed (moved by
// a compaction, or changed) is not deleted, nor is a number two records share deleted by number.
TEST_F(JobNumbers, DeletingARecordOfASharedNumberDeletesThatRecordAloneAndKeepsTheRooms)
{
    {
        Database db = data.open();
        db.execute("UPDATE Projects SET Customername = 'Smyth' WHERE Address1 = '7 Pine Court'");
        for (int slot = 1; slot <= 3; ++slot)
            db.execute("INSERT INTO Rooms (JobNumber, Slot, S) VALUES (2, ?, 'Hall')", {FieldValue(slot)});
    }
    const auto records = [&] {
        QStringList held;
        data.open().forEachRow("SELECT Customername, Address1 FROM Projects WHERE JobNumber = 2 ORDER BY rowid", {},
                               [&](const QList<FieldValue> &row) { held << row.at(0).text() + "/" + row.at(1).text(); });
        return held;
    };
    const auto roomsOf2 = [&] {
        return data.open().openQuery("SELECT count(*) FROM Rooms WHERE JobNumber = 2").field(0).integer();
    };
    const auto change = [&] { return storedChange(data.open(), 2); };
    QList<ListedJob> ofTwo;
    for (const ListedJob &job : listJobs(jobDatabase))
        if (job.number == 2)
            ofTwo << job;
    ASSERT_EQ(ofTwo.size(), 2);
    ASSERT_NE(ofTwo[0].rowid, ofTwo[1].rowid);

    EXPECT_FALSE(deleteJob(jobDatabase, 2).recordDeleted) << "by number alone: which record?";
    ListedJob moved = ofTwo[1];
    moved.customerName = QStringLiteral("Smith"); // the place as listed now holds another customer
    EXPECT_FALSE(deleteJob(jobDatabase, moved).recordDeleted);
    EXPECT_EQ(records(), (QStringList{"Smith/12 Elm Street", "Smyth/7 Pine Court"}));
    EXPECT_EQ(change(), 0);

    const DeletedJob second = deleteJob(jobDatabase, ofTwo[1]);
    EXPECT_TRUE(second.recordDeleted);
    EXPECT_FALSE(second.roomsDeleted);
    EXPECT_EQ(records(), QStringList{"Smith/12 Elm Street"});
    EXPECT_EQ(roomsOf2(), 3);
    EXPECT_EQ(change(), 1);

    const DeletedJob first = deleteJob(jobDatabase, ofTwo[0]);
    EXPECT_TRUE(first.recordDeleted);
    EXPECT_TRUE(first.roomsDeleted);
    EXPECT_TRUE(records().isEmpty());
    EXPECT_EQ(roomsOf2(), 0);
    EXPECT_EQ(change(), 2);
    EXPECT_EQ(listJobs(jobDatabase).size(), 3) << "the other jobs stay";
}
