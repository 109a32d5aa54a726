// Saves in other processes: one killed mid-way leaves the old job or the new, never a mix; two at
// once each get their own number. Each other process is this test program started again
// (support/ChildProcess.h), so it has its own Qt application and its own database connections.
#include "JobTestData.h"

#include "jobstore/JobDatabase.h"
#include "jobstore/SaveData.h"
#include "support/FilledParts.h"
#include "support/ChildProcess.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

using namespace hk;
using namespace hk::jobstore;

namespace {

constexpr int ChildTimeoutMs = 60000;
constexpr char StoppedMark = 'x';

// In the child: stop for good once the save has written this many rows of the room table, after
// telling the parent through standard output.
int g_stopAfterRows = 0;
int g_rowsWritten = 0;

void stopMidSave(void *, int operation, const char *, const char *table, sqlite3_int64)
{
    if (operation != SQLITE_INSERT || std::strcmp(table, "Rooms") != 0 || ++g_rowsWritten != g_stopAfterRows)
        return;
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, &StoppedMark, 1);
    for (;;)
        ::pause();
}

// Every connection the child opens gets the hook, and a cache so small that changed pages reach
// the database file before the commit.
int watchConnection(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    sqlite3_update_hook(db, stopMidSave, nullptr);
    sqlite3_exec(db, "PRAGMA cache_size = 1", nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

void changeEveryRoom(model::JobDocument &document)
{
    for (int slot = 1; slot <= 30; ++slot) {
        test::DocumentRoom room(document, slot);
        room.S = QStringLiteral("New room %1").arg(slot);
        room.A = QStringLiteral("%1").arg(100 + slot);
    }
    test::fillHeader(document, [](JobHeader &header) { header.CustomerName = QStringLiteral("New customer"); });
}

// The child's job saved from `form` into the job database of the data folder given first.
SaveResult saveInChild(model::JobDocument &document, WindowName form, const QStringList &arguments, const Tell &tell)
{
    return SaveData(document, {jobDatabasePath(arguments.value(0)), form}, {}, tell);
}

// Child: job 25 reopened with every room changed and saved again; with a row count given second,
// the save stops for good after writing that many room rows.
int saveChangedJob(const QStringList &arguments)
{
    test::ScriptedDialogs dialogs;
    model::JobDocument document;
    test::fillOpenJob(document);
    test::fillHeader(document, [](JobHeader &header) { header.JobNumber = QStringLiteral("25"); });
    changeEveryRoom(document);
    g_stopAfterRows = arguments.value(1).toInt();
    if (g_stopAfterRows > 0)
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
    return saveInChild(document, WindowName::HeatingCostWorksheet, arguments, dialogs.tell()).saved ? 0 : 1;
}
const test::ChildRoutineName SaveChangedJob("save-changed-job", &saveChangedJob);

// Child: the open job saved as a new job; exits with its number, 0 when the save failed.
int saveNewJob(const QStringList &arguments)
{
    test::ScriptedDialogs dialogs;
    model::JobDocument document;
    test::fillOpenJob(document);
    return saveInChild(document, WindowName::LoadWorksheet, arguments, dialogs.tell()).jobNumber;
}
const test::ChildRoutineName SaveNewJob("save-new-job", &saveNewJob);

using SaveAcrossProcesses = test::OpenJobTest;

} // namespace

TEST_F(SaveAcrossProcesses, KilledMidTransactionLeavesTheOldJob)
{
    ASSERT_TRUE(save().saved);
    const auto oldRecord = data.record(25);
    const auto oldRows = data.storedRooms(25);

    const auto child = test::startChild(QStringLiteral("save-changed-job"), {data.folder(), QStringLiteral("15")});
    ASSERT_TRUE(child->waitForReadyRead(ChildTimeoutMs)) << "the child never reached the middle of its save";
    EXPECT_TRUE(child->readAllStandardOutput().contains(StoppedMark));
    // The save is half done: its journal is on disk beside the database.
    EXPECT_TRUE(QFile::exists(data.jobDatabasePath() + "-journal"));
    child->kill();
    ASSERT_TRUE(child->waitForFinished(ChildTimeoutMs));
    EXPECT_EQ(child->exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(data.record(25), oldRecord);
    const auto rows = data.storedRooms(25);
    ASSERT_EQ(rows.size(), oldRows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].S, oldRows[i].S);
        EXPECT_EQ(rows[i].A, oldRows[i].A);
    }
    EXPECT_EQ(data.counter(), 26);
}

TEST_F(SaveAcrossProcesses, AChildThatFinishesLeavesTheNewJob)
{
    ASSERT_TRUE(save().saved);

    const auto child = test::startChild(QStringLiteral("save-changed-job"), {data.folder()});
    ASSERT_TRUE(child->waitForFinished(ChildTimeoutMs));
    ASSERT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardError().toStdString();

    EXPECT_EQ(data.record(25)["Customername"], "New customer");
    EXPECT_EQ(data.record(25)["HeatDone"], "Y");
    const auto rows = data.storedRooms(25);
    ASSERT_EQ(rows.size(), 30);
    for (int slot = 1; slot <= 30; ++slot) {
        EXPECT_EQ(rows[slot - 1].S, QStringLiteral("New room %1").arg(slot));
        EXPECT_EQ(rows[slot - 1].A, QStringLiteral("%1").arg(100 + slot));
    }
}

TEST_F(SaveAcrossProcesses, TwoProcessesSavingNewJobsAtOnceGetTwoNumbers)
{
    const auto first = test::startChild(QStringLiteral("save-new-job"), {data.folder()});
    const auto second = test::startChild(QStringLiteral("save-new-job"), {data.folder()});
    QList<int> numbers;
    for (QProcess *child : {first.get(), second.get()}) {
        ASSERT_TRUE(child->waitForFinished(ChildTimeoutMs));
        ASSERT_EQ(child->exitStatus(), QProcess::NormalExit);
        numbers << child->exitCode();
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<int>{25, 26}));
    EXPECT_EQ(data.counter(), 27);
    EXPECT_EQ(data.record(25)["Customername"], "Ann Smith");
    EXPECT_EQ(data.record(26)["Customername"], "Ann Smith");
    EXPECT_EQ(data.storedRooms(26).size(), 30);
}
