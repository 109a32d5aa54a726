// Maintenance in a process killed at a random moment: a compaction, a deletion or a restore of the
// defaults cut short leaves every job whole, each with its own rooms, and the default tables all
// old or all new. The process killed is this test program started again (support/ChildProcess.h).
#include "settings/FactoryDefaults.h"
#include "jobstore/JobDatabaseLayout.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/replacement/KilledAttemptSettling.h"
#include "jobstore/JobMaintenance.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/files/AppError.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/sqlite/Database.h"
#include "platform/DatabaseDump.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/files/FilePaths.h"
#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

using namespace hk;

namespace {

constexpr int Jobs = 30;
constexpr int KillsPerOperation = 40;
constexpr int ChildTimeoutMs = 60000;

// The operations cut short, by name, on the databases of a data folder.
const char *const Compaction = "compaction";
const char *const Deletion = "deletion";
const char *const Restore = "restore";
const char *const Conversion = "conversion";

void runOperation(const QString &operation, const QString &folder)
{
    if (operation == QLatin1String(Compaction))
        compactDatabase(joinPath(folder, dbfile::jobs()));
    else if (operation == QLatin1String(Deletion))
        jobstore::deleteJob(joinPath(folder, dbfile::jobs()), 12);
    else if (operation == QLatin1String(Conversion))
        jobstore::convertToCurrentLayout(joinPath(folder, dbfile::jobs()));
    else if (operation == QLatin1String(Restore))
        settings::restoreFactoryDefaults(joinPath(folder, dbfile::settings()), joinPath(folder, dbfile::designData()));
    else
        throw std::invalid_argument("no such operation");
}

// Child: waits for a line on its input, then says it starts, runs the operation named first on the
// data folder given second and, once finished, says how many microseconds it took. A third
// argument names the temporary folder its attempt works in, in place of its own.
int operateInChild(const QStringList &arguments)
{
    if (arguments.size() > 2)
        qputenv("TMPDIR", QFile::encodeName(arguments.at(2)));
    test::ScriptedDialogs dialogs;
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 3;
    std::fputs("started\n", stdout);
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    try {
        runOperation(arguments.value(0), arguments.value(1));
    } catch (...) {
        return 2;
    }
    std::printf("%lld\n", static_cast<long long>(timer.nsecsElapsed() / 1000));
    std::fflush(stdout);
    return 0;
}
const test::ChildRoutineName OperateInChild("operate", &operateInChild);

class KilledMaintenance : public ::testing::Test {
protected:
    test::TempDataFolder folder;
    QByteArray jobsFile, designFile;
    std::mt19937 random{20240611};

    // The layout the job database starts in: the earliest one, a room table a job, or the one
    // without change numbers, for the conversions.
    virtual int startLayout() const { return jobstore::CurrentJobLayout; }
    bool earlierLayout() const { return startLayout() == 0; }

    static QString roomName(int slot, int job)
    {
        return QStringLiteral("Room %1 of job %2 ").arg(slot).arg(job) + QString(100, 'r');
    }

    void SetUp() override
    {
        // Jobs whose rooms name their job, so rooms given to the wrong job show.
        Database db = Database::open(folder.jobsDatabase());
        Transaction transaction = db.transaction();
        if (earlierLayout()) {
            db.dropTable("Rooms");
            db.execute("PRAGMA user_version = 0");
        }
        for (int job = 1; job <= Jobs; ++job) {
            db.execute("INSERT INTO Projects (JobNumber, Customername, Note) VALUES (?, ?, ?)",
                       {FieldValue(job), QStringLiteral("Customer %1").arg(job), QString(600, QChar('a' + job % 26))});
            const QString table = QStringLiteral("%1L").arg(job);
            if (earlierLayout())
                db.createTable(table, jobstore::roomFieldDefs());
            for (int slot = 1; slot <= 30; ++slot) {
                if (earlierLayout())
                    db.execute(QStringLiteral("INSERT INTO \"%1\" (RRnum, S) VALUES (?, ?)").arg(table),
                               {FieldValue(slot), roomName(slot, job)});
                else
                    db.execute("INSERT INTO Rooms (JobNumber, Slot, RRnum, S) VALUES (?, ?, ?, ?)",
                               {FieldValue(job), FieldValue(slot), FieldValue(slot), roomName(slot, job)});
            }
        }
        // Free pages for the compaction to take out.
        for (int job = 3; job <= Jobs; job += 7) {
            db.execute("DELETE FROM Projects WHERE JobNumber = ?", {FieldValue(job)});
            if (earlierLayout())
                db.dropTable(QStringLiteral("%1L").arg(job));
            else
                db.execute("DELETE FROM Rooms WHERE JobNumber = ?", {FieldValue(job)});
        }
        if (startLayout() != jobstore::CurrentJobLayout)
            db.dropTable("JobChanges");
        if (startLayout() == 1)
            db.execute("PRAGMA user_version = 1");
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

    // The stored jobs, each checked whole: its record, and its own 30 rooms in their order, in
    // whichever layout the file has: the earlier one whole, or the current one whole.
    QList<int> wholeJobs()
    {
        Database db = Database::open(folder.jobsDatabase()); // rolls a cut-short write back
        EXPECT_TRUE(db.integrityProblems().isEmpty());
        // Each layout whole: the room table from layout 1 on, the change numbers from 2 on.
        const std::int64_t layout = db.openQuery("PRAGMA user_version").field(0).integer();
        const bool current = layout >= 1;
        EXPECT_EQ(db.hasTable("Rooms"), current);
        EXPECT_EQ(db.hasTable("JobChanges"), layout >= 2);
        QList<int> jobs;
        Recordset records = db.openTable("Projects", RecordsetKind::Snapshot);
        for (; !records.eof(); records.moveNext()) {
            const int job = static_cast<int>(records.field("JobNumber").integer());
            jobs << job;
            EXPECT_EQ(records.field("Customername").text(), QStringLiteral("Customer %1").arg(job));
            EXPECT_EQ(records.field("Note").text(), QString(600, QChar('a' + job % 26)));
            Recordset rooms =
                current ? db.openQuery("SELECT * FROM Rooms WHERE JobNumber = ? ORDER BY Slot", {FieldValue(job)})
                        : db.openTable(QStringLiteral("%1L").arg(job), RecordsetKind::Snapshot);
            EXPECT_EQ(rooms.recordCount(), 30) << "job " << job;
            for (int slot = 1; !rooms.eof(); rooms.moveNext(), ++slot)
                EXPECT_EQ(rooms.field("S").text(), roomName(slot, job));
        }
        // No rooms are left without their job.
        QList<int> withRooms;
        if (current) {
            db.forEachRow("SELECT DISTINCT JobNumber FROM Rooms", {},
                          [&](const QList<FieldValue> &row) { withRooms << int(row.at(0).integer()); });
        } else {
            for (const QString &table : db.tableNames())
                if (table.endsWith('L'))
                    withRooms << table.chopped(1).toInt();
        }
        for (const int job : withRooms)
            EXPECT_TRUE(jobs.contains(job)) << job;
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
    qint64 microsecondsOf(const char *operation)
    {
        reset();
        QElapsedTimer timer;
        timer.start();
        runOperation(QLatin1String(operation), folder.path());
        const qint64 taken = timer.nsecsElapsed() / 1000;
        reset();
        return std::max<qint64>(taken, 200);
    }

    // Lets a child that waits start the operation and kills it after a random part of its usual
    // time; true when the kill landed before the operation had finished. A child that finished
    // first tells how long it took, and later kills aim within that.
    bool killDuring(QProcess &child, qint64 &usualMicroseconds)
    {
        child.write("go\n");
        EXPECT_TRUE(child.waitForReadyRead(ChildTimeoutMs)) << "the child never started the operation";
        std::uniform_int_distribution<qint64> moment(0, usualMicroseconds);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        child.kill();
        EXPECT_TRUE(child.waitForFinished(ChildTimeoutMs));
        const QList<QByteArray> told = child.readAllStandardOutput().split('\n');
        if (const qint64 taken = told.value(1).toLongLong(); taken > 0)
            usualMicroseconds = taken;
        if (child.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(child.exitCode(), 0) << "the operation failed on its own";
            return false;
        }
        return true;
    }

    // Kills the operation again and again until it has been cut short often enough. Starting a
    // process takes longer than a run, so a few children start ahead and wait for their turn.
    void killRepeatedly(const char *operation, const std::function<void(int)> &check)
    {
        constexpr std::size_t StartedAhead = 4;
        std::deque<std::unique_ptr<QProcess>> waiting;
        qint64 usual = microsecondsOf(operation);
        int kills = 0;
        for (int run = 0; kills < KillsPerOperation && run < KillsPerOperation * 4; ++run) {
            while (waiting.size() < StartedAhead)
                waiting.push_back(test::startChild(QStringLiteral("operate"), {QLatin1String(operation), folder.path()}));
            const std::unique_ptr<QProcess> child = std::move(waiting.front());
            waiting.pop_front();
            reset();
            if (killDuring(*child, usual))
                ++kills;
            check(run);
        }
        for (const auto &child : waiting) {
            child->kill();
            child->waitForFinished(ChildTimeoutMs);
        }
        EXPECT_EQ(kills, KillsPerOperation);
    }
};

TEST_F(KilledMaintenance, ACompactionCutShortLosesAndMixesNoJob)
{
    const QList<int> all = wholeJobs();
    ASSERT_EQ(all.size(), Jobs - 4);
    killRepeatedly(Compaction, [&](int run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(wholeJobs(), all);
    });
}

TEST_F(KilledMaintenance, ADeletionCutShortLeavesTheJobWholeOrGoneWhole)
{
    const QList<int> all = wholeJobs();
    QList<int> withoutJob12 = all;
    withoutJob12.removeAll(12);
    killRepeatedly(Deletion, [&](int run) {
        SCOPED_TRACE(run);
        const QList<int> jobs = wholeJobs();
        EXPECT_TRUE(jobs == all || jobs == withoutJob12);
    });
}

TEST_F(KilledMaintenance, ARestoreCutShortLeavesAllTheOldDefaultsOrAllTheNew)
{
    const QList<int> all = wholeJobs();
    const QStringList before = defaultTables();
    settings::restoreFactoryDefaults(folder.settingsDatabase(), folder.designDatabase());
    const QStringList after = defaultTables();
    ASSERT_NE(before, after);
    killRepeatedly(Restore, [&](int run) {
        SCOPED_TRACE(run);
        const QStringList now = defaultTables();
        EXPECT_TRUE(now == before || now == after) << "half restored";
        EXPECT_EQ(wholeJobs(), all);
    });
}

class KilledConversion : public KilledMaintenance {
protected:
    int startLayout() const override { return 0; }

    // Kills the conversion again and again: each time every job is whole in the layout the file
    // has, and a dated copy is there whole, of the layout the file started in, or not at all.
    // Cut short or not, the next conversion brings it to the current layout with every job.
    void killConversionsRepeatedly()
    {
        const QList<int> all = wholeJobs();
        ASSERT_EQ(all.size(), Jobs - 4);
        killRepeatedly(Conversion, [&](int run) {
            SCOPED_TRACE(run);
            EXPECT_EQ(wholeJobs(), all);
            for (const QString &name : test::filesIn(folder.path())) {
                if (name.startsWith("LPROJECTS-backup-") && !name.contains("incomplete")) {
                    Database copy = Database::open(folder.file(name), OpenMode::Exclusive);
                    EXPECT_TRUE(copy.integrityProblems().isEmpty()) << name.toStdString();
                    EXPECT_EQ(copy.openQuery("PRAGMA user_version").field(0).integer(), startLayout());
                }
            }
        });
        jobstore::convertToCurrentLayout(folder.jobsDatabase());
        EXPECT_EQ(jobstore::layoutOf(Database::open(folder.jobsDatabase())), jobstore::JobLayout::Current);
        EXPECT_EQ(wholeJobs(), all);
    }

    // Conversions killed one after another, nothing cleared between them, cost one copy of the file
    // beside it and one private folder at most: each attempt removes what the killed ones left, and a
    // whole copy of the unchanged file serves again. The children's attempts work in the one
    // temporary folder this test looks in, which also holds each child's own temporary folder
    // (support/ChildProcess.h), no conversion's.
    void killConversionsInARow()
    {
        constexpr int KillsInARow = 8;
        const QString temporary = folder.file("tmp");
        QDir().mkpath(temporary);
        const test::TemporaryFolderNamed named(temporary);
        const QList<int> all = wholeJobs();
        const auto copiesBeside = [&] {
            QStringList copies = test::filesIn(folder.path());
            copies.removeIf([](const QString &name) { return !name.startsWith("LPROJECTS-backup-") || name.endsWith("-journal"); });
            return copies;
        };
        const auto privateFolders = [&] {
            return QDir(temporary).entryList({PrivateFolder::namePrefix(QStringLiteral("conversion")) + '*'},
                                             QDir::Dirs | QDir::NoDotAndDotDot);
        };
        const auto leftAtMostOne = [&] {
            EXPECT_LE(copiesBeside().size(), 1) << copiesBeside().join(' ').toStdString();
            EXPECT_LE(privateFolders().size(), 1) << privateFolders().join(' ').toStdString();
        };

        qint64 usual = microsecondsOf(Conversion);
        int kills = 0;
        for (int run = 0; kills < KillsInARow && run < KillsInARow * 4; ++run) {
            SCOPED_TRACE(run);
            const std::unique_ptr<QProcess> child =
                test::startChild(QStringLiteral("operate"), {QLatin1String(Conversion), folder.path(), temporary});
            if (killDuring(*child, usual)) {
                ++kills;
                // A kill once the file was converted: the next start names the copy the attempt
                // kept, and the folder it left goes whatever that start does.
                const bool converted = jobstore::layoutOf(Database::open(folder.jobsDatabase(), OpenMode::ReadOnly))
                                       == jobstore::JobLayout::Current;
                if (converted) {
                    leftAtMostOne();
                    int copiesNamed = 0;
                    removeDeadLeftovers();
                    settleKilledAttempts({folder.jobsDatabase()}, [&](const QString &, const QString &told) {
                        const QStringList copies = QDir(folder.path()).entryList({QStringLiteral("LPROJECTS-backup-*")});
                        ASSERT_EQ(copies.size(), 1);
                        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(folder.file(copies.first())))) << told.toStdString();
                        ++copiesNamed;
                    });
                    EXPECT_LE(copiesNamed, 1);
                    EXPECT_TRUE(privateFolders().isEmpty()) << privateFolders().join(' ').toStdString();
                    test::writeFileBytes(folder.jobsDatabase(), jobsFile);
                }
            } else {
                // Finished: the earlier file is put back, and what the attempts left stays.
                test::writeFileBytes(folder.jobsDatabase(), jobsFile);
            }
            EXPECT_EQ(wholeJobs(), all);
            leftAtMostOne();
        }
        EXPECT_EQ(kills, KillsInARow);
        test::writeFileBytes(folder.jobsDatabase(), jobsFile);
        EXPECT_EQ(jobstore::convertToCurrentLayout(folder.jobsDatabase()).outcome,
                  jobstore::LayoutConversion::Outcome::Converted);
        EXPECT_EQ(wholeJobs(), all);
        leftAtMostOne();
        EXPECT_TRUE(privateFolders().isEmpty()) << privateFolders().join(' ').toStdString();
    }
};

// Layout 1 gains the change numbers where it lies: cut short, it is layout 1 whole or layout 2
// complete.
class KilledLayoutOneConversion : public KilledConversion {
protected:
    int startLayout() const override { return 1; }
};

TEST_F(KilledConversion, AConversionCutShortLeavesTheEarlierLayoutWholeOrTheNewComplete)
{
    killConversionsRepeatedly();
}

TEST_F(KilledLayoutOneConversion, AConversionCutShortLeavesLayoutOneWholeOrTwoComplete)
{
    killConversionsRepeatedly();
}


TEST_F(KilledConversion, ConversionsKilledInARowLeaveAtMostOneCopyAndOnePrivateFolder)
{
    killConversionsInARow();
}

TEST_F(KilledLayoutOneConversion, ConversionsKilledInARowLeaveAtMostOneCopy)
{
    killConversionsInARow();
}

} // namespace
