// The database layer keeps one connection per file between opens, and every open still sees the
// file as it stands: another connection's changes, a file written behind SQLite's back, a file
// put in place of another. Two holders at once lock each other out as before.

#include "platform/DatabaseDump.h"
#include "support/DatabaseFileTools.h"
#include "support/ErrorNumber.h"
#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace hk;

namespace {

using test::errorNumberOf;

// Each test gets a fresh TempDataFolder, whose jobs, design and settings databases are opened by
// path.
class KeptConnections : public ::testing::Test {
protected:
    test::TempDataFolder folder;

    // A connection of its own, as another machine's program would have.
    struct OtherConnection {
        // Opens the file through the SQLite C API rather than Database, so its locks, reads and
        // writes come from a connection the database layer does not keep or share.
        explicit OtherConnection(const QString &path)
        {
            // Without SQLITE_OPEN_CREATE the file must already exist at the path.
            sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            // run waits up to two seconds on a lock the Database side holds before returning
            // SQLITE_BUSY. Tests that expect BUSY lower the wait to 50 ms through db.
            sqlite3_busy_timeout(db, 2000);
        }
        ~OtherConnection() { sqlite3_close(db); }
        // Returns SQLite's own result code, which the tests compare with SQLITE_OK or SQLITE_BUSY.
        int run(const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
        sqlite3 *db = nullptr;
    };

    // A mark only the connection that made it sees: a temporary table lives on its connection.
    static void markConnection(Database &db) { db.execute("CREATE TEMP TABLE connectionMark (x)"); }
    // errorNumberOf gives 0 when the query throws nothing. True therefore means the temp table is
    // visible, so db runs on the same connection that markConnection used.
    static bool marked(const Database &db) { return errorNumberOf([&] { db.openQuery("SELECT * FROM temp.connectionMark"); }) == 0; }

    // The count is read through db's own connection, so it shows only what that connection can
    // see; another connection's uncommitted rows stay out.
    static std::int64_t jobCount(const Database &db)
    {
        return db.openQuery("SELECT count(*) FROM Projects").field(0).integer();
    }
};

TEST_F(KeptConnections, AFileIsOpenedOnceAndItsConnectionKeptForTheNextOpens)
{
    {
        // db ends at the closing brace. The mark is still seen by the opens after it, so the
        // connection outlives the Database that opened it.
        Database db = Database::open(folder.jobsDatabase());
        markConnection(db);
    }
    EXPECT_TRUE(marked(Database::open(folder.jobsDatabase())));
    EXPECT_TRUE(marked(Database::open(folder.jobsDatabase(), OpenMode::ReadOnly))) << "a read-only open shares it";
    EXPECT_FALSE(marked(Database::open(folder.designDatabase()))) << "each file has its own";

    // After closeKeptConnections the next open starts a new connection, whose temp schema holds no
    // mark.
    Database::closeKeptConnections();
    EXPECT_FALSE(marked(Database::open(folder.jobsDatabase())));
}

TEST_F(KeptConnections, WhileOneHolderHasTheFileAnotherOpenHasAConnectionOfItsOwn)
{
    // The busy timeout is a process-wide setting. It is saved here and restored at the end so the
    // 50 ms wait does not carry into later tests.
    const int saved = Database::busyTimeout();
    Database::setBusyTimeout(50);
    Database holder = Database::open(folder.jobsDatabase());
    markConnection(holder);
    {
        // holder is still alive and using the kept connection, so second is expected to get a
        // connection of its own: no mark.
        Database second = Database::open(folder.jobsDatabase());
        EXPECT_FALSE(marked(second));
        // holder's transaction takes the write lock. second's insert then waits 50 ms and fails
        // with FileInUse.
        Transaction writing = holder.transaction();
        holder.execute("INSERT INTO Projects (JobNumber) VALUES (1)");
        EXPECT_EQ(errorNumberOf([&] { second.execute("INSERT INTO Projects (JobNumber) VALUES (2)"); }), err::FileInUse);
        EXPECT_EQ(jobCount(second), 0) << "the other holder's write is not seen before its commit";
        writing.commit();
        EXPECT_EQ(jobCount(second), 1);
    }
    Database::setBusyTimeout(saved);
}

// A read of a whole table that nothing reads again soon (the print dialog's job list) leaves no
// more than SQLite's default cache of its pages behind, and gives back those kept before it; the
// connection's own cache size stays for the reads after it.
TEST_F(KeptConnections, ARowsReadPassingThroughKeepsAFewOfItsPagesAtMost)
{
    // The 6 and 3 MiB bounds below sit well under and over the roughly 8 MB the table holds.
    constexpr sqlite3_int64 MiB = 1024 * 1024;
    {
        OtherConnection other(folder.jobsDatabase());
        // 4000 rows of 2000 random bytes each, about 8 MB. A separate connection writes them, so
        // none of their pages are cached on the Database side before the reads.
        ASSERT_EQ(other.run("CREATE TABLE Wide (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                            "WHERE i < 4000) INSERT INTO Wide SELECT randomblob(2000) FROM n"),
                  SQLITE_OK);
    }
    Database db = Database::open(folder.jobsDatabase(), OpenMode::ReadOnly);
    const auto cacheSize = [&db] { return db.openQuery("PRAGMA cache_size").field(0).integer(); };
    // cache_size is read before both reads, so it can be checked that readRowsPassingThrough puts
    // back the setting it changes.
    const std::int64_t kept = cacheSize();
    // sqlite3_memory_used counts all of SQLite's memory in the process. Differences from this
    // value measure the pages the reads leave cached.
    const sqlite3_int64 before = sqlite3_memory_used();
    std::int64_t rows = 0;
    db.readRows("SELECT x FROM Wide", {}, [&rows](const RowReader &) { ++rows; });
    EXPECT_GT(sqlite3_memory_used() - before, 6 * MiB) << "an ordinary read keeps its pages";
    // After this read the growth must fall below 3 MiB. The passing read must therefore also
    // release the pages the ordinary read had kept, not just cache few of its own.
    db.readRowsPassingThrough("SELECT x FROM Wide", {}, [&rows](const RowReader &) { ++rows; });
    // 8000 is 4000 rows counted once by each of the two reads.
    EXPECT_EQ(rows, 8000);
    EXPECT_LT(sqlite3_memory_used() - before, 3 * MiB);
    EXPECT_EQ(cacheSize(), kept);
}

TEST_F(KeptConnections, AnotherConnectionsRowsTablesAndColumnsAreSeenAtTheNextOpen)
{
    {
        Database db = Database::open(folder.jobsDatabase());
        EXPECT_EQ(jobCount(db), 0);
        EXPECT_FALSE(db.hasTable("7L"));
        // fields and openTable agree on the column count before any change, so the count later
        // compared is a fair baseline.
        EXPECT_EQ(db.fields("Projects").size(), db.openTable("Projects").fieldCount());
    }
    // The count is taken through a kept connection that has already read the schema. The later +1
    // then shows the schema is read again after another connection changes it.
    const int projectFields = Database::open(folder.jobsDatabase()).fields("Projects").size();
    OtherConnection other(folder.jobsDatabase());
    // The three changes, a row, a table and a column, are made by a connection the layer does not
    // keep.
    ASSERT_EQ(other.run("INSERT INTO Projects (JobNumber, Customername) VALUES (7, 'Hale')"), SQLITE_OK);
    ASSERT_EQ(other.run("CREATE TABLE \"7L\" (RRnum SMALLINT, S TEXT(21))"), SQLITE_OK);
    ASSERT_EQ(other.run("ALTER TABLE Projects ADD COLUMN Extra TEXT"), SQLITE_OK);

    Database db = Database::open(folder.jobsDatabase());
    EXPECT_EQ(jobCount(db), 1);
    // The table is asked for in a different case and found under the name it was created with.
    EXPECT_EQ(db.findTable("7l"), "7L");
    EXPECT_EQ(db.fields("7L").size(), 2);
    EXPECT_EQ(db.fields("Projects").size(), projectFields + 1);
    Recordset projects = db.openTable("Projects");
    projects.moveFirst();
    EXPECT_EQ(projects.field("Customername").text(), "Hale");
    // The row that existed before ALTER TABLE reads Null in the added column; the lookup by
    // "extra" is expected to reach the column added as Extra.
    EXPECT_TRUE(projects.field("extra").isNull());
}

TEST_F(KeptConnections, AFileWrittenBehindSQLitesBackIsReadAgain)
{
    {
        Database db = Database::open(folder.jobsDatabase());
        Transaction writing = db.transaction();
        // 300 rows with 200-character notes make Projects span several leaf pages, so a middle one
        // can be damaged.
        for (int job = 1; job <= 300; ++job)
            db.execute("INSERT INTO Projects (JobNumber, Customername, Note) VALUES (?, ?, ?)",
                       {FieldValue(job), FieldValue(QStringLiteral("Customer %1").arg(job)), FieldValue(QString(200, 'n'))});
        writing.commit();
        // The integrity check reads every page, so all of them sit in the kept connection's cache
        // before the file is damaged behind it.
        EXPECT_TRUE(db.integrityProblems().isEmpty()); // every page read once
    }
    // Damage leaves the file's change counter as it was: only the file itself tells.
    const QList<int> pages = test::pagesOf(folder.jobsDatabase(), "Projects", "leaf");
    // damagePage alters the page's bytes on disk directly. The open below must report the damage
    // rather than answer from the cached copy.
    test::damagePage(folder.jobsDatabase(), pages.at(pages.size() / 2));
    EXPECT_FALSE(Database::open(folder.jobsDatabase()).integrityProblems().isEmpty());

    // And a copy of an earlier state put over the file.
    const QByteArray empty = test::fileBytes(QStringLiteral(HK_FACTORY_DIR "/LPROJECTS.MDB"));
    // The factory file's bytes are written over the jobs file; the next open must count its zero
    // jobs, not the 300 cached ones.
    test::writeFileBytes(folder.jobsDatabase(), empty);
    EXPECT_EQ(jobCount(Database::open(folder.jobsDatabase())), 0);
}

TEST_F(KeptConnections, AFilePutInPlaceOfAnotherIsOpenedAfresh)
{
    Database::open(folder.jobsDatabase()).execute("INSERT INTO Projects (JobNumber) VALUES (1)");
    EXPECT_EQ(jobCount(Database::open(folder.jobsDatabase())), 1);
    // fileIdentity tells files apart. Removing the file and copying another to the same path must
    // give a new identity, which is asserted below.
    const std::uint64_t before = test::fileIdentity(folder.jobsDatabase());
    ASSERT_TRUE(QFile::remove(folder.jobsDatabase()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(HK_FACTORY_DIR "/LPROJECTS.MDB"), folder.jobsDatabase()));
    // QFile::copy carries the source's permissions over, so WriteOwner is added for the insert
    // that follows.
    QFile::setPermissions(folder.jobsDatabase(), QFile::permissions(folder.jobsDatabase()) | QFile::WriteOwner);
    ASSERT_NE(test::fileIdentity(folder.jobsDatabase()), before);
    Database db = Database::open(folder.jobsDatabase());
    EXPECT_EQ(jobCount(db), 0);
    db.execute("INSERT INTO Projects (JobNumber) VALUES (2)");
    // A fresh open sees one job, so the insert went into the copied file, not into the removed
    // one.
    EXPECT_EQ(jobCount(Database::open(folder.jobsDatabase())), 1) << "written into the new file";
}

TEST_F(KeptConnections, ATransactionLeftOpenEndsWhenItsLastUserGoes)
{
    {
        Database db = Database::open(folder.jobsDatabase());
        // The transaction is begun by raw SQL and never committed, so only the layer's own cleanup
        // can end it.
        db.execute("BEGIN IMMEDIATE");
        db.execute("INSERT INTO Projects (JobNumber) VALUES (1)");
        Recordset projects = db.openTable("Projects");
        // db is closed, but projects still uses the connection, so the open transaction and its
        // write lock stay.
        db.close();
        // The recordset sees its own connection's uncommitted row.
        EXPECT_EQ(projects.recordCount(), 1);
        OtherConnection other(folder.jobsDatabase());
        sqlite3_busy_timeout(other.db, 50);
        EXPECT_EQ(other.run("INSERT INTO Projects (JobNumber) VALUES (2)"), SQLITE_BUSY) << "the recordset still holds it";
    }
    // With the recordset gone, the other connection's insert succeeds. The dump's single row shows
    // the leftover transaction was rolled back, not committed.
    OtherConnection other(folder.jobsDatabase());
    EXPECT_EQ(other.run("INSERT INTO Projects (JobNumber) VALUES (2)"), SQLITE_OK);
    EXPECT_EQ(test::dumpTable(Database::open(folder.jobsDatabase(), OpenMode::ReadOnly), "Projects").size(), 1);
}

TEST_F(KeptConnections, AReadOnlyOpenWritesNothingThroughTheSharedConnection)
{
    Database::open(folder.jobsDatabase()).execute("INSERT INTO Projects (JobNumber) VALUES (1)");
    Database reader = Database::open(folder.jobsDatabase(), OpenMode::ReadOnly);
    // Each way of writing is refused with ReadOnly: plain SQL, table creation, a statement run row
    // by row, and a recordset's delete.
    EXPECT_EQ(errorNumberOf([&] { reader.execute("INSERT INTO Projects (JobNumber) VALUES (2)"); }), err::ReadOnly);
    EXPECT_EQ(errorNumberOf([&] { reader.createTable("8L", {{"RRnum", FieldType::Integer}}); }), err::ReadOnly);
    EXPECT_EQ(errorNumberOf([&] { reader.forEachRow("DELETE FROM Projects", {}, [](const QList<FieldValue> &) {}); }),
              err::ReadOnly);
    Recordset projects = reader.openTable("Projects");
    projects.moveFirst();
    EXPECT_EQ(errorNumberOf([&] { projects.deleteRecord(); }), err::ReadOnly);
    EXPECT_EQ(jobCount(reader), 1);
    {
        // Its transaction only reads: others may take the write lock, not commit under it.
        Transaction reading = reader.transaction();
        EXPECT_EQ(errorNumberOf([&] { reader.execute("DELETE FROM Projects"); }), err::ReadOnly);
        OtherConnection other(folder.jobsDatabase());
        sqlite3_busy_timeout(other.db, 50);
        // The other connection can take the reserved lock and insert. Its COMMIT needs the
        // exclusive lock, which the reader's read transaction blocks, so it returns SQLITE_BUSY.
        EXPECT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
        EXPECT_EQ(other.run("INSERT INTO Projects (JobNumber) VALUES (3)"), SQLITE_OK);
        EXPECT_EQ(other.run("COMMIT"), SQLITE_BUSY);
        // ROLLBACK releases the other connection's lock, so the reader's scope can end and later
        // writes can proceed.
        other.run("ROLLBACK");
    }
    // Once the reader is closed, a read-write open writes through the same file. The count of 2
    // shows the other connection's row 3 was rolled back.
    reader.close();
    Database::open(folder.jobsDatabase()).execute("INSERT INTO Projects (JobNumber) VALUES (2)");
    EXPECT_EQ(jobCount(Database::open(folder.jobsDatabase(), OpenMode::ReadOnly)), 2);
}

TEST_F(KeptConnections, TablesAreFoundByNameWithoutRegardToCase)
{
    Database db = Database::open(folder.jobsDatabase());
    db.createTable("25L", {{"RRnum", FieldType::Integer}});
    // A name with a non-ASCII letter checks that case is ignored beyond ASCII as well: ärger and
    // ÄRGER both find Ärger.
    db.createTable("Ärger", {{"RRnum", FieldType::Integer}});
    // The view is expected not to be found as a table, just as an unknown name or an empty one
    // finds nothing.
    db.execute("CREATE VIEW Overview AS SELECT JobNumber FROM Projects");
    const struct {
        const char *asked;
        const char *found;
    } cases[] = {{"25l", "25L"}, {"25L", "25L"}, {"projects", "Projects"}, {"ärger", "Ärger"},
                 {"ÄRGER", "Ärger"}, {"Overview", ""}, {"26L", ""}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(db.findTable(QString::fromUtf8(c.asked)), QString::fromUtf8(c.found)) << c.asked;
}

TEST_F(KeptConnections, AStatementKeptForItsTextFollowsTheTableItNames)
{
    Database db = Database::open(folder.jobsDatabase());
    // The first layout is RRnum then S.
    db.createTable("5L", {{"RRnum", FieldType::Integer}, {"S", FieldType::Text, 21}});
    const QString insert = QStringLiteral("INSERT INTO \"5L\" (RRnum, S) VALUES (?, ?)");
    db.execute(insert, {FieldValue(1), FieldValue("Kitchen")});
    // After the drop the same statement text must fail rather than run against the dropped table.
    db.dropTable("5L");
    EXPECT_NE(errorNumberOf([&] { db.execute(insert, {FieldValue(1), FieldValue("Hall")}); }), 0);
    // The table is recreated with S first and an extra column A. The same insert text must prepare
    // again for the new layout, so RRnum 2 and "Hall" land in their named columns.
    db.createTable("5L", {{"S", FieldType::Text, 21}, {"RRnum", FieldType::Integer}, {"A", FieldType::Text, 8}});
    db.execute(insert, {FieldValue(2), FieldValue("Hall")});
    // A statement given fewer values than before binds the rest as Null, not as the last ones.
    db.execute("INSERT INTO \"5L\" (RRnum, S, A) VALUES (?, ?, ?)", {FieldValue(3), FieldValue("Den"), FieldValue("9")});
    // One value for three placeholders. The dump expects S and A as Null, not the "Den" and "9"
    // bound on the call before.
    db.execute("INSERT INTO \"5L\" (RRnum, S, A) VALUES (?, ?, ?)", {FieldValue(4)});
    // The dump lists columns in the new table order, S, RRnum, A, after the table name.
    EXPECT_EQ(test::dumpTable(db, "5L"), (QStringList{"5L|Hall|2|<null>", "5L|Den|3|9", "5L|<null>|4|<null>"}));
    // fields reports the recreated table's order, not the first layout's.
    EXPECT_EQ(db.fields("5L").first().name, "S");
}

TEST_F(KeptConnections, TextsBoundTogetherAreStoredEachAsItsOwn)
{
    Database db = Database::open(folder.jobsDatabase());
    db.createTable("9L", {{"RRnum", FieldType::Integer}, {"S", FieldType::Memo}, {"A", FieldType::Memo},
                          {"B", FieldType::Memo}});
    // 0xD834 is a high surrogate with no low one after it, a QString that has no exact UTF-8 form.
    const QString loneHigh = QString(QChar(0xD834));
    // The rows mix an empty text, Chinese and German letters, a character outside the BMP, a
    // missing value, and a double stored in a Memo column.
    const QList<QList<FieldValue>> rows = {
        {FieldValue(1), FieldValue(QString()), FieldValue("Kitchen"), FieldValue(QStringLiteral("Äußere Wände"))},
        {FieldValue(2), FieldValue(QStringLiteral("客厅")), FieldValue(QStringLiteral("Den \U0001D11E")), FieldValue()},
        {FieldValue(3), FieldValue(loneHigh), FieldValue("after"), FieldValue(2.5)},
    };
    for (const QList<FieldValue> &row : rows)
        db.execute("INSERT INTO \"9L\" (RRnum, S, A, B) VALUES (?, ?, ?, ?)", row);
    Recordset stored = db.openTable("9L");
    stored.moveFirst();
    for (const QList<FieldValue> &row : rows) {
        for (int column = 1; column < 4; ++column) {
            const FieldValue &written = row[column];
            const FieldValue read = stored.field(column);
            // Values that are not text must keep their null-ness; the double is expected to read
            // back as the same text it gives when asked.
            if (written.kind() != FieldValue::Kind::Text) {
                EXPECT_EQ(read.isNull(), written.isNull()) << "row " << row[0].integer() << " column " << column;
                if (!written.isNull()) {
                    EXPECT_EQ(read.text(), written.text()) << "row " << row[0].integer() << " column " << column;
                }
                continue;
            }
            // As the text's own UTF-8 gives it: a lone surrogate becomes a replacement, alone.
            EXPECT_EQ(read.text(), QString::fromUtf8(written.text().toUtf8()))
                << "row " << row[0].integer() << " column " << column;
        }
        // Stored rows are read in insertion order, one per written row.
        stored.moveNext();
    }
}

} // namespace

namespace {

// SQLite takes the page-cache setting only before its first use: a connection then takes no block
// of pages in advance, which the idle program would otherwise keep for every file it has read.
TEST(SqliteConfiguration, ThePageCacheSettingIsTakenBeforeSqlitesFirstUse)
{
    // The settings database is opened read-only and its table names listed, so SQLite has been
    // used at least once before the check.
    hk::test::TempDataFolder folder;
    hk::Database::open(folder.settingsDatabase(), hk::OpenMode::ReadOnly).tableNames();
    EXPECT_TRUE(hk::Database::pageCacheConfigured());
}

} // namespace
