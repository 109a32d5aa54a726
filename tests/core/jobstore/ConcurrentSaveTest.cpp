// Two machines on one job database, each with a connection of its own: a save notices that the
// job it read was saved or deleted on the other meanwhile, writes nothing until told how to go on,
// and then overwrites, keeps both, or writes the deleted job again whole.
#include "JobTestData.h"

#include "jobstore/JobChanges.h"
#include "jobstore/JobCursor.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobMaintenance.h"
#include "jobstore/RoomTexts.h"
#include "jobstore/SaveData.h"
#include "support/ScriptedDialogs.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <functional>
#include <limits>
#include <optional>

using namespace hk;
using namespace hk::jobstore;

namespace {

const QString Today = QStringLiteral("12/14/2026");

class TwoMachines : public test::OpenJobTest {
protected:
    void SetUp() override
    {
        OpenJobTest::SetUp();
        // This machine saved job 25, whose record also keeps what the document holds only once
        // the bid, payback and cost worksheets show it, and three U-factors of its first save.
        ASSERT_TRUE(save().saved);
        ASSERT_EQ(document.job().header.JobNumber, "25");
        data.open().execute("UPDATE Projects SET BINTRO = 'Thank you', BTOTAL = '16,250.50', "
                            "PPAYBACKPERIOD = '4.73', HeatDone = 'Y', CoolDone = 'Y', U1B = '0.071', "
                            "UFB = '0.052', UFC = '0.043' WHERE JobNumber = 25");
        // ...and opens it again, as the customer window does.
        JobCursor cursor;
        cursor.setDatabase(jobDatabase);
        ASSERT_TRUE(cursor.findJob(25));
        document.setStoredVersion(cursor.currentVersion());
        stored = data.record(25);
        storedRows = data.storedRooms(25);
        // The other machine's connection, held for the test: this machine's saves open their own.
        other.emplace(Database::open(jobDatabase, OpenMode::Shared));
    }

    // The other machine opens job 25, changes it and saves it through its own connection.
    void otherMachineSaves(const std::function<void(model::Job &)> &change)
    {
        model::Job job = readJob(jobDatabase, 25, {});
        const std::optional<StoredVersion> read = readStoredVersion(*other, 25);
        ASSERT_TRUE(read.has_value());
        change(job);
        JobToWrite toWrite{job.header, job, WindowName::LoadWorksheet, false, Today, &*read, SaveAnswer::Check, nullptr};
        prepareRooms(toWrite);
        const WrittenJob written = writeJob(*other, toWrite);
        ASSERT_FALSE(written.conflict.has_value());
    }

    // This machine changes the first room's people, and saves.
    SaveResult changeAndSave(SaveAnswer answer = SaveAnswer::Check)
    {
        if (jobRooms()[1].NP != "6")
            jobRooms()[1].NP = "6";
        return save({false, answer});
    }

    std::optional<Database> other;
    QMap<QString, FieldValue> stored;
    QList<RoomRecord> storedRows;
};

// Every field of `expected` in `record`, but for the four whose value this save works out by its
// own rules (an empty cooling load from the rooms' total, a zero SEER or hours as typed).
void expectEveryFieldKept(const QMap<QString, FieldValue> &record, const QMap<QString, FieldValue> &expected)
{
    const QStringList worked = {"COOLBTUH", "HEATBTUH", "SEER", "OPHOURS"};
    EXPECT_EQ(record.keys(), expected.keys());
    for (auto field = expected.cbegin(); field != expected.cend(); ++field) {
        if (!worked.contains(field.key())) {
            EXPECT_EQ(record.value(field.key()), field.value()) << field.key().toStdString();
        }
    }
}

void peopleTen(model::Job &job)
{
    RoomList rooms = roomRecordsOf(job);
    rooms[2].NP = QStringLiteral("10");
    takeRoomRecords(job, rooms);
}

} // namespace

TEST_F(TwoMachines, AJobSavedElsewhereMeanwhileIsNoticedAndNothingIsWritten)
{
    otherMachineSaves(peopleTen);
    const QByteArray afterOther = data.fileBytes();
    dialogs->clear();

    const SaveResult result = changeAndSave();
    EXPECT_FALSE(result.saved);
    ASSERT_TRUE(result.conflict.has_value());
    EXPECT_EQ(result.conflict->kind, SaveConflict::Kind::Changed);
    EXPECT_EQ(result.conflict->jobNumber, 25);
    EXPECT_TRUE(dialogs->shown().isEmpty()) << "the window asks; the save tells nothing";
    // Cancel is not saving again: the file is as the other machine left it, byte for byte.
    EXPECT_EQ(data.fileBytes(), afterOther);
    EXPECT_TRUE(document.isUnsaved());
    EXPECT_EQ(document.job().header.JobNumber, "25");

    const SaveQuestion question = conflictQuestion(*result.conflict);
    EXPECT_TRUE(question.text.startsWith("Job 25 (" + document.job().header.CustomerName
                                         + ") was changed on another program or computer since you opened or last saved it."))
        << question.text.toStdString();
    EXPECT_EQ(question.buttons, QStringList({"Save as New Job", "Overwrite", "Cancel"}));
    EXPECT_EQ(conflictAnswer(0), SaveAnswer::SaveAsNew);
    EXPECT_EQ(conflictAnswer(1), SaveAnswer::Overwrite);
    EXPECT_EQ(conflictAnswer(2), std::nullopt);
}

TEST_F(TwoMachines, OverwriteWritesThisMachinesJobAndLaterSavesNeedNoAnswer)
{
    otherMachineSaves(peopleTen);
    ASSERT_TRUE(changeAndSave().conflict.has_value());

    const SaveResult result = changeAndSave(SaveAnswer::Overwrite);
    EXPECT_TRUE(result.saved);
    EXPECT_FALSE(result.inserted);
    EXPECT_EQ(result.jobNumber, 25);
    const QList<RoomRecord> rows = data.storedRooms(25);
    EXPECT_EQ(rows.at(0).NP, "6");
    EXPECT_EQ(rows.at(1).NP, storedRows.at(1).NP) << "this machine's job, its second room as it had it";
    EXPECT_EQ(data.record(25)["BINTRO"], "Thank you");
    EXPECT_FALSE(document.isUnsaved());

    // The document now knows the job as it wrote it: saving again asks nothing.
    jobRooms()[1].NP = "7";
    const SaveResult again = save();
    EXPECT_TRUE(again.saved);
    EXPECT_FALSE(again.conflict.has_value());
}

TEST_F(TwoMachines, SaveAsNewKeepsBothJobs)
{
    otherMachineSaves(peopleTen);
    const QMap<QString, FieldValue> others = data.record(25);
    const QList<RoomRecord> othersRows = data.storedRooms(25);
    ASSERT_TRUE(changeAndSave().conflict.has_value());

    const int room = document.currentRoom();
    QSignalSpy replaced(&document, &model::JobDocument::jobReplaced);
    const SaveResult result = changeAndSave(SaveAnswer::SaveAsNew);
    EXPECT_TRUE(result.saved);
    EXPECT_TRUE(result.inserted);
    EXPECT_EQ(result.jobNumber, 26);
    EXPECT_EQ(document.job().header.JobNumber, "26");
    // Another job: read back whole as any stored job is opened, on the room the user was on.
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(document.currentRoom(), room);
    EXPECT_FALSE(document.isUnsaved());
    EXPECT_EQ(document.job().bid.BINTRO, "Thank you") << "the record it was saved from keeps it";
    EXPECT_TRUE(document.job() == readJob(jobDatabase, 26, {}));
    // The other machine's job 25 as it saved it.
    EXPECT_EQ(data.record(25), others);
    EXPECT_EQ(data.storedRooms(25).size(), othersRows.size());
    EXPECT_EQ(data.storedRooms(25).at(1).NP, "10");
    // This machine's as job 26: every field of the record it read, with its own number and date.
    QMap<QString, FieldValue> expected = stored;
    expected["JobNumber"] = FieldValue(26);
    expected["JobDate"] = FieldValue(document.job().header.JobDate);
    expectEveryFieldKept(data.record(26), expected);
    const QList<RoomRecord> rows = data.storedRooms(26);
    ASSERT_EQ(rows.size(), storedRows.size());
    EXPECT_EQ(rows.at(0).NP, "6");

    // Saving again goes to job 26, without a question.
    jobRooms()[1].NP = "7";
    EXPECT_EQ(save().jobNumber, 26);
    EXPECT_EQ(data.storedRooms(25).at(0).NP, othersRows.at(0).NP);
}

TEST_F(TwoMachines, AJobDeletedElsewhereIsNoticedAndOverwriteWritesItWhole)
{
    ASSERT_TRUE(deleteJob(jobDatabase, 25).recordDeleted);
    const QByteArray afterDeletion = data.fileBytes();

    const SaveResult result = save();
    ASSERT_TRUE(result.conflict.has_value());
    EXPECT_EQ(result.conflict->kind, SaveConflict::Kind::Deleted);
    EXPECT_EQ(data.fileBytes(), afterDeletion);
    const QString question = conflictQuestion(*result.conflict).text;
    EXPECT_TRUE(question.contains("was deleted on another program or computer")) << question.toStdString();
    EXPECT_TRUE(question.contains("Overwrite saves it again as job 25.")) << question.toStdString();

    // Written again whole: every field of the record as it was read, and its 30 rows.
    const SaveResult written = save({false, SaveAnswer::Overwrite});
    EXPECT_TRUE(written.saved);
    EXPECT_TRUE(written.inserted);
    expectEveryFieldKept(data.record(25), stored);
    const QList<RoomRecord> rows = data.storedRooms(25);
    ASSERT_EQ(rows.size(), storedRows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(test::storedDifferences(rows.at(i), storedRows.at(i)), QStringList()) << "row " << i + 1;
    EXPECT_EQ(data.open().openQuery("SELECT count(*) FROM Rooms WHERE JobNumber = 25").field(0).integer(), 30);
}

// A number handed out again after a deletion names another job: its change number went on counting.
TEST_F(TwoMachines, AJobNumberGivenOutAgainIsNotTakenForTheJobRead)
{
    ASSERT_TRUE(deleteJob(jobDatabase, 25).recordDeleted);
    ASSERT_EQ(setNextJobNumber(jobDatabase, QStringLiteral("26"), QStringLiteral("25")).outcome,
              NextNumberOutcome::Written);
    model::JobDocument newJob;
    test::fillOpenJob(newJob);
    ASSERT_EQ(SaveData(newJob, {jobDatabase, WindowName::LoadWorksheet}, {}, [](const Notice &) {}).jobNumber, 25);

    const SaveResult result = changeAndSave();
    ASSERT_TRUE(result.conflict.has_value());
    EXPECT_EQ(result.conflict->kind, SaveConflict::Kind::Changed);
}

// A change number at the largest a whole number can be steps on to the smallest, by a save and by a
// deletion alike: a defined number, and still not the one the other machine read, which is asked.
TEST_F(TwoMachines, AChangeNumberAtItsLimitStepsOnToANumberNoReaderHolds)
{
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(nextChange(Largest), Smallest);
    EXPECT_EQ(nextChange(Smallest), Smallest + 1);
    EXPECT_EQ(nextChange(0), 1);

    data.open().execute("UPDATE JobChanges SET Change = ? WHERE JobNumber = 25", {FieldValue(static_cast<long long>(Largest))});
    JobCursor cursor;
    cursor.setDatabase(jobDatabase);
    ASSERT_TRUE(cursor.findJob(25));
    document.setStoredVersion(cursor.currentVersion());
    const std::optional<StoredVersion> otherRead = readStoredVersion(*other, 25);
    ASSERT_TRUE(otherRead.has_value());
    ASSERT_EQ(otherRead->change, Largest);

    ASSERT_TRUE(changeAndSave().saved);
    EXPECT_EQ(storedChange(*other, 25), Smallest);
    model::Job job = readJob(jobDatabase, 25, {});
    JobToWrite toWrite{job.header, job, WindowName::LoadWorksheet, false, Today, &*otherRead, SaveAnswer::Check, nullptr};
    prepareRooms(toWrite);
    const WrittenJob written = writeJob(*other, toWrite);
    ASSERT_TRUE(written.conflict.has_value());
    EXPECT_EQ(written.conflict->kind, SaveConflict::Kind::Changed);
    // This machine knows what it wrote: its next save asks nothing.
    jobRooms()[1].NP = "7";
    const SaveResult again = save();
    EXPECT_TRUE(again.saved);
    EXPECT_EQ(storedChange(*other, 25), Smallest + 1);

    data.open().execute("UPDATE JobChanges SET Change = ? WHERE JobNumber = 25", {FieldValue(static_cast<long long>(Largest))});
    ASSERT_TRUE(deleteJob(jobDatabase, 25).recordDeleted);
    EXPECT_EQ(storedChange(*other, 25), Smallest);
}
