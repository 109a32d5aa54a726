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
#include "platform/replacement/DamageNote.h"
#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>
#include <sys/stat.h>

using namespace hk;
using namespace hk::jobstore;

namespace {

constexpr int ChildTimeoutMs = 60000;
constexpr int Met = 0, Written = 0, Refused = 3, Other = 2;

// Child: a run that opens job 25 of the job file named, as the customer window does. Exits Met when
// it meets the damage.
int openJob25(const QStringList &arguments)
{
    try {
        readJob(arguments.value(0), 25, {});
        return Other;
    } catch (const AppError &error) {
        return error.number() == err::NotADatabase ? Met : Other;
    }
}
const test::ChildRoutineName OpenJob25("open-job-25", &openJob25);

// Child: a run that gives the job file named the next job number 40, as Program Maintenance's
// closing does. Exits Written, or Refused when the file is refused as damaged.
int numberJob40(const QStringList &arguments)
{
    try {
        setNextJobNumber(arguments.value(0), QStringLiteral("26"), QStringLiteral("40"));
        return Written;
    } catch (const AppError &error) {
        return error.number() == err::NotADatabase ? Refused : Other;
    }
}
const test::ChildRoutineName NumberJob40("number-job-40", &numberJob40);

int runChild(const QString &routine, const QString &jobDatabase)
{
    const std::unique_ptr<QProcess> child = test::startChild(routine, {jobDatabase});
    EXPECT_TRUE(child->waitForFinished(ChildTimeoutMs));
    return child->exitCode();
}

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

// The damage one run met is known to the next, which has read nothing of it: its save, deletion and
// next number are refused as that run's were, the file left byte for byte, until the repair; then
// the run after it writes again.
TEST_F(DamagedJobFile, DamageMetInOneRunRefusesTheNextRunsWritesUntilTheRepair)
{
    ASSERT_EQ(runChild("open-job-25", jobDatabase), Met);
    const QByteArray damaged = data.fileBytes();

    startNewJob();
    dialogs->clear();
    EXPECT_FALSE(save().saved);
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->shown().first().text, "Error saving data:  3343\r" + damageWords());
    EXPECT_TRUE(document.isUnsaved());
    refusedNamingTheDamage([&] { deleteJob(jobDatabase, 25); });
    refusedNamingTheDamage([&] { setNextJobNumber(jobDatabase, "26", "40"); });
    EXPECT_EQ(runChild("number-job-40", jobDatabase), Refused) << "a third run wrote into it";
    EXPECT_TRUE(data.fileBytes() == damaged);

    ASSERT_TRUE(repairJobDatabase(jobDatabase, {}).replaced);
    EXPECT_EQ(runChild("number-job-40", jobDatabase), Written) << "the repaired file is still refused";
    EXPECT_EQ(data.counter(), 40);
}

// A sound copy put in place of the damaged file between two runs is not held against it.
TEST_F(DamagedJobFile, ASoundCopyPutInPlaceBetweenRunsIsWritten)
{
    ASSERT_EQ(runChild("open-job-25", jobDatabase), Met);
    const QString sound = QFileInfo(jobDatabase).absolutePath() + "/sound.db";
    {
        const test::TempDataFolder fresh;
        ASSERT_TRUE(QFile::copy(fresh.jobsDatabase(), sound));
    }
    ASSERT_TRUE(QFile::remove(jobDatabase));
    ASSERT_TRUE(QFile::rename(sound, jobDatabase));
    EXPECT_EQ(runChild("number-job-40", jobDatabase), Written);
}

// What a run leaves of the damage it met is written as the program's own note beside the file:
// never through a link planted under its name, and no more readable than the file.
TEST_F(DamagedJobFile, TheDamageIsNotedBesideTheFileAsPrivateAsItNeverThroughALink)
{
    ASSERT_EQ(::chmod(QFile::encodeName(jobDatabase).constData(), 0600), 0);
    const QString other = QFileInfo(jobDatabase).absolutePath() + "/other.txt";
    test::writeFileBytes(other, "the user's own file\n");
    const QString note = damageNotePath(jobDatabase);
    ASSERT_TRUE(QFile::link(other, note));
    const mode_t umask = ::umask(022);
    readTheDamage();
    ::umask(umask);
    EXPECT_EQ(test::fileBytes(other), "the user's own file\n");
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(note).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << "the link was written through, or left as the note";
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(runChild("number-job-40", jobDatabase), Refused);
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
