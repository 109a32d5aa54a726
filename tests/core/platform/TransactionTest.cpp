// A multi-statement write interrupted part-way leaves the file as it was.

#include "platform/DatabaseDump.h"
#include "support/TempDataFolder.h"

#include "support/ChildProcess.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"

#include <QFile>
#include <gtest/gtest.h>
#include <cstdlib>
#include <sqlite3.h>
#include <stdexcept>

using namespace hk;

namespace {

constexpr int ChildTimeoutMs = 60000;

// Child: changes pages of the database file given and ends in the middle of the write, without a
// commit or a close, as a machine that dies would.
int dieMidWrite(const QStringList &arguments)
{
    const QByteArray path = QFile::encodeName(arguments.value(0));
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // A tiny page cache makes SQLite write changed pages into the file before the commit.
    sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE DEFOPCOST SET VALUE = 'x';"
                     "DELETE FROM IACITY; DELETE FROM CACITY; DELETE FROM TXCITY;", nullptr, nullptr, nullptr);
    std::_Exit(0);
}
const test::ChildRoutineName DieMidWrite("die-mid-write", &dieMidWrite);

class Transactions : public ::testing::Test {
protected:
    test::TempDataFolder folder;

    // Raises the counter, adds a job and its room table: three statements of one save.
    static void writeJob(Database &db, int jobNumber)
    {
        db.execute("UPDATE JobNumber SET JobNumber = JobNumber + 1");
        db.execute("INSERT INTO Projects (JobNumber, Customername) VALUES (?, ?)", {FieldValue(jobNumber), "Smith"});
        db.createTable(QStringLiteral("%1L").arg(jobNumber), {{"RRnum", FieldType::Integer}});
    }
};

TEST_F(Transactions, AFailureInjectedBetweenStatementsUndoesThemAll)
{
    const QStringList before = test::dumpDatabase(folder.jobsDatabase());
    {
        Database db = Database::open(folder.jobsDatabase());
        try {
            Transaction transaction = db.transaction();
            writeJob(db, 1);
            throw std::runtime_error("injected");
        } catch (const std::runtime_error &) {
        }
        EXPECT_FALSE(db.hasTable("1L"));
    }
    EXPECT_EQ(test::dumpDatabase(folder.jobsDatabase()), before);
}

TEST_F(Transactions, ADatabaseFailureMidWayUndoesTheEarlierStatements)
{
    Database db = Database::open(folder.jobsDatabase());
    {
        Transaction transaction = db.transaction();
        writeJob(db, 1);
        transaction.commit();
    }
    const QStringList before = test::dumpDatabase(folder.jobsDatabase());
    try {
        Transaction transaction = db.transaction();
        db.execute("UPDATE JobNumber SET JobNumber = 99");
        db.execute("INSERT INTO Projects (JobNumber) VALUES (1)"); // duplicate key
        transaction.commit();
        FAIL() << "the duplicate key was taken";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), err::DuplicateKey);
    }
    EXPECT_EQ(test::dumpDatabase(folder.jobsDatabase()), before);
}

TEST_F(Transactions, ANestedTransactionRollsBackOnlyItsOwnPart)
{
    Database db = Database::open(folder.jobsDatabase());
    {
        Transaction outer = db.transaction();
        db.execute("UPDATE JobNumber SET JobNumber = 5");
        {
            Transaction inner = db.transaction();
            db.execute("UPDATE JobNumber SET JobNumber = 6");
        }
        outer.commit();
    }
    EXPECT_EQ(db.openTable("JobNumber").field("JobNumber").integer(), 5);
}

// A machine that dies in the middle of a save: the rollback journal it leaves behind restores
// the file on the next open.
TEST_F(Transactions, AWriterKilledMidWayLeavesTheFileAsItWas)
{
    const QStringList before = test::dumpDatabase(folder.designDatabase());
    const auto child = test::startChild(QStringLiteral("die-mid-write"), {folder.designDatabase()});
    ASSERT_TRUE(child->waitForFinished(ChildTimeoutMs));
    ASSERT_EQ(child->exitCode(), 0) << "the child did not write";
    ASSERT_TRUE(QFile::exists(folder.designDatabase() + "-journal"));
    EXPECT_EQ(test::dumpDatabase(folder.designDatabase()), before);
}

} // namespace
