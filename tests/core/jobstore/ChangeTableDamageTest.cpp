// The table of change numbers (JobChanges) damaged by another program: without its key (a job
// listed three times), without its column Change, with a change number that is no number. Each
// is named where a save or an opening meets it, never a bare number nor a conflict nobody made;
// the repair makes the table again after its dated copy, and saves and openings work afterwards.
#include "JobTestData.h"

#include "jobstore/JobChanges.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobFileGaps.h"
#include "jobstore/SaveData.h"
#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace hk;
using namespace hk::jobstore;

namespace {

struct Damage {
    const char *what;
    QStringList statements;
};

const Damage Damages[] = {
    {"without its key, the job listed three times",
     {"DROP TABLE JobChanges", "CREATE TABLE JobChanges (JobNumber INTEGER, Change INTEGER NOT NULL)",
      "INSERT INTO JobChanges VALUES (25, 1), (25, 2), (25, 3)"}},
    {"without its column Change", {"ALTER TABLE JobChanges DROP COLUMN Change"}},
    {"a change number that is no number", {"UPDATE JobChanges SET Change = 'x1' WHERE JobNumber = 25"}},
};

void PrintTo(const Damage &damage, std::ostream *os)
{
    *os << damage.what;
}

class ChangeTableDamage : public test::OpenJobTest, public ::testing::WithParamInterface<Damage> {
protected:
    void SetUp() override
    {
        OpenJobTest::SetUp();
        ASSERT_TRUE(save().saved);
        ASSERT_EQ(document.job().header.JobNumber, "25");
        dialogs->clear();
    }
    void damage()
    {
        Database db = data.open();
        for (const QString &statement : GetParam().statements)
            db.execute(statement);
    }
    QStringList backups() const
    {
        return QDir(data.folder()).entryList({QStringLiteral("LPROJECTS-backup-*")}, QDir::Files);
    }
    // What a failure says: the table named, with the repair, never a bare number.
    static void named(const AppError &error)
    {
        EXPECT_TRUE(error.explanation().contains("JobChanges")) << error.what();
        EXPECT_TRUE(error.explanation().contains("Repair Project Database")) << error.what();
    }
    // The job opened again after the repair, as the customer window opens it.
    void savesAndOpensAgain()
    {
        std::optional<JobRead> read;
        ASSERT_NO_THROW(read = readJob(jobDatabase, 25, std::nullopt, {}));
        ASSERT_TRUE(read.has_value());
        document.replaceJob(read->job);
        document.setStoredVersion(read->version);
        document.setStatus(model::JobStatus::Existing);
        document.setConditions(document.job().conditions); // something to save
        dialogs->clear();
        const SaveResult again = save();
        EXPECT_TRUE(again.saved) << dialogs->lastText().toStdString();
        EXPECT_FALSE(again.conflict.has_value());
        // A new job, too.
        model::JobDocument other;
        test::fillOpenJob(other);
        EXPECT_TRUE(SaveData(other, {jobDatabase, form}, {}, dialogs->tell()).saved) << dialogs->lastText().toStdString();
        EXPECT_NO_THROW(readJob(jobDatabase, 25, std::nullopt, {}));
        EXPECT_TRUE(changeTableFaults(data.open()).isEmpty());
    }
};

TEST_P(ChangeTableDamage, IsNamedBySavesAndOpeningsAndMendedByTheRepair)
{
    damage();
    try {
        readJob(jobDatabase, 25, std::nullopt, {});
        ADD_FAILURE() << "the job opened";
    } catch (const AppError &error) {
        named(error);
    }
    const QByteArray before = data.fileBytes();
    const SaveResult refused = save();
    EXPECT_FALSE(refused.saved);
    EXPECT_FALSE(refused.conflict.has_value()) << "nobody changed the job";
    ASSERT_FALSE(dialogs->shown().isEmpty());
    const QString told = dialogs->shown()[0].text;
    EXPECT_TRUE(told.startsWith("Error saving data:")) << told.toStdString();
    EXPECT_TRUE(told.contains("JobChanges") && told.contains("Repair Project Database")) << told.toStdString();
    EXPECT_EQ(data.fileBytes(), before);

    const RepairReport report = repairJobDatabase(jobDatabase, {});
    ASSERT_FALSE(report.restored.isEmpty()) << "no damage was found";
    EXPECT_TRUE(report.restored.join('\n').contains("JobChanges")) << report.restored.join('\n').toStdString();
    ASSERT_EQ(backups().size(), 1);
    savesAndOpensAgain();
    // Mended, nothing more to do.
    EXPECT_TRUE(repairJobDatabase(jobDatabase, {}).restored.isEmpty());
    EXPECT_EQ(backups().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(ThreeWays, ChangeTableDamage, ::testing::ValuesIn(Damages),
                         [](const ::testing::TestParamInfo<Damage> &param) { return std::to_string(param.index); });

// The column Change made again at start (Yes to "Make what it lacks again") holds a whole number
// for every job: saves of existing jobs go on.
class ChangeColumnMadeAgain : public test::OpenJobTest {};

TEST_F(ChangeColumnMadeAgain, EveryJobHasAWholeChangeNumberAfterwards)
{
    ASSERT_TRUE(save().saved);
    data.open().execute("ALTER TABLE JobChanges DROP COLUMN Change");
    const RestoredJobFile restored = restoreJobFile(jobDatabase, JobFileGap::Parts);
    // Said as it leaves the table: the column back, and every job at change number 1.
    EXPECT_EQ(restored.restored, QStringList{"The table JobChanges (the jobs' change numbers) lacked the column Change: "
                                             "the table was made again with it, every job it lists at change number 1."});
    EXPECT_EQ(data.open().openQuery("SELECT count(*), min(Change), max(Change) FROM JobChanges").field(0).integer(), 1);
    EXPECT_EQ(data.open().openQuery("SELECT Change FROM JobChanges").field(0).integer(), 1);
    EXPECT_TRUE(changeTableFaults(data.open()).isEmpty());
    dialogs->clear();
    const SaveResult again = save();
    EXPECT_TRUE(again.saved) << dialogs->lastText().toStdString();
    EXPECT_FALSE(again.conflict.has_value());
    EXPECT_NO_THROW(readJob(jobDatabase, 25, std::nullopt, {}));
}

} // namespace
