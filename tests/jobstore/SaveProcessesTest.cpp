// Saves in other processes: one killed mid-way leaves the old job or the new, never a mix; two at
// once each get their own number.
#include "JobTestData.h"

#include "jobstore/SaveData.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <cstring>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace hk;
using namespace hk::jobstore;

namespace {

// In the child: stop for good once the save has written this many rows of table 25L, after
// telling the parent through the pipe.
int g_stopAfterRows = 0;
int g_rowsWritten = 0;
int g_pipe = -1;

void stopMidSave(void *, int operation, const char *, const char *table, sqlite3_int64)
{
    if (operation != SQLITE_INSERT || std::strcmp(table, "25L") != 0 || ++g_rowsWritten != g_stopAfterRows)
        return;
    const char ready = 'x';
    [[maybe_unused]] const auto written = ::write(g_pipe, &ready, 1);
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

void changeEveryRoom(AppState &state)
{
    for (int slot = 1; slot <= 30; ++slot) {
        state.Rooms[slot].S = QStringLiteral("New room %1").arg(slot);
        state.Rooms[slot].A = QStringLiteral("%1").arg(100 + slot);
    }
    state.Header.CustomerName = QStringLiteral("New customer");
    state.CurrentForm = QStringLiteral("LHeat");
}

using SaveAcrossProcesses = test::OpenJobTest;

} // namespace

TEST_F(SaveAcrossProcesses, KilledMidTransactionLeavesTheOldJob)
{
    ASSERT_TRUE(SaveData().saved);
    const auto oldRecord = data.record(25);
    const auto oldRows = data.storedRooms(25);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        g_pipe = fds[1];
        g_stopAfterRows = 15;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
        changeEveryRoom(appState());
        SaveData();
        ::_exit(3); // the hook never lets the save finish
    }
    ::close(fds[1]);
    char ready = 0;
    ASSERT_EQ(::read(fds[0], &ready, 1), 1) << "the child never reached the middle of its save";
    ::close(fds[0]);
    // The save is half done: its journal is on disk beside the database.
    EXPECT_TRUE(QFile::exists(data.jobDatabasePath() + "-journal"));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));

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
    ASSERT_TRUE(SaveData().saved);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        changeEveryRoom(appState());
        ::_exit(SaveData().saved ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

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

    pid_t children[2];
    for (pid_t &child : children) {
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            ::_exit(SaveData().jobNumber); // 0 when the save failed
    }
    QList<int> numbers;
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        numbers << WEXITSTATUS(status);
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<int>{25, 26}));
    EXPECT_EQ(data.counter(), 27);
    EXPECT_EQ(data.record(25)["Customername"], "Ann Smith");
    EXPECT_EQ(data.record(26)["Customername"], "Ann Smith");
    EXPECT_EQ(data.storedRooms(26).size(), 30);
}
