// A repair while another program uses the file: it holds its locks for as long as it reads and
// writes, so a save tried meanwhile waits (or gives up and is not stored) and a save that waited
// is kept. The other program is this test program started again (support/ChildProcess.h).

#include "platform/DatabaseDump.h"
#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatabaseMaintenance.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <cstdio>

using namespace hk;

namespace {

constexpr int ChildTimeoutMs = 60000;
constexpr int Saved = 0, Busy = 3, Failed = 4;

// Child: one row into Saves, in a transaction, waiting for other programs' locks as long as the
// second argument says (milliseconds). Says "trying" first. Exits Saved, Busy or Failed.
int saveMarker(const QStringList &arguments)
{
    std::printf("trying\n");
    std::fflush(stdout);
    Database::setBusyTimeout(arguments.value(1).toInt());
    try {
        Database db = Database::open(arguments.value(0));
        Transaction saving = db.transaction();
        db.execute(QStringLiteral("INSERT INTO Saves (Marker) VALUES (?)"), {arguments.value(2)});
        saving.commit();
        return Saved;
    } catch (const AppError &error) {
        return error.number() == err::FileInUse ? Busy : Failed;
    }
}
const test::ChildRoutineName SaveMarker("save-marker", &saveMarker);

class RepairAcrossProcesses : public ::testing::Test {
protected:
    test::TempDataFolder folder;
    QStringList before;

    // Jobs and a table of saves, with the job list's key index damaged: every row can be
    // recovered, so the repair goes through to its end.
    void SetUp() override
    {
        {
            Database db = Database::open(folder.jobsDatabase());
            Transaction filling = db.transaction();
            db.execute(QStringLiteral("CREATE TABLE Saves (Marker TEXT)"));
            for (int job = 1; job <= 60; ++job) {
                db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername, Note) VALUES (?, ?, ?)"),
                           {FieldValue(job), QStringLiteral("Customer %1").arg(job), QString(300, 'n')});
                db.execute(QStringLiteral("INSERT INTO Saves (Marker) VALUES (?)"), {QStringLiteral("before %1").arg(job)});
            }
            filling.commit();
        }
        before = test::dumpDatabase(folder.jobsDatabase());
        test::damagePage(folder.jobsDatabase(), test::pagesOf(folder.jobsDatabase(), "sqlite_autoindex_Projects_1").first());
    }

    QStringList markers()
    {
        Database db = Database::open(folder.jobsDatabase(), OpenMode::ReadOnly);
        QStringList found;
        Recordset saves = db.openTable(QStringLiteral("Saves"), RecordsetKind::Snapshot);
        for (; !saves.eof(); saves.moveNext())
            found << saves.field(QStringLiteral("Marker")).text();
        return found;
    }

    // A save in another program that does not wait: its exit code.
    int saveWithoutWaiting(const QString &marker)
    {
        const auto child = test::startChild(QStringLiteral("save-marker"), {folder.jobsDatabase(), QStringLiteral("0"), marker});
        EXPECT_TRUE(child->waitForFinished(ChildTimeoutMs));
        return child->exitStatus() == QProcess::NormalExit ? child->exitCode() : -1;
    }
};

bool isDatedCopy(const QString &path)
{
    return QFileInfo(path).fileName().contains(QLatin1String("-backup-"));
}

bool isTheDatabase(const QString &path)
{
    return QFileInfo(path).fileName() == dbfile::jobs();
}

TEST_F(RepairAcrossProcesses, NoOtherProgramSavesWhileTheRepairReadsOrWritesTheFile)
{
    test::FaultyFileSystem files;
    int duringRecovery = -1, duringOverwrite = -1;
    bool acting = false;
    files.watch([&](test::FileOperation operation, const QString &path) {
        if (operation != test::FileOperation::Write || acting)
            return;
        acting = true;
        // The dated copy is written at the end of the recovery, while its reading still holds
        // the file; the database itself only once the recovered pages are copied over it.
        if (duringRecovery < 0 && isDatedCopy(path))
            duringRecovery = saveWithoutWaiting(QStringLiteral("during the recovery"));
        else if (duringOverwrite < 0 && isTheDatabase(path))
            duringOverwrite = saveWithoutWaiting(QStringLiteral("during the overwrite"));
        acting = false;
    });

    const RepairReport report = repairDatabase(folder.jobsDatabase(), dbfile::positionalTables());
    files.watch(nullptr);
    EXPECT_TRUE(report.replaced);
    EXPECT_EQ(duringRecovery, Busy) << "another program saved while the damaged file was read";
    EXPECT_EQ(duringOverwrite, Busy) << "another program saved while the file was overwritten";
    // A save that was refused is not stored.
    EXPECT_EQ(test::dumpDatabase(folder.jobsDatabase()), before);
    Database db = Database::open(folder.jobsDatabase(), OpenMode::ReadOnly);
    EXPECT_TRUE(db.integrityProblems().isEmpty());
}

TEST_F(RepairAcrossProcesses, ASaveTriedWhileTheRepairWritesWaitsForItAndIsKept)
{
    test::FaultyFileSystem files;
    std::unique_ptr<QProcess> saver;
    bool finishedDuringTheRepair = false;
    files.watch([&](test::FileOperation operation, const QString &path) {
        if (operation != test::FileOperation::Write || saver || !isTheDatabase(path))
            return;
        saver = test::startChild(QStringLiteral("save-marker"),
                                 {folder.jobsDatabase(), QString::number(ChildTimeoutMs), QStringLiteral("waited")});
        EXPECT_TRUE(saver->waitForReadyRead(ChildTimeoutMs));
        // Time enough for the save to go through, were the file not held.
        finishedDuringTheRepair = saver->waitForFinished(500);
    });

    const RepairReport report = repairDatabase(folder.jobsDatabase(), dbfile::positionalTables());
    files.watch(nullptr);
    EXPECT_TRUE(report.replaced);
    ASSERT_TRUE(saver);
    EXPECT_FALSE(finishedDuringTheRepair) << "the other program did not wait for the repair";
    ASSERT_TRUE(saver->waitForFinished(ChildTimeoutMs));
    EXPECT_EQ(saver->exitCode(), Saved);

    // The save landed on the repaired file, after every row the repair recovered.
    EXPECT_EQ(markers().last(), QStringLiteral("waited"));
    QStringList after = test::dumpDatabase(folder.jobsDatabase());
    after.removeAll(QStringLiteral("Saves|waited"));
    EXPECT_EQ(after, before);
    Database db = Database::open(folder.jobsDatabase(), OpenMode::ReadOnly);
    EXPECT_TRUE(db.integrityProblems().isEmpty());
}

} // namespace
