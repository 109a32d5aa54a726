// Maintenance in a process killed at a random moment: a compaction, a deletion or a restore of the
// defaults cut short leaves every job whole, each with its own rooms, and the default tables all
// old or all new.
#include "settings/FactoryDefaults.h"
#include "jobstore/JobMaintenance.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/DatabaseDump.h"
#include "platform/DatabaseMaintenance.h"
#include "support/DatabaseFileTools.h"
#include "support/QtPrinters.h"
#include "support/TempDataFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace hk;

namespace {

constexpr int Jobs = 30;
constexpr int KillsPerOperation = 40;

class KilledMaintenance : public ::testing::Test {
protected:
    test::TempDataFolder folder;
    QByteArray jobsFile, designFile;
    std::mt19937 random{20240611};

    void SetUp() override
    {
        // Jobs whose rooms name their job, so a room table given to the wrong job shows.
        Database db = Database::open(folder.jobsDatabase());
        Transaction transaction = db.transaction();
        for (int job = 1; job <= Jobs; ++job) {
            db.execute("INSERT INTO Projects (JobNumber, Customername, Note) VALUES (?, ?, ?)",
                       {FieldValue(job), QStringLiteral("Customer %1").arg(job), QString(600, QChar('a' + job % 26))});
            const QString table = QStringLiteral("%1L").arg(job);
            db.createTable(table, {{"RRnum", FieldType::Integer}, {"S", FieldType::Memo}});
            for (int slot = 1; slot <= 30; ++slot)
                db.execute(QStringLiteral("INSERT INTO \"%1\" VALUES (?, ?)").arg(table),
                           {FieldValue(slot), QStringLiteral("Room %1 of job %2 ").arg(slot).arg(job) + QString(100, 'r')});
        }
        // Free pages for the compaction to take out.
        for (int job = 3; job <= Jobs; job += 7) {
            db.execute("DELETE FROM Projects WHERE JobNumber = ?", {FieldValue(job)});
            db.dropTable(QStringLiteral("%1L").arg(job));
        }
        transaction.commit();
        db.close();
        Database design = Database::open(folder.designDatabase());
        design.execute("UPDATE DEFTEMPERATURE SET C = 'user', P = 'user', N = 'user', B = 'user'");
        design.execute("UPDATE DEFOPCOST SET VALUE = 'user'");
        design.close();
        jobsFile = test::fileBytes(folder.jobsDatabase());
        designFile = test::fileBytes(folder.designDatabase());
    }

    void reset()
    {
        for (const QString &name : test::filesIn(folder.path()))
            if (name != "LINIFILE.MDB" && name != "LOADDATA.MDB" && name != "LPROJECTS.MDB")
                QFile::remove(folder.file(name));
        test::writeFileBytes(folder.jobsDatabase(), jobsFile);
        test::writeFileBytes(folder.designDatabase(), designFile);
    }

    // The stored jobs, each checked whole: its record, and its own 30 rooms in their order.
    QList<int> wholeJobs()
    {
        Database db = Database::open(folder.jobsDatabase()); // rolls a cut-short write back
        EXPECT_TRUE(db.integrityProblems().isEmpty());
        QList<int> jobs;
        Recordset records = db.openTable("Projects", RecordsetKind::Snapshot);
        for (; !records.eof(); records.moveNext()) {
            const int job = static_cast<int>(records.field("JobNumber").integer());
            jobs << job;
            EXPECT_EQ(records.field("Customername").text(), QStringLiteral("Customer %1").arg(job));
            EXPECT_EQ(records.field("Note").text(), QString(600, QChar('a' + job % 26)));
            Recordset rooms = db.openTable(QStringLiteral("%1L").arg(job), RecordsetKind::Snapshot);
            EXPECT_EQ(rooms.recordCount(), 30) << "job " << job;
            for (int slot = 1; !rooms.eof(); rooms.moveNext(), ++slot)
                EXPECT_EQ(rooms.field("S").text(), QStringLiteral("Room %1 of job %2 ").arg(slot).arg(job) + QString(100, 'r'));
        }
        // No room table is left without its job.
        for (const QString &table : db.tableNames()) {
            if (table.endsWith('L')) {
                EXPECT_TRUE(jobs.contains(table.chopped(1).toInt())) << table.toStdString();
            }
        }
        return jobs;
    }

    QStringList defaultTables()
    {
        QStringList rows;
        Database db = Database::open(folder.designDatabase());
        for (const char *table : {"DEFOPCOST", "DEFCONDITIONS", "DEFTEMPERATURE", "DEFUFACTORS"})
            rows << test::dumpTable(db, QString::fromLatin1(table));
        return rows;
    }

    // How long the operation takes here, to spread the kills over it.
    qint64 microsecondsOf(const std::function<void()> &operation)
    {
        reset();
        QElapsedTimer timer;
        timer.start();
        operation();
        const qint64 taken = timer.nsecsElapsed() / 1000;
        reset();
        return std::max<qint64>(taken, 200);
    }

    // Starts the operation in a child process and kills it after a random part of its usual
    // time; true when the kill landed before the operation had finished. A child that finished
    // first tells how long it took, and later kills aim within that.
    bool killDuring(const std::function<void()> &operation, qint64 &usualMicroseconds)
    {
        int ready[2], done[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            ::close(done[0]);
            const char go = 'g';
            [[maybe_unused]] const auto written = ::write(ready[1], &go, 1);
            QElapsedTimer timer;
            timer.start();
            try {
                operation();
            } catch (...) {
                ::_exit(2);
            }
            const qint64 taken = timer.nsecsElapsed() / 1000;
            [[maybe_unused]] const auto told = ::write(done[1], &taken, sizeof taken);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(done[1]);
        char go = 0;
        [[maybe_unused]] const auto got = ::read(ready[0], &go, 1);
        ::close(ready[0]);
        std::uniform_int_distribution<qint64> moment(0, usualMicroseconds);
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        qint64 taken = 0;
        if (::read(done[0], &taken, sizeof taken) == sizeof taken && taken > 0)
            usualMicroseconds = taken;
        ::close(done[0]);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the operation failed on its own";
        }
        return WIFSIGNALED(status);
    }

    // Kills the operation again and again until it has been cut short often enough.
    void killRepeatedly(const std::function<void()> &operation, const std::function<void(int)> &check)
    {
        qint64 usual = microsecondsOf(operation);
        int kills = 0;
        for (int run = 0; kills < KillsPerOperation && run < KillsPerOperation * 4; ++run) {
            reset();
            if (killDuring(operation, usual))
                ++kills;
            check(run);
        }
        EXPECT_EQ(kills, KillsPerOperation);
    }
};

TEST_F(KilledMaintenance, ACompactionCutShortLosesAndMixesNoJob)
{
    const QList<int> all = wholeJobs();
    ASSERT_EQ(all.size(), Jobs - 4);
    killRepeatedly([&] { compactDatabase(folder.jobsDatabase()); },
                   [&](int run) {
                       SCOPED_TRACE(run);
                       EXPECT_EQ(wholeJobs(), all);
                   });
}

TEST_F(KilledMaintenance, ADeletionCutShortLeavesTheJobWholeOrGoneWhole)
{
    const QList<int> all = wholeJobs();
    QList<int> withoutJob12 = all;
    withoutJob12.removeAll(12);
    killRepeatedly([&] { jobstore::deleteJob(folder.jobsDatabase(), 12); },
                   [&](int run) {
                       SCOPED_TRACE(run);
                       const QList<int> jobs = wholeJobs();
                       EXPECT_TRUE(jobs == all || jobs == withoutJob12);
                   });
}

TEST_F(KilledMaintenance, ARestoreCutShortLeavesAllTheOldDefaultsOrAllTheNew)
{
    const QList<int> all = wholeJobs();
    const QStringList before = defaultTables();
    engine::restoreFactoryDefaults(folder.settingsDatabase(), folder.designDatabase());
    const QStringList after = defaultTables();
    ASSERT_NE(before, after);
    killRepeatedly([&] { engine::restoreFactoryDefaults(folder.settingsDatabase(), folder.designDatabase()); },
                   [&](int run) {
                       SCOPED_TRACE(run);
                       const QStringList now = defaultTables();
                       EXPECT_TRUE(now == before || now == after) << "half restored";
                       EXPECT_EQ(wholeJobs(), all);
                   });
}

} // namespace
