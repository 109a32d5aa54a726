// A job file found damaged, by any read, is written by nothing but its repair: a save names the
// damage and writes nothing, as a deletion and a new next number do, until the repair has mended
// the file (or a sound copy is put in its place).
#include "JobTestData.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobMaintenance.h"
#include "platform/files/AppError.h"
#include "platform/replacement/DamagedDatabase.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "support/DatabaseFileTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>

using namespace hk;
using namespace hk::jobstore;

namespace {

class DamagedJobFile : public test::OpenJobTest {
protected:
    void SetUp() override
    {
        OpenJobTest::SetUp();
        // Job 25, its rooms on a page of the room table of their own, saved whole.
        ASSERT_TRUE(save().saved);
        ASSERT_EQ(document.job().header.JobNumber, "25");
        Database::closeKeptConnections();
        const QList<int> rooms = test::pagesOf(jobDatabase, "Rooms", "leaf");
        ASSERT_FALSE(rooms.isEmpty());
        test::damagePage(jobDatabase, rooms.first());
    }

    // What opening job 25 meets: the damage, named.
    void readTheDamage()
    {
        try {
            readJob(jobDatabase, 25, {});
            ADD_FAILURE() << "the damaged room table read";
        } catch (const AppError &error) {
            EXPECT_EQ(error.number(), err::NotADatabase);
        }
    }

    // A write into the file fails, and the job store names the damage as the user reads it.
    void refusedNamingTheDamage(const std::function<void()> &write)
    {
        try {
            write();
            ADD_FAILURE() << "written into the damaged file";
        } catch (const AppError &error) {
            const AppError told = explainedJobDatabaseFailure(error, jobDatabase);
            EXPECT_EQ(told.number(), err::NotADatabase);
            EXPECT_EQ(told.explanation(), damageWords());
        }
    }

    // A new customer typed in, as the customer window starts a job.
    void startNewJob()
    {
        document.replaceJob(model::newJob(), model::JobStatus::New);
        JobHeader header = document.job().header;
        header.CustomerName = QStringLiteral("Ada Newcustomer");
        document.setHeader(header);
    }

    QString damageWords() const
    {
        const QFileInfo file(jobDatabase);
        return QStringLiteral("The database %1 in %2 is damaged.\rIt has not been changed. Repair it (Setup, Program "
                              "Maintenance: Repair Project Database) or replace it with a sound copy.")
            .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
    }
};

TEST_F(DamagedJobFile, OnceADamagedPageIsReadNoSaveDeletionOrNumberWritesIntoTheFile)
{
    EXPECT_FALSE(knownDamaged(jobDatabase)) << "nothing has read the damage yet";
    readTheDamage();
    EXPECT_TRUE(knownDamaged(jobDatabase));
    const QByteArray damaged = data.fileBytes();

    // A new job, as the customer window starts one: refused, the damage named, the typing kept.
    startNewJob();
    dialogs->clear();
    const SaveResult result = save();
    EXPECT_FALSE(result.saved);
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown().first().text, "Error saving data:  3343\r" + damageWords());
    EXPECT_EQ(document.job().header.CustomerName, "Ada Newcustomer");
    EXPECT_TRUE(document.isUnsaved());
    EXPECT_TRUE(data.fileBytes() == damaged);

    // A deletion and a new next number, in the words a compaction has for the damage.
    refusedNamingTheDamage([&] { deleteJob(jobDatabase, 25); });
    refusedNamingTheDamage([&] { setNextJobNumber(jobDatabase, "26", "40"); });
    EXPECT_TRUE(data.fileBytes() == damaged);

    // The repair mends it: the next save writes.
    const RepairReport repaired = repairJobDatabase(jobDatabase, {});
    ASSERT_TRUE(repaired.replaced);
    EXPECT_FALSE(knownDamaged(jobDatabase));
    dialogs->clear();
    EXPECT_TRUE(save().saved);
}

// A deletion that meets the damage itself, before anything knew of it, names it as a compaction does.
TEST_F(DamagedJobFile, ADeletionThatMeetsTheDamageNamesIt)
{
    const QByteArray damaged = data.fileBytes();
    refusedNamingTheDamage([&] { deleteJob(jobDatabase, 25); });
    EXPECT_TRUE(data.fileBytes() == damaged);
    EXPECT_TRUE(knownDamaged(jobDatabase));
}

// A sound copy put in place of the damaged file takes saves again, without a repair.
TEST_F(DamagedJobFile, ASoundCopyInItsPlaceIsWrittenAgain)
{
    readTheDamage();
    ASSERT_TRUE(knownDamaged(jobDatabase));
    const QString sound = QFileInfo(jobDatabase).absolutePath() + "/sound.db";
    {
        const test::TempDataFolder fresh;
        ASSERT_TRUE(QFile::copy(fresh.jobsDatabase(), sound));
    }
    test::writeFileBytes(jobDatabase, test::fileBytes(sound));
    QFile::remove(sound);
    EXPECT_FALSE(knownDamaged(jobDatabase));
    startNewJob();
    EXPECT_TRUE(save().saved);
}

} // namespace
