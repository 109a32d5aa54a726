// Failures carry the error numbers the program's messages show.

#include "support/ErrorNumber.h"
#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqlNames.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace hk;

namespace {

using test::errorNumberOf;

// gtest builds the fixture anew for each test, so every test gets its own TempDataFolder and no
// test sees another's changes.
class ErrorNumbers : public ::testing::Test {
protected:
    test::TempDataFolder folder;
};

// 4096 bytes of 'x' give a file that exists under a database name but holds no database, for the
// NotADatabase case.
TEST_F(ErrorNumbers, OpeningAFile)
{
    QFile text(folder.file("NOTES.MDB"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();

    struct Case {
        const char *what;
        QString path;
        int expected;
    };
    // The expected 0 means the open raised no error. A name that differs only in letter case, such
    // as "linifile.Mdb", still opens the settings file.
    const QList<Case> cases = {
        {"folder cannot be reached", folder.file("gone/LINIFILE.MDB"), err::PathNotFound},
        {"no such file", folder.file("NOWHERE.MDB"), err::FileNotFound},
        {"not a database", folder.file("NOTES.MDB"), err::NotADatabase},
        {"name in another case", folder.file("linifile.Mdb"), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorNumberOf([&] { Database::open(c.path); }), c.expected) << c.what;
    // Opening never creates a file.
    EXPECT_FALSE(QFile::exists(folder.file("NOWHERE.MDB")));
}

// Each case runs on the one design database. The table and field cases expect the same file as it
// was opened, so none may change it.
TEST_F(ErrorNumbers, TablesAndFields)
{
    Database db = Database::open(folder.designDatabase());
    struct Case {
        const char *what;
        std::function<void()> action;
        int expected;
    };
    const QList<Case> cases = {
        {"open a missing table", [&] { db.openTable("NOTABLE"); }, err::ObjectNotFound},
        {"drop a missing table", [&] { db.dropTable("NOTABLE"); }, err::TableNotFound},
        {"create a table that exists in another case", [&] { db.createTable("deftemperature", {{"X"}}); },
         err::TableExists},
        {"missing field", [&] { db.openTable("DEFOPCOST").field("COST"); }, err::FieldNotFound},
        {"field on an empty recordset",
         [&] { db.openTable("DEFOPCOST", "VALUE = ?", {FieldValue("none")}).field("VALUE"); }, err::NoCurrentRecord},
        {"move past the end",
         [&] {
             // moveLast reaches the last row, and the first moveNext reaches the end. Only the
             // second moveNext, taken with no current record, raises NoCurrentRecord.
             Recordset rs = db.openTable("DEFOPCOST");
             rs.moveLast();
             rs.moveNext();
             rs.moveNext();
         },
         err::NoCurrentRecord},
        {"assign without edit", [&] { db.openTable("DEFOPCOST").setField("VALUE", FieldValue("1")); },
         err::UpdateWithoutEdit},
        {"write a query", [&] { db.openQuery("SELECT * FROM DEFOPCOST").edit(); }, err::ReadOnly},
        {"a Null read as text", [&] { FieldValue().text(); }, err::InvalidUseOfNull},
        {"a text read as a number", [&] { FieldValue("12").number(); }, err::TypeMismatch},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorNumberOf(c.action), c.expected) << c.what;
}

// roomTableName accepts only plain digit strings and appends "L", so "25" gives "25L". A space, a
// point, a sign, a suffix, a quote or eleven digits is refused. cityTableName accepts "TX" but not
// lowercase or a full name.
TEST_F(ErrorNumbers, NamesBuiltFromDataAreCheckedBeforeUse)
{
    struct Case {
        QString jobNumber;
        QString table; // empty when refused
    };
    const QList<Case> cases = {
        {"25", "25L"},
        {"0", "0L"},
        {"", ""},
        {" 25", ""},
        {"25.5", ""},
        {"-3", ""},
        {"25L", ""},
        {"1; DROP TABLE Projects", ""},
        {"25\"", ""},
        {"12345678901", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.jobNumber.toStdString());
        if (c.table.isEmpty())
            EXPECT_EQ(errorNumberOf([&] { sqlname::roomTableName(c.jobNumber); }), err::InvalidName);
        else
            EXPECT_EQ(sqlname::roomTableName(c.jobNumber), c.table);
    }
    EXPECT_EQ(sqlname::cityTableName("TX"), "TXCITY");
    EXPECT_EQ(errorNumberOf([] { sqlname::cityTableName("tx"); }), err::InvalidName);
    EXPECT_EQ(errorNumberOf([] { sqlname::cityTableName("Texas"); }), err::InvalidName);
    EXPECT_EQ(sqlname::quoted("Winter F."), "\"Winter F.\"");
    // quoted refuses an empty name, an embedded double quote, sqlite_master, a closing bracket and
    // a tab. It wraps an accepted name, even one with a space and a point, in double quotes.
    for (const QString &bad : QStringList({"", "a\"b", "sqlite_master", "x]", "tab\tname"}))
        EXPECT_EQ(errorNumberOf([&] { sqlname::quoted(bad); }), err::InvalidName) << bad.toStdString();

    // A refused name reaches no statement: the tables stay as they were.
    Database db = Database::open(folder.jobsDatabase());
    // The crafted name is taken whole as one table name, so it is reported as a missing object.
    // The table list afterwards shows that no statement ran.
    EXPECT_EQ(errorNumberOf([&] { db.openTable("Projects\" WHERE 1; --"); }), err::ObjectNotFound);
    EXPECT_EQ(db.tableNames(), QStringList({"JobNumber", "Projects", "Rooms", "JobChanges"}));
}

TEST_F(ErrorNumbers, AFileHeldExclusivelyIsInUse)
{
    // The busy timeout is shortened so the expected FileInUse arrives after 50 ms of waiting. The
    // saved value is put back at the end for the tests that follow.
    const int saved = Database::busyTimeout();
    Database::setBusyTimeout(50);
    {
        // The holder lives only inside this block. Once it is closed, the same open that failed
        // succeeds with 0, while the holder could still read its own table before that.
        Database holder = Database::open(folder.settingsDatabase(), OpenMode::Exclusive);
        EXPECT_EQ(errorNumberOf([&] { Database::open(folder.settingsDatabase()); }), err::FileInUse);
        EXPECT_EQ(errorNumberOf([&] { Database::open(folder.settingsDatabase(), OpenMode::Exclusive); }), err::FileInUse);
        EXPECT_EQ(holder.openTable("Table1").recordCount(), 1);
    }
    EXPECT_EQ(errorNumberOf([&] { Database::open(folder.settingsDatabase()); }), 0);
    Database::setBusyTimeout(saved);
}

TEST_F(ErrorNumbers, ReadOnlyAndDuplicateKeysRefuseTheWrite)
{
    {
        // On a read-only file, edit and setField are both accepted. Only update refuses, with
        // ReadOnly.
        Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
        Recordset rs = db.openTable("DEFOPCOST");
        rs.edit();
        rs.setField("VALUE", FieldValue("9"));
        EXPECT_EQ(errorNumberOf([&] { rs.update(); }), err::ReadOnly);
    }
    Database jobs = Database::open(folder.jobsDatabase());
    Recordset projects = jobs.openTable("Projects");
    // The first addNew with JobNumber 7 is saved and the second is refused as DuplicateKey. The
    // Projects table starts empty, so a count of 1 shows that the refused row was not kept.
    for (int attempt = 0; attempt < 2; ++attempt) {
        projects.addNew();
        projects.setField("JobNumber", FieldValue("7"));
        EXPECT_EQ(errorNumberOf([&] { projects.update(); }), attempt == 0 ? 0 : err::DuplicateKey);
    }
    EXPECT_EQ(jobs.openTable("Projects").recordCount(), 1);
}

} // namespace
