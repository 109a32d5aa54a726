// The job list, the next job number and deleting a job, on a job database that saving uses.
#include "JobTestData.h"

#include "jobstore/JobList.h"
#include "jobstore/JobMaintenance.h"
#include "jobstore/SaveData.h"
#include "platform/files/AppError.h"
#include "platform/DatabaseDump.h"
#include "support/DatabaseFileTools.h"
#include "support/ErrorNumber.h"
#include "support/FaultyFileSystem.h"
#include "support/QtPrinters.h"

#include <QDate>
#include <random>
#include <vector>
#include <gtest/gtest.h>

using namespace hk;
using namespace hk::jobstore;

namespace {

// Builds on test::OpenJobTest, whose document, data and save() the helpers use. jobs() is the one
// job database that every check here reads, writes and dumps.
class JobMaintenance : public test::OpenJobTest {
protected:
    // Saves the open job as new jobs: 25, 26, ... while the counter runs on.
    void saveNewJobs(int count)
    {
        // Clearing JobNumber before each save makes every save add a new job. With the counter at
        // 25, a count of 3 gives jobs 25, 26 and 27 for "Customer 1" to "Customer 3", and leaves
        // the counter at 28.
        for (int i = 1; i <= count; ++i) {
            test::fillHeader(document, [&](auto &part) {
                part.JobNumber.clear();
                part.CustomerName = QStringLiteral("Customer %1").arg(i);
            });
            ASSERT_TRUE(save().saved);
        }
    }
    QString jobs() const { return data.jobDatabasePath(); }
    // A snapshot of the whole file as text rows. Two snapshots are compared as lists, and rows are
    // picked out by their "Table|field|" prefix.
    QStringList tablesAndRows() const { return test::dumpDatabase(jobs()); }
    // Counts the Rooms rows directly, without going through Projects, so rooms whose job record is
    // gone still count. A saved job here has 30 of them, one per slot.
    std::int64_t roomsOf(int job) const
    {
        return data.open().openQuery("SELECT count(*) FROM Rooms WHERE JobNumber = ?", {FieldValue(job)}).field(0).integer();
    }
};

// Job 7 is inserted by hand after jobs 25 to 27, yet it is listed last. The list keeps stored
// order, not numeric order, and a job with Null fields is listed with empty texts and named false.
TEST_F(JobMaintenance, TheListShowsEveryJobInStoredOrderWithANullAsNothing)
{
    saveNewJobs(3);
    // Only JobNumber is given, so the customer name and job date of this row are Null.
    data.open().execute("INSERT INTO Projects (JobNumber) VALUES (7)");
    const QString today = document.job().header.JobDate;
    const QList<ListedJob> listed = listJobs(jobs());
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed[0].jobNumber, "25");
    EXPECT_EQ(listed[0].number, 25);
    EXPECT_TRUE(listed[0].named);
    EXPECT_EQ(listed[0].customerName, "Customer 1");
    EXPECT_EQ(listed[0].jobDate, today);
    EXPECT_EQ(listed[2].jobNumber, "27");
    EXPECT_EQ(listed[3].jobNumber, "7");
    EXPECT_EQ(listed[3].customerName, "");
    EXPECT_FALSE(listed[3].named);
    EXPECT_EQ(listed[3].jobDate, "");
    // A fresh job database with no jobs lists nothing rather than failing.
    EXPECT_TRUE(listJobs(test::TempDataFolder().jobsDatabase()).isEmpty());
}

TEST_F(JobMaintenance, TheNextNumberIsWrittenOnlyAsAWholeNumberAboveEveryStoredJob)
{
    saveNewJobs(3); // jobs 25, 26, 27; the counter stands at 28
    // A job far above the counter, so "above every stored job" means above 500 here, not above the
    // counter's 28.
    data.open().execute("INSERT INTO Projects (JobNumber, Customername) VALUES (500, 'Numbered by hand')");
    // shown is the text the window displayed. setNextJobNumber receives it back so it can tell a
    // number left as shown from a new one.
    const NextJobNumber shown = readNextJobNumber(jobs());
    ASSERT_EQ(shown.text, "28");
    ASSERT_EQ(shown.highestJob, 500);

    struct Case {
        QString typed;
        NextNumberOutcome outcome;
        QString stored;
    };
    // Leading zeros and surrounding spaces are dropped before storing, as " 0000600 " becomes
    // "600". The number must be above 500, so "500", "27" and "0" are refused. 2147483646 is the
    // largest one written, and 2147483647 already counts as TooLarge. Signs, fractions, exponents
    // and thousands separators are not whole numbers.
    const QList<Case> cases = {
        {"501", NextNumberOutcome::Written, "501"},
        {" 0000600 ", NextNumberOutcome::Written, "600"},
        {"2147483646", NextNumberOutcome::Written, "2147483646"},
        {"500", NextNumberOutcome::NotAboveJobs, "28"},
        {"27", NextNumberOutcome::NotAboveJobs, "28"},
        {"0", NextNumberOutcome::NotAboveJobs, "28"},
        {"", NextNumberOutcome::NotAWholeNumber, "28"},
        {"   ", NextNumberOutcome::NotAWholeNumber, "28"},
        {"abc", NextNumberOutcome::NotAWholeNumber, "28"},
        {"600abc", NextNumberOutcome::NotAWholeNumber, "28"},
        {"-600", NextNumberOutcome::NotAWholeNumber, "28"},
        {"600.5", NextNumberOutcome::NotAWholeNumber, "28"},
        {"6E3", NextNumberOutcome::NotAWholeNumber, "28"},
        {"1,000", NextNumberOutcome::NotAWholeNumber, "28"},
        {"2147483647", NextNumberOutcome::TooLarge, "28"},
        {"99999999999999999999", NextNumberOutcome::TooLarge, "28"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The counter is put back to 28 before each case, so a Written case cannot change what the
        // next case starts from.
        data.setCounter(28);
        // Taken before the call, so a refused number can be shown to have left the file untouched,
        // not merely to have restored the counter.
        const std::uint32_t counter = test::changeCounter(jobs());
        const NextNumberResult result = setNextJobNumber(jobs(), shown.text, c.typed);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.stored, c.stored);
        // The highest stored job is reported whatever the outcome, including on refusals.
        EXPECT_EQ(result.highestJob, 500);
        EXPECT_EQ(readNextJobNumber(jobs()).text, c.stored);
        if (c.outcome != NextNumberOutcome::Written) {
            EXPECT_EQ(test::changeCounter(jobs()), counter) << "a refused number wrote to the file";
        }
    }
}

// The highest job number is what SQLite makes of every stored job number as a whole number: a text
// by its leading digits (0 for none), a fraction cut towards zero, a number beyond the range the
// largest whole number, Null left out. Job tables of any declared type, with or without the
// unique index, are filled with random mixtures of awkward numbers, and each answer compared
// with that rule worked out by SQLite over every row.
TEST(HighestJobNumber, IsEveryStoredNumberReadAsAWholeNumberWhateverTheColumnHolds)
{
    // As SQL literals, so that every storage class is among them: Null, texts, whole numbers,
    // fractions and blobs.
    const std::vector<QString> awkward = {
        "NULL", "''", "' '", "'abc'", "'12abc'", "'007'", "' 42'", "'-5'", "'+9'", "'1e9'",
        "'99999999999999999999'", "'-99999999999999999999'", "'2147483647'", "'0x1F'", "'3.99'",
        "'\u200b7'", "'Z'", "-3", "0", "25", "26", "9223372036854775807", "-9223372036854775808", "2.5", "-2.5",
        "1e300", "-1e300", "X'3838'", "X'78'", "'0025'", "'25 '",
    };
    const char *declared[] = {"INTEGER UNIQUE", "INTEGER", "TEXT UNIQUE", "TEXT", "", "REAL UNIQUE",
                              "NUMERIC", "BLOB UNIQUE", "INTEGER UNIQUE COLLATE NOCASE"};
    // A fixed seed makes every run build the same tables, so a failure repeats.
    std::mt19937 random(3343);
    for (const char *type : declared) {
        for (int round = 0; round < 40; ++round) {
            test::TempDataFolder folder;
            const QString path = folder.jobsDatabase();
            QStringList stored;
            {
                Database db = Database::open(path);
                db.execute(QStringLiteral("DROP TABLE Projects"));
                db.execute(QStringLiteral("CREATE TABLE Projects (JobNumber %1, Customername TEXT)").arg(QLatin1String(type)));
                // From 0 to 7 rows. An empty table, or one holding only Nulls, makes SQLite's max
                // give Null, so the expected answer is then no highest job at all.
                const int count = int(random() % 8);
                for (int i = 0; i < count; ++i) {
                    const QString value = awkward[random() % awkward.size()];
                    try {
                        db.execute(QStringLiteral("INSERT INTO Projects (JobNumber) VALUES (%1)").arg(value));
                        stored << value;
                    } catch (const AppError &) {
                        // a value the unique index already holds
                    }
                }
            }
            // The expected value is worked out by SQLite itself over the rows that went in. max
            // skips Null, and the CAST applies the whole-number reading to every other storage
            // class.
            Recordset rule = Database::open(path, OpenMode::ReadOnly)
                                 .openQuery(QStringLiteral("SELECT max(CAST(JobNumber AS INTEGER)) FROM Projects"));
            const std::optional<std::int64_t> expected =
                rule.field(0).isNull() ? std::nullopt : std::optional<std::int64_t>(rule.field(0).integer());
            SCOPED_TRACE(std::string(type) + ": " + stored.join(QStringLiteral(", ")).toStdString());
            EXPECT_EQ(readNextJobNumber(path).highestJob, expected);
            // "x" is not a whole number, so this call writes nothing, yet it must still report the
            // same highest job.
            EXPECT_EQ(setNextJobNumber(path, QStringLiteral("1"), QStringLiteral("x")).highestJob, expected);
        }
    }
}

TEST_F(JobMaintenance, ANumberLeftAsItWasShownWritesNothingEvenWhenTheCounterMovedOn)
{
    saveNewJobs(1);
    const NextJobNumber shown = readNextJobNumber(jobs());
    // After job 25 the counter stands at 26.
    ASSERT_EQ(shown.text, "26");
    // Another machine saves a job while the window is open.
    saveNewJobs(1);
    const std::uint32_t counter = test::changeCounter(jobs());
    // Typing back the shown "26", with or without spaces, is Unchanged. So the stale 26 is not
    // written over the 27 another save has since taken.
    for (const QString &typed : {QStringLiteral("26"), QStringLiteral(" 26 ")}) {
        const NextNumberResult result = setNextJobNumber(jobs(), shown.text, typed);
        EXPECT_EQ(result.outcome, NextNumberOutcome::Unchanged);
    }
    EXPECT_EQ(test::changeCounter(jobs()), counter);
    EXPECT_EQ(data.counter(), 27);
}

TEST_F(JobMaintenance, ASetNumberIsTheNextNewJobsAndACounterWithoutARowGetsOne)
{
    saveNewJobs(2);
    // After jobs 25 and 26 the window shows "27". Writing 1000 makes the next new job 1000 and
    // moves the counter to 1001.
    EXPECT_EQ(setNextJobNumber(jobs(), "27", "1000").outcome, NextNumberOutcome::Written);
    saveNewJobs(1);
    EXPECT_EQ(document.job().header.JobNumber, "1000");
    EXPECT_EQ(data.counter(), 1001);

    // With no counter row, the shown text is empty. Setting a number then inserts exactly one row
    // instead of updating none.
    data.open().execute("DELETE FROM JobNumber");
    EXPECT_EQ(readNextJobNumber(jobs()).text, "");
    EXPECT_EQ(setNextJobNumber(jobs(), "", "2000").outcome, NextNumberOutcome::Written);
    EXPECT_EQ(data.counter(), 2000);
    EXPECT_EQ(data.open().openTable("JobNumber").recordCount(), 1);
}

TEST_F(JobMaintenance, TheNextNumberIsCheckedAgainstAJobSavedMeanwhile)
{
    saveNewJobs(1);
    const NextJobNumber shown = readNextJobNumber(jobs());
    // Job 300 is stored after the window read "26". A typed 200 is above 26 but not above 300, so
    // it is refused, and the counter stays 26.
    data.open().execute("INSERT INTO Projects (JobNumber) VALUES (300)");
    const NextNumberResult result = setNextJobNumber(jobs(), shown.text, "200");
    EXPECT_EQ(result.outcome, NextNumberOutcome::NotAboveJobs);
    EXPECT_EQ(result.highestJob, 300);
    EXPECT_EQ(data.counter(), 26);
}

TEST_F(JobMaintenance, DeletingAJobTakesItsRecordAndRoomsAndNothingElse)
{
    saveNewJobs(3);
    QStringList others = tablesAndRows();
    // The expected remainder is the snapshot without what the deletion should take. That is job
    // 26's rooms, its JobChanges row, and its Projects row, which is found by the customer name
    // "Customer 2".
    others.removeIf([](const QString &row) {
        return row.startsWith("Rooms|26|") || row.startsWith("JobChanges|26|")
               || (row.startsWith("Projects|") && row.contains("|Customer 2|"));
    });

    const DeletedJob deleted = deleteJob(jobs(), 26);
    EXPECT_TRUE(deleted.recordDeleted);
    EXPECT_TRUE(deleted.roomsDeleted);
    EXPECT_TRUE(data.record(26).isEmpty());
    EXPECT_EQ(roomsOf(26), 0);
    QStringList after = tablesAndRows();
    // The deletion moves the job's change number on, so a save that read it notices.
    EXPECT_EQ(after.filter("JobChanges|26|"), QStringList{"JobChanges|26|2"});
    // JobNumber rows are left out on both sides of the comparison. The counter is checked on its
    // own below and must still be 28.
    after.removeIf([](const QString &row) { return row.startsWith("JobNumber|") || row.startsWith("JobChanges|26|"); });
    others.removeIf([](const QString &row) { return row.startsWith("JobNumber|"); });
    EXPECT_EQ(after, others);
    EXPECT_EQ(data.counter(), 28);

    // A job already gone changes nothing.
    const std::uint32_t counter = test::changeCounter(jobs());
    // A second deletion of the same job reports no record deleted, and the change counter shows
    // that nothing was written.
    const DeletedJob again = deleteJob(jobs(), 26);
    EXPECT_FALSE(again.recordDeleted);
    EXPECT_EQ(test::changeCounter(jobs()), counter);

    // A record without rooms goes on its own.
    data.open().execute("DELETE FROM Rooms WHERE JobNumber = 27");
    const DeletedJob bare = deleteJob(jobs(), 27);
    EXPECT_TRUE(bare.recordDeleted);
    EXPECT_FALSE(bare.roomsDeleted);
    EXPECT_TRUE(data.record(27).isEmpty());
    // Job 25 keeps its record and all 30 of its rooms.
    EXPECT_FALSE(data.record(25).isEmpty());
    EXPECT_EQ(roomsOf(25), 30);
}

TEST_F(JobMaintenance, LeftoverRoomsWithoutTheirJobAreNotDeleted)
{
    saveNewJobs(1);
    // Only the Projects row goes, leaving its 30 rooms. Deletion starts from the record, so with
    // no record it deletes none of these rooms.
    data.open().execute("DELETE FROM Projects WHERE JobNumber = 25");
    EXPECT_FALSE(deleteJob(jobs(), 25).recordDeleted);
    EXPECT_EQ(roomsOf(25), 30);
}

TEST_F(JobMaintenance, AFailureAtAnyStepOfADeletionLeavesTheJobWholeOrGoneWhole)
{
    saveNewJobs(3);
    // Each attempt starts from these bytes, the file with jobs 25 to 27, written back by the reset
    // step.
    const QByteArray bytes = data.fileBytes();
    const QStringList before = tablesAndRows();
    // One clean deletion first, to learn the exact rows a finished deletion leaves.
    ASSERT_TRUE(deleteJob(jobs(), 26).recordDeleted);
    const QStringList after = tablesAndRows();

    test::FaultyFileSystem files;
    // Each fault run is made twice, with lasting off and on. The trace marks the second with "
    // on".
    for (const bool lasting : {false, true}) {
        test::failEachStep(
            files, [&] { test::writeFileBytes(jobs(), bytes); }, [&] { deleteJob(jobs(), 26); },
            [&](bool succeeded, int step) {
                SCOPED_TRACE(testing::Message() << "failing from step " << step << (lasting ? " on" : ""));
                const QStringList now = tablesAndRows();
                if (succeeded) {
                    EXPECT_EQ(now, after);
                } else {
                    // A failed attempt may leave either the whole job or none of it. Rows from
                    // only part of the deletion fail here.
                    EXPECT_TRUE(now == before || now == after) << "a job half deleted";
                }
            },
            lasting);
    }
}

TEST_F(JobMaintenance, AFailureAtAnyStepOfSettingTheNumberLeavesTheOldOrTheNew)
{
    saveNewJobs(2);
    const QByteArray bytes = data.fileBytes();
    test::FaultyFileSystem files;
    for (const bool lasting : {false, true}) {
        test::failEachStep(
            files, [&] { test::writeFileBytes(jobs(), bytes); },
            [&] {
                // Any outcome other than Written is turned into a thrown failure, so the fault run
                // sees a refusal as an attempt that failed.
                if (setNextJobNumber(jobs(), "27", "900").outcome != NextNumberOutcome::Written)
                    throw AppError(err::DatabaseFailure, "not written");
            },
            [&](bool succeeded, int step) {
                SCOPED_TRACE(testing::Message() << "failing from step " << step << (lasting ? " on" : ""));
                const int counter = data.counter();
                if (succeeded) {
                    EXPECT_EQ(counter, 900);
                } else {
                    // After a failure the counter may be the old 27 or the new 900, never anything
                    // between.
                    EXPECT_TRUE(counter == 27 || counter == 900) << counter;
                }
            },
            lasting);
    }
}

TEST_F(JobMaintenance, TheJobDatabaseMissingOrHeldIsAnErrorAndChangesNothing)
{
    // The folder itself does not exist, so each of the four calls must report PathNotFound.
    const QString missing = data.folder() + "gone/LPROJECTS.MDB";
    EXPECT_EQ(test::errorNumberOf([&] { listJobs(missing); }), err::PathNotFound);
    EXPECT_EQ(test::errorNumberOf([&] { readNextJobNumber(missing); }), err::PathNotFound);
    EXPECT_EQ(test::errorNumberOf([&] { setNextJobNumber(missing, "1", "2"); }), err::PathNotFound);
    EXPECT_EQ(test::errorNumberOf([&] { deleteJob(missing, 25); }), err::PathNotFound);

    saveNewJobs(1);
    const QByteArray bytes = data.fileBytes();
    const int saved = Database::busyTimeout();
    // A short busy timeout, so calls blocked by the held file fail quickly. The old value is put
    // back after the block.
    Database::setBusyTimeout(50);
    {
        Database holder = data.open();
        // An open write transaction on another connection holds the file. Both writing calls then
        // fail with FileInUse instead of waiting.
        Transaction writing = holder.transaction();
        EXPECT_EQ(test::errorNumberOf([&] { setNextJobNumber(jobs(), "26", "90"); }), err::FileInUse);
        EXPECT_EQ(test::errorNumberOf([&] { deleteJob(jobs(), 25); }), err::FileInUse);
    }
    Database::setBusyTimeout(saved);
    // The file is byte for byte as it was after the save, so neither refused call wrote anything.
    EXPECT_EQ(data.fileBytes(), bytes);
}

} // namespace
