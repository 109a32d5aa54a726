// The lock of a replacement of a database file's contents, held from its first read to its last
// write: another program reads on meanwhile, and cannot begin a write until the file is written.

#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include "platform/replacement/AttemptLeftovers.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/sqlite/Database.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace hk {
namespace {

// Another program's connection to the file, which waits for no lock.
class OtherProgram {
public:
    explicit OtherProgram(const QString &file)
    {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OtherProgram() { sqlite3_close(m_db); }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;
    int run(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3 *m_db = nullptr;
};

struct Tried {
    int read = -1;
    int write = -1;
};

// What the other program gets while the replacement builds its new contents, and while it edits
// the file in place.
TEST(ContentsReplacementLock, NoOtherProgramBeginsAWriteFromTheFirstReadToTheLastWrite)
{
    test::TempDataFolder folder;
    const QString file = folder.file(QStringLiteral("CITIES.MDB"));
    {
        Database db = Database::create(file);
        db.execute(QStringLiteral("CREATE TABLE Cities (Name TEXT)"));
        db.execute(QStringLiteral("INSERT INTO Cities VALUES ('Ashby')"));
    }
    const auto tryOther = [&] {
        OtherProgram other(file);
        Tried tried;
        tried.read = other.run("SELECT count(*) FROM Cities");
        tried.write = other.run("BEGIN IMMEDIATE");
        other.run("ROLLBACK");
        return tried;
    };

    Tried whileBuilding;
    ContentsChange rebuild;
    rebuild.kind = QStringLiteral("locktest");
    rebuild.purpose = QStringLiteral("the test's copy");
    rebuild.build = [&](const Database &, const PrivateFolder &privateFolder) -> std::optional<Database> {
        whileBuilding = tryOther();
        Database fresh = Database::create(privateFolder.filePath(QStringLiteral("fresh.db")));
        fresh.execute(QStringLiteral("CREATE TABLE Cities (Name TEXT)"));
        fresh.execute(QStringLiteral("INSERT INTO Cities VALUES ('Brandon')"));
        return fresh;
    };
    const std::optional<ReplacedContents> rebuilt = replaceContents(file, rebuild);
    ASSERT_TRUE(rebuilt.has_value());
    EXPECT_EQ(whileBuilding.read, SQLITE_OK) << "others read on";
    EXPECT_EQ(whileBuilding.write, SQLITE_BUSY) << "a write could come between the read and the write";
    QFile::remove(rebuilt->backup);

    Tried whileEditing;
    ContentsChange edit;
    edit.kind = QStringLiteral("locktest");
    edit.purpose = QStringLiteral("the test's note");
    edit.edit = [&](Database &db) {
        db.execute(QStringLiteral("UPDATE Cities SET Name = 'Carlow'"));
        whileEditing = tryOther();
    };
    ASSERT_TRUE(replaceContents(file, edit).has_value());
    EXPECT_EQ(whileEditing.write, SQLITE_BUSY);
    EXPECT_EQ(tryOther().write, SQLITE_OK) << "the lock outlives the replacement";
}

// A file SQLite cannot read is held under its exclusive lock from the copy of its bytes on.
TEST(ContentsReplacementLock, AFileSqliteCannotReadIsHeldFromItsCopyToItsWrite)
{
    test::TempDataFolder folder;
    const QString file = folder.file(QStringLiteral("CITIES.MDB"));
    {
        Database db = Database::create(file);
        db.execute(QStringLiteral("CREATE TABLE Cities (Name TEXT)"));
    }
    Database::closeKeptConnections();
    QByteArray bytes = test::fileBytes(file);
    bytes.replace(0, 16, QByteArray(16, 'x'));
    test::writeFileBytes(file, bytes);

    int otherGot = -1;
    ContentsChange rebuild;
    rebuild.kind = QStringLiteral("locktest");
    rebuild.purpose = QStringLiteral("the test's copy");
    rebuild.build = [&](const Database &, const PrivateFolder &privateFolder) -> std::optional<Database> {
        OtherProgram other(file);
        otherGot = other.run("BEGIN IMMEDIATE");
        other.run("ROLLBACK");
        Database fresh = Database::create(privateFolder.filePath(QStringLiteral("fresh.db")));
        fresh.execute(QStringLiteral("CREATE TABLE Cities (Name TEXT)"));
        return fresh;
    };
    ASSERT_TRUE(replaceContents(file, rebuild).has_value());
    EXPECT_EQ(otherGot, SQLITE_BUSY) << "the file was open to others between its copy and its write";
}

} // namespace
} // namespace hk
