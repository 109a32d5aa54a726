// Compacting and repairing work on the file where it lies: every row kept in its order, a dated
// copy beside it, and a failure at any point leaves the file as it was.

#include "platform/DatabaseDump.h"
#include "support/DatabaseFileTools.h"
#include "support/ErrorNumber.h"
#include "support/FaultyFileSystem.h"
#include "support/QtPrinters.h"
#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/replacement/FactoryRebuild.h"
#include "platform/files/FilePaths.h"
#include "platform/replacement/DamageNote.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace hk;

namespace {

using test::errorNumberOf;

// Each test gets a fresh TempDataFolder holding the three database files and nothing else.
class Maintenance : public ::testing::Test {
protected:
    test::TempDataFolder folder;

    // Jobs with room tables, some deleted again, so the file has free pages to lose.
    void fillJobs(int jobs = 40, int noteLength = 2000)
    {
        // The work runs in one transaction, so a fill of 40 jobs with their tables is written as a
        // single commit.
        Database db = Database::open(folder.jobsDatabase());
        Transaction transaction = db.transaction();
        // Each job gets a Projects row with a note of noteLength characters and a room table named
        // after its number with 30 rows.
        for (int job = 1; job <= jobs; ++job) {
            db.execute("INSERT INTO Projects (JobNumber, Customername, Note) VALUES (?, ?, ?)",
                       {FieldValue(job), QStringLiteral("Customer %1").arg(job), QString(noteLength, 'n')});
            db.createTable(QStringLiteral("%1L").arg(job), {{"RRnum", FieldType::Integer}, {"S", FieldType::Text, 40}});
            for (int slot = 1; slot <= 30; ++slot)
                db.execute(QStringLiteral("INSERT INTO \"%1L\" VALUES (?, ?)").arg(job), {FieldValue(slot), "na"});
        }
        // Jobs 1, 4, 7 and so on are deleted with their tables. Of 40 that removes 14 and leaves
        // 26; of 10 it removes 1, 4, 7 and 10 and leaves 6. The freed pages give compaction
        // something to reclaim.
        for (int job = 1; job <= jobs; job += 3) {
            db.execute("DELETE FROM Projects WHERE JobNumber = ?", {FieldValue(job)});
            db.dropTable(QStringLiteral("%1L").arg(job));
        }
        // An edited row keeps its place.
        db.execute("UPDATE Projects SET Customername = 'A first' WHERE JobNumber = 20");
        transaction.commit();
    }

    // A room table big enough to span several leaf pages.
    void fillBigRoomTable(int job)
    {
        Database db = Database::open(folder.jobsDatabase());
        Transaction transaction = db.transaction();
        db.execute("INSERT INTO Projects (JobNumber, Customername) VALUES (?, ?)", {FieldValue(job), "Big job"});
        const QString table = QStringLiteral("%1L").arg(job);
        db.createTable(table, {{"RRnum", FieldType::Integer}, {"S", FieldType::Memo}});
        // Rows are numbered 1 to 120 in RRnum, so the first and last surviving rows can be checked
        // by number.
        for (int slot = 1; slot <= 120; ++slot)
            db.execute(QStringLiteral("INSERT INTO \"%1\" VALUES (?, ?)").arg(table),
                       {FieldValue(slot), QStringLiteral("Room %1 ").arg(slot) + QString(300, 'r')});
        transaction.commit();
    }

    // Number 1 gives the name without a counter and 2 the "-2" one, as the naming test shows.
    QString todaysCopy(int number = 1) const
    {
        return datedCopyName(folder.jobsDatabase(), QDate::currentDate(), number);
    }
    // The folder listing expected whenever no copy or other file may remain, in the order filesIn
    // gives.
    QStringList databaseFilesOnly() const { return {"LINIFILE.MDB", "LOADDATA.MDB", "LPROJECTS.MDB"}; }
    // The files of the folder but a rollback journal that a failed write left and that holds
    // nothing to roll back (SQLite ignores it, and the next write removes it), and the note of the
    // job database's damage that a read met (it stays until a repair has mended the file).
    static QStringList databaseFilesIn(const QString &path)
    {
        // The note's file name is taken from the path damageNotePath gives for the jobs file, so
        // it is matched by name alone.
        const QString damageNote = QFileInfo(damageNotePath(dbfile::jobs())).fileName();
        QStringList files = test::filesIn(path);
        // Files ending in "-journal" and the damage note are dropped; everything else must still
        // match databaseFilesOnly.
        files.removeIf([&](const QString &name) { return name.endsWith("-journal") || name == damageNote; });
        return files;
    }
};

TEST_F(Maintenance, TheDatedCopyIsNamedByTheDayBesideTheDatabase)
{
    const QDate day(2025, 3, 14);
    // The copy's name puts "-backup-" and the day before the extension, a counter after the day
    // from the second copy on, and the suffix at the end of a name without an extension.
    EXPECT_EQ(datedCopyName("/data/LPROJECTS.MDB", day), "/data/LPROJECTS-backup-2025-03-14.MDB");
    EXPECT_EQ(datedCopyName("/data/LPROJECTS.MDB", day, 2), "/data/LPROJECTS-backup-2025-03-14-2.MDB");
    EXPECT_EQ(datedCopyName("/data/jobs", day), "/data/jobs-backup-2025-03-14");
}

TEST_F(Maintenance, CompactingKeepsEveryRowInOrderInTheSameFileAfterADatedCopy)
{
    fillJobs();
    // The dump, size and identity are taken before compaction so each can be compared afterwards.
    const QStringList before = test::dumpDatabase(folder.jobsDatabase());
    const qint64 size = QFileInfo(folder.jobsDatabase()).size();
    const std::uint64_t identity = test::fileIdentity(folder.jobsDatabase());

    const CompactResult result = compactDatabase(folder.jobsDatabase());
    EXPECT_EQ(result.database, folder.jobsDatabase());
    EXPECT_EQ(result.backup, todaysCopy());
    EXPECT_EQ(result.sizeBefore, size);
    // The size must shrink, which relies on the free pages fillJobs left.
    EXPECT_LT(result.sizeAfter, size);
    EXPECT_EQ(QFileInfo(folder.jobsDatabase()).size(), result.sizeAfter);
    EXPECT_EQ(test::dumpDatabase(folder.jobsDatabase()), before);
    // The dated copy holds the rows as they were before compaction.
    EXPECT_EQ(test::dumpDatabase(result.backup), before);
    // Compacted where it lies: the same file, never one renamed into its place.
    EXPECT_EQ(test::fileIdentity(folder.jobsDatabase()), identity);
    // The unique job number survives.
    Database db = Database::open(folder.jobsDatabase());
    // Job 20 still exists, so DuplicateKey shows the unique index on JobNumber was rebuilt along
    // with the rows.
    EXPECT_EQ(errorNumberOf([&] { db.execute("INSERT INTO Projects (JobNumber) VALUES (20)"); }), err::DuplicateKey);
    db.close();

    // A second compaction that day keeps the first copy.
    EXPECT_EQ(compactDatabase(folder.jobsDatabase()).backup, todaysCopy(2));
    // Both dated copies stay beside the three databases.
    EXPECT_EQ(test::filesIn(folder.path()),
              (QStringList{"LINIFILE.MDB", "LOADDATA.MDB", "LPROJECTS-backup-" + QDate::currentDate().toString("yyyy-MM-dd") + "-2.MDB",
                           "LPROJECTS-backup-" + QDate::currentDate().toString("yyyy-MM-dd") + ".MDB", "LPROJECTS.MDB"}));
}

TEST_F(Maintenance, AConnectionHeldOpenAcrossACompactionKeepsItsLaterWrites)
{
    fillJobs(10);
    // other is opened before the compaction and kept open across it.
    Database other = Database::open(folder.jobsDatabase());
    // 6 rows are left of the 10 jobs, after jobs 1, 4, 7 and 10 were deleted.
    EXPECT_EQ(other.openTable("Projects").recordCount(), 6);

    compactDatabase(folder.jobsDatabase());
    // The insert goes through a connection opened before the compaction. The reopen below must
    // still find it, so the compacted file is the one written.
    other.execute("INSERT INTO Projects (JobNumber, Customername) VALUES (99, 'Saved after')");
    other.close();

    Database reopened = Database::open(folder.jobsDatabase(), OpenMode::ReadOnly);
    Recordset jobs = reopened.openTable("Projects", "JobNumber = ?", {FieldValue(99)});
    ASSERT_EQ(jobs.recordCount(), 1);
    EXPECT_EQ(jobs.field("Customername").text(), "Saved after");
}

TEST_F(Maintenance, ACompactionThatCannotRunLeavesTheFileAndItsFolderAlone)
{
    fillJobs(10);
    const QByteArray bytes = test::fileBytes(folder.jobsDatabase());

    // A missing file and a missing folder give different errors.
    EXPECT_EQ(errorNumberOf([&] { compactDatabase(folder.file("NONE.MDB")); }), err::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { compactDatabase("/no/such/folder/LPROJECTS.MDB"); }), err::PathNotFound);

    const int saved = Database::busyTimeout();
    Database::setBusyTimeout(50);
    {
        // An exclusive holder makes the compaction fail with FileInUse once the 50 ms wait runs
        // out.
        Database holder = Database::open(folder.jobsDatabase(), OpenMode::Exclusive);
        EXPECT_EQ(errorNumberOf([&] { compactDatabase(folder.jobsDatabase()); }), err::FileInUse);
    }
    {
        // A reader in the middle of a read: the compaction waits for it, then gives up.
        Database reader = Database::open(folder.jobsDatabase());
        // A read transaction alone is enough to make the compaction give up with FileInUse.
        Transaction reading = reader.transaction();
        EXPECT_EQ(errorNumberOf([&] { compactDatabase(folder.jobsDatabase()); }), err::FileInUse);
    }
    Database::setBusyTimeout(saved);
    // None of the refused attempts changed a byte or left a copy behind.
    EXPECT_EQ(test::fileBytes(folder.jobsDatabase()), bytes);
    EXPECT_EQ(test::filesIn(folder.path()), databaseFilesOnly());

    // A damaged file is not compacted: the damage would be copied on unseen.
    test::damagePage(folder.jobsDatabase(), test::pagesOf(folder.jobsDatabase(), "8L").first());
    // The damaged bytes are kept so it can be checked that the refused compaction wrote nothing.
    const QByteArray damaged = test::fileBytes(folder.jobsDatabase());
    EXPECT_EQ(errorNumberOf([&] { compactDatabase(folder.jobsDatabase()); }), err::NotADatabase);
    EXPECT_EQ(test::fileBytes(folder.jobsDatabase()), damaged);
    EXPECT_EQ(test::filesIn(folder.path()), databaseFilesOnly());
}

TEST_F(Maintenance, AFailureAtAnyStepOfACompactionLeavesTheFileAsItWas)
{
    // Eight jobs with 300-character notes make a small file, which each run of the step loop
    // restores.
    fillJobs(8, 300);
    const QByteArray bytes = test::fileBytes(folder.jobsDatabase());
    const QStringList rows = test::dumpDatabase(folder.jobsDatabase());
    test::FaultyFileSystem files;
    // The dump rolls a hot journal back first.
    const auto reset = [&] {
        for (const QString &name : test::filesIn(folder.path()))
            if (!databaseFilesOnly().contains(name))
                QFile::remove(folder.file(name));
        test::writeFileBytes(folder.jobsDatabase(), bytes);
    };
    // Every step is run once with lasting false and once with it true; the trace marks the second
    // kind with " on".
    for (const bool lasting : {false, true}) {
        test::failEachStep(
            files, reset, [&] { compactDatabase(folder.jobsDatabase()); },
            [&](bool succeeded, int n) {
                SCOPED_TRACE(testing::Message() << "failing from step " << n << (lasting ? " on" : ""));
                // Whether the compaction reported success or failure, the rows must read as
                // before.
                EXPECT_EQ(test::dumpDatabase(folder.jobsDatabase()), rows);
                if (succeeded) {
                    // On success the dated copy exists and holds the same rows.
                    EXPECT_TRUE(QFile::exists(todaysCopy()));
                    EXPECT_EQ(test::dumpDatabase(todaysCopy()), rows);
                } else {
                    // A failure after the commit reads as a failure too; the rows are the same.
                    EXPECT_EQ(databaseFilesIn(folder.path()), databaseFilesOnly());
                }
            },
            lasting);
    }
}

TEST_F(Maintenance, RepairingASoundFileLeavesItUntouched)
{
    // The sound file must come out byte for byte the same, with no copy and nothing replaced.
    fillJobs(10);
    const QByteArray bytes = test::fileBytes(folder.jobsDatabase());
    const RepairReport report = repairDatabase(folder.jobsDatabase(), dbfile::positionalTables());
    EXPECT_TRUE(report.sound());
    EXPECT_FALSE(report.replaced);
    EXPECT_TRUE(report.backup.isEmpty());
    EXPECT_EQ(test::fileBytes(folder.jobsDatabase()), bytes);
    EXPECT_EQ(test::filesIn(folder.path()), databaseFilesOnly());
}

TEST_F(Maintenance, RepairingADamagedIndexRecoversEveryRowInTheSameFile)
{
    fillJobs();
    const QStringList before = test::dumpDatabase(folder.jobsDatabase());
    const std::uint64_t identity = test::fileIdentity(folder.jobsDatabase());
    // Damaging the first page of the unique index on Projects breaks the index while the table's
    // rows stay readable.
    test::damagePage(folder.jobsDatabase(), test::pagesOf(folder.jobsDatabase(), "sqlite_autoindex_Projects_1").first());
    const QByteArray damaged = test::fileBytes(folder.jobsDatabase());
    {
        Database db = Database::open(folder.jobsDatabase());
        // The damage is confirmed before the repair, so the report below cannot pass on a file
        // that was sound.
        EXPECT_FALSE(db.integrityProblems().isEmpty());
    }

    const RepairReport report = repairDatabase(folder.jobsDatabase(), dbfile::positionalTables());
    EXPECT_FALSE(report.sound());
    EXPECT_TRUE(report.replaced);
    EXPECT_TRUE(report.stillFound.isEmpty());
    for (const TableRecovery &table : report.tables)
        EXPECT_FALSE(table.lostRows()) << table.table.toStdString();
    EXPECT_EQ(report.backup, todaysCopy());
    // Page for page the damaged file; only the header's change counter is the copy's own.
    EXPECT_EQ(test::fileBytes(report.backup).mid(100), damaged.mid(100));

    // The rows match the dump taken before the damage, in the same file, identity unchanged.
    EXPECT_EQ(test::dumpDatabase(folder.jobsDatabase()), before);
    EXPECT_EQ(test::fileIdentity(folder.jobsDatabase()), identity);
    Database db = Database::open(folder.jobsDatabase());
    EXPECT_TRUE(db.integrityProblems().isEmpty());
    // The rebuilt unique index again rejects a second job 20.
    EXPECT_EQ(errorNumberOf([&] { db.execute("INSERT INTO Projects (JobNumber) VALUES (20)"); }), err::DuplicateKey);
}

TEST_F(Maintenance, RepairingADamagedTableKeepsTheRowsOnEitherSideAndSaysWhatWasLost)
{
    fillJobs(10);
    // Job 77 lies outside the numbers fillJobs uses, so its table is the only one damaged.
    fillBigRoomTable(77);
    QStringList otherJobs = test::dumpDatabase(folder.jobsDatabase());
    // The rows of every other table are expected to come through the repair untouched.
    otherJobs.removeIf([](const QString &row) { return row.startsWith("77L|"); });
    const QList<int> leaves = test::pagesOf(folder.jobsDatabase(), "77L", "leaf");
    ASSERT_GE(leaves.size(), 5);
    // Damaging the middle leaf leaves readable leaves on both sides of it.
    test::damagePage(folder.jobsDatabase(), leaves.at(leaves.size() / 2));

    const RepairReport report = repairDatabase(folder.jobsDatabase(), dbfile::positionalTables());
    EXPECT_TRUE(report.replaced);
    QStringList lost;
    for (const TableRecovery &table : report.tables)
        if (table.lostRows())
            lost << table.table;
    // Only the damaged table reports lost rows.
    EXPECT_EQ(lost, QStringList{"77L"});
    const auto big = std::find_if(report.tables.begin(), report.tables.end(), [](const TableRecovery &t) { return t.table == "77L"; });
    // More than 60 and fewer than 120 of the 120 rows come back: the damaged leaf's rows are lost,
    // the rest kept.
    EXPECT_GT(big->rowsRecovered, 60);
    EXPECT_LT(big->rowsRecovered, 120);

    Database db = Database::open(folder.jobsDatabase(), OpenMode::ReadOnly);
    EXPECT_TRUE(db.integrityProblems().isEmpty());
    // The first and the last rooms both came through, in their order.
    Recordset rooms = db.openTable("77L", RecordsetKind::Snapshot);
    EXPECT_EQ(rooms.field("RRnum").integer(), 1);
    rooms.moveLast();
    EXPECT_EQ(rooms.field("RRnum").integer(), 120);
    db.close();
    const QStringList after = test::dumpDatabase(folder.jobsDatabase());
    for (const QString &row : otherJobs)
        EXPECT_TRUE(after.contains(row)) << row.toStdString();
}

TEST_F(Maintenance, ARepairThatWouldMoveOrLoseAPositionalRowIsRefused)
{
    const QString design = folder.designDatabase();
    // DEFTEMPERATURE is in the positional list, so damaging its first page makes the repair refuse
    // rather than rebuild it.
    test::damagePage(design, test::pagesOf(design, "DEFTEMPERATURE").first());
    const QByteArray damaged = test::fileBytes(design);

    try {
        repairDatabase(design, dbfile::positionalTables());
        ADD_FAILURE() << "the repair went ahead";
    } catch (const RepairRefused &refused) {
        // The refusal carries NotADatabase, the integrity problems found, and a reason naming the
        // table first.
        EXPECT_EQ(refused.number(), err::NotADatabase);
        EXPECT_FALSE(refused.report().problems.isEmpty());
        ASSERT_FALSE(refused.reasons().isEmpty());
        EXPECT_TRUE(refused.reasons().first().startsWith("DEFTEMPERATURE cannot be read whole"));
    }
    // The refused repair leaves the damaged bytes as they were and no copy in the folder.
    EXPECT_EQ(test::fileBytes(design), damaged);
    EXPECT_EQ(test::filesIn(folder.path()), databaseFilesOnly());

    // The same damage in a table read by key is repaired, the positional tables kept whole.
    test::writeFileBytes(design, test::fileBytes(QStringLiteral(HK_FACTORY_DIR "/LOADDATA.MDB")));
    // Dump lines begin with their table's name, so the filter keeps every row of the DEF tables.
    const QStringList defaults = test::dumpDatabase(design).filter(QRegularExpression("^DEF"));
    // TXCITY is not in the positional list, so damage to it is repaired.
    test::damagePage(design, test::pagesOf(design, "TXCITY").first());
    const RepairReport report = repairDatabase(design, dbfile::positionalTables());
    EXPECT_TRUE(report.replaced);
    // The repair must leave every DEF table row as it was.
    EXPECT_EQ(test::dumpDatabase(design).filter(QRegularExpression("^DEF")), defaults);
}

TEST_F(Maintenance, AnotherProgramCannotSaveWhileAFileIsRepaired)
{
    fillJobs(10);
    test::damagePage(folder.jobsDatabase(), test::pagesOf(folder.jobsDatabase(), "sqlite_autoindex_Projects_1").first());
    const int saved = Database::busyTimeout();
    Database::setBusyTimeout(50);
    int otherSave = 0;
    // The callback runs between recovery and writing, when the repair holds the file.
    const RepairReport report =
        repairDatabase(folder.jobsDatabase(), dbfile::positionalTables(), [&](const QString &, RepairReport &) {
            // Another machine saves between the recovery and the write: it waits, then gives up.
            Database other = Database::open(folder.jobsDatabase());
            // The other connection's update of the JobNumber table waits 50 ms and fails with
            // FileInUse.
            otherSave = errorNumberOf([&] { other.execute("UPDATE JobNumber SET JobNumber = 500"); });
        });
    Database::setBusyTimeout(saved);
    EXPECT_EQ(otherSave, err::FileInUse);
    EXPECT_TRUE(report.replaced);
    Database db = Database::open(folder.jobsDatabase());
    // The stored value is not 500, so the other connection's update never reached the file.
    EXPECT_NE(db.openQuery("SELECT JobNumber FROM JobNumber").field(0).integer(), 500);
}

TEST_F(Maintenance, RepairingWhileAnotherHolderHasTheFileWaitsAndGivesUp)
{
    const int saved = Database::busyTimeout();
    Database::setBusyTimeout(50);
    {
        Database holder = Database::open(folder.jobsDatabase(), OpenMode::Exclusive);
        // An exclusive holder makes even a repair with no positional tables give up with
        // FileInUse.
        EXPECT_EQ(errorNumberOf([&] { repairDatabase(folder.jobsDatabase(), {}); }), err::FileInUse);
    }
    // Between the recovery and the copy: the copy waits for a reader, then gives up.
    test::damagePage(folder.jobsDatabase(), test::pagesOf(folder.jobsDatabase(), "sqlite_autoindex_Projects_1").first());
    const QByteArray damaged = test::fileBytes(folder.jobsDatabase());
    // The optionals let the reader and its transaction outlive the callback, so the read lock is
    // still held when the repair goes on to copy.
    std::optional<Database> reader;
    std::optional<Transaction> reading;
    EXPECT_EQ(errorNumberOf([&] {
                  repairDatabase(folder.jobsDatabase(), {}, [&](const QString &, RepairReport &) {
                      reader = Database::open(folder.jobsDatabase());
                      reading.emplace(reader->transaction());
                  });
              }),
              err::FileInUse);
    // The transaction is ended before the Database it runs on.
    reading.reset();
    reader.reset();
    Database::setBusyTimeout(saved);
    // The damaged bytes are left as they were.
    EXPECT_EQ(test::fileBytes(folder.jobsDatabase()), damaged);
    EXPECT_EQ(databaseFilesIn(folder.path()), databaseFilesOnly()) << "a copy of a file left as it was stays";
}

TEST_F(Maintenance, ReplacingContentsKeepsTheFileAndWritesNothingFromAnEmptySource)
{
    fillJobs(4);
    // The empty database is created before the replacement and serves as a source with no pages.
    Database::create(folder.file("EMPTY.MDB"));
    const std::uint64_t identity = test::fileIdentity(folder.designDatabase());
    const QStringList jobs = test::dumpDatabase(folder.jobsDatabase());
    const QStringList design = test::dumpDatabase(folder.designDatabase());
    const auto replaceWith = [&](const QString &source) {
        ContentsChange change;
        change.kind = "test";
        change.purpose = "a test";
        // The new contents are whatever source the call names, opened read-only.
        change.build = [&](const Database &, const PrivateFolder &) -> std::optional<Database> {
            return Database::open(source, OpenMode::ReadOnly);
        };
        return replaceContents(folder.designDatabase(), change);
    };
    // A file without a page would leave nothing behind: refused, the file as it was, no copy.
    try {
        replaceWith(folder.file("EMPTY.MDB"));
        ADD_FAILURE() << "an empty source was written";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), err::NotADatabase);
        // The error names the design database and says it was left as it was.
        EXPECT_EQ(howTheFileWasLeft(error, "LOADDATA.MDB"), "The database LOADDATA.MDB was left as it was.");
    }
    EXPECT_EQ(test::dumpDatabase(folder.designDatabase()), design);
    // Only the empty source was added; the refused replacement left no dated copy.
    EXPECT_EQ(test::filesIn(folder.path()), (QStringList{"EMPTY.MDB", "LINIFILE.MDB", "LOADDATA.MDB", "LPROJECTS.MDB"}));
    // With the jobs file as source, the design file takes the job rows under the same identity,
    // and its dated copy keeps the old design rows.
    const std::optional<ReplacedContents> replaced = replaceWith(folder.jobsDatabase());
    ASSERT_TRUE(replaced);
    EXPECT_EQ(test::dumpDatabase(folder.designDatabase()), jobs);
    EXPECT_EQ(test::fileIdentity(folder.designDatabase()), identity);
    EXPECT_EQ(test::dumpDatabase(replaced->backup), design);
}

TEST_F(Maintenance, RepairingSomethingThatIsNoDatabaseLeavesItAlone)
{
    const QString path = folder.file("BROKEN.MDB");
    // 8192 bytes of 'z' carry no SQLite header, so the file is not a database at all.
    test::writeFileBytes(path, QByteArray(8192, 'z'));
    // The repair refuses with NotADatabase and leaves the bytes as they were.
    EXPECT_EQ(errorNumberOf([&] { repairDatabase(path, {}); }), err::NotADatabase);
    EXPECT_EQ(test::fileBytes(path), QByteArray(8192, 'z'));
    // A missing file gives FileNotFound, and neither call leaves a copy.
    EXPECT_EQ(errorNumberOf([&] { repairDatabase(folder.file("NONE.MDB"), {}); }), err::FileNotFound);
    EXPECT_EQ(test::filesIn(folder.path()), (QStringList{"BROKEN.MDB", "LINIFILE.MDB", "LOADDATA.MDB", "LPROJECTS.MDB"}));
}

TEST_F(Maintenance, AFailureAtAnyStepOfARepairLeavesTheDamagedFileOrTheRepairedOne)
{
    fillJobs(6, 200);
    const QStringList rows = test::dumpDatabase(folder.jobsDatabase());
    // The damaged state is what each step's failure must leave or repair.
    test::damagePage(folder.jobsDatabase(), test::pagesOf(folder.jobsDatabase(), "sqlite_autoindex_Projects_1").first());
    const QByteArray damaged = test::fileBytes(folder.jobsDatabase());
    test::FaultyFileSystem files;
    // reset restores the damaged bytes and removes everything else, so each step is failed from
    // the same start.
    const auto reset = [&] {
        for (const QString &name : test::filesIn(folder.path()))
            if (!databaseFilesOnly().contains(name))
                QFile::remove(folder.file(name));
        test::writeFileBytes(folder.jobsDatabase(), damaged);
    };
    for (const bool lasting : {false, true}) {
        test::failEachStep(
            files, reset, [&] { repairDatabase(folder.jobsDatabase(), dbfile::positionalTables()); },
            [&](bool succeeded, int n) {
                SCOPED_TRACE(testing::Message() << "failing from step " << n << (lasting ? " on" : ""));
                // Opening the file first rolls back any hot journal a failed write left, so the
                // check reads the state that lasts.
                Database db = Database::open(folder.jobsDatabase(), OpenMode::ReadOnly); // rolls a hot journal back
                const bool repaired = db.integrityProblems().isEmpty();
                db.close();
                const bool copied = QFile::exists(todaysCopy());
                // A repaired file must hold all the rows and have a copy, even when the call
                // reported a failure after the write.
                if (succeeded || repaired) {
                    EXPECT_TRUE(repaired);
                    EXPECT_EQ(test::dumpDatabase(folder.jobsDatabase()), rows);
                    ASSERT_TRUE(copied);
                } else {
                    // Otherwise the damaged bytes must be untouched.
                    EXPECT_TRUE(test::fileBytes(folder.jobsDatabase()) == damaged);
                }
                // A copy is kept once the file may have been written, and it holds the damaged file.
                if (copied) {
                    EXPECT_TRUE(test::fileBytes(todaysCopy()).mid(100) == damaged.mid(100));
                }
                QStringList left = databaseFilesIn(folder.path());
                // The dated copy is removed from the listing, so nothing but the three databases
                // may be left.
                left.removeAll(QFileInfo(todaysCopy()).fileName());
                EXPECT_EQ(left, databaseFilesOnly());
            },
            lasting);
    }
}

} // namespace

namespace {

// The first page on the file's list of free pages that holds nothing (a leaf of the list).
int freeLeafPage(const QString &file)
{
    // Numbers in the SQLite file format are big-endian; number reads width bytes at an offset into
    // a single value.
    const QByteArray bytes = test::fileBytes(file);
    const auto number = [&](qsizetype at, int width) {
        quint32 value = 0;
        for (int i = 0; i < width; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    // The page size is the two bytes at offset 16 of the header.
    const quint32 pageSize = number(16, 2);
    // The first freelist trunk page's number is at offset 32; 0 means the file has no free pages.
    const quint32 trunk = number(32, 4);
    if (trunk == 0)
        return 0;
    // Pages are numbered from 1, so trunk page t starts at (t − 1) × pageSize.
    const qsizetype start = static_cast<qsizetype>(trunk - 1) * pageSize;
    // A trunk page holds the count of its leaf numbers at bytes 4 to 7 and the first leaf's number
    // at 8 to 11; with no leaves, 0 is returned.
    return number(start + 4, 4) > 0 ? static_cast<int>(number(start + 8, 4)) : 0;
}

DatedCopy copyUnderReadLock(const QString &file)
{
    Database db = Database::open(file, OpenMode::ReadOnly);
    // datedCopyOfUnchanged is called under a read transaction, which holds the file still while it
    // is copied.
    Transaction reading = db.transaction();
    return datedCopyOfUnchanged(db, file);
}

} // namespace

// A write rolled back leaves the pages it took from the free list with its bytes in them: the
// file holds what it held, and the copy made of it before still serves.
TEST_F(Maintenance, AFreePageWithOtherBytesLeavesTheFileAsItsCopyHoldsIt)
{
    fillJobs();
    const QString file = folder.jobsDatabase();
    // The kept connection is closed so the free page is read from the bytes on disk and later
    // rewritten with no connection caching the old ones.
    Database::closeKeptConnections();
    const int page = freeLeafPage(file);
    // The page must be above 1, since page 1 holds the header.
    ASSERT_GT(page, 1) << "the file has free pages";
    const DatedCopy first = copyUnderReadLock(file);
    ASSERT_TRUE(first.made);

    Database::closeKeptConnections();
    QByteArray bytes = test::fileBytes(file);
    // The page size is read from offset 16 again, as in freeLeafPage.
    const int pageSize = static_cast<unsigned char>(bytes.at(16)) << 8 | static_cast<unsigned char>(bytes.at(17));
    // The free leaf is overwritten with random bytes; no row's data changes.
    bytes.replace(static_cast<qsizetype>(page - 1) * pageSize, pageSize, test::randomBytes(pageSize, 7));
    test::writeFileBytes(file, bytes);
    const DatedCopy second = copyUnderReadLock(file);
    // The free page's new bytes do not count as a change, so no second copy is made and the first
    // copy's name is returned.
    EXPECT_FALSE(second.made) << "a second copy of the same rows";
    EXPECT_EQ(second.name, first.name);

    // A row changed is a change.
    Database::open(file).execute("UPDATE Projects SET Customername = 'Changed' WHERE JobNumber = 20");
    const DatedCopy third = copyUnderReadLock(file);
    EXPECT_TRUE(third.made);
    EXPECT_NE(third.name, first.name);
}

namespace {

// A name planted under the dated copy's name is never taken for the copy: a link (hard or
// symbolic) to the file itself, or to another file with the same bytes. The copy is made under
// the next name, and what the planted name leads to is left as it was.
TEST(DatedCopies, ALinkUnderTheDatedNameIsNeverTakenForTheCopy)
{
    test::TempDataFolder folder;
    const QString file = folder.jobsDatabase();
    const QString dated = datedCopyName(file, QDate::currentDate());
    const QString usersFile = folder.file("users-own.bin");
    const struct {
        const char *name;
        std::function<bool()> plant;
    } cases[] = {
        {"a hard link of the file", [&] { return ::link(QFile::encodeName(file), QFile::encodeName(dated)) == 0; }},
        {"a symbolic link to the file", [&] { return QFile::link(file, dated); }},
        {"a symbolic link to a user's file with its bytes",
         [&] { return QFile::copy(file, usersFile) && QFile::link(usersFile, dated); }},
        {"a hard link of a user's file with its bytes",
         [&] { return QFile::copy(file, usersFile) && ::link(QFile::encodeName(usersFile), QFile::encodeName(dated)) == 0; }},
    };
    for (const auto &planted : cases) {
        SCOPED_TRACE(planted.name);
        // Whatever the last case planted is removed, leaving only the program's database files.
        for (const QString &name : test::filesIn(folder.path()))
            if (!dbfile::all().contains(name))
                QFile::remove(folder.file(name));
        ASSERT_TRUE(planted.plant());
        const QByteArray before = test::fileBytes(file);
        Database db = Database::open(file, OpenMode::ReadOnly);
        Transaction reading = db.transaction();
        // The planted name must not be reported as an unchanged copy of the file.
        EXPECT_EQ(unchangedDatedCopy(db, file), QString());
        const DatedCopy copy = datedCopyOfUnchanged(db, file);
        EXPECT_TRUE(copy.made);
        // The copy goes to the next name, so the planted one is never written to.
        EXPECT_EQ(copy.name, datedCopyName(file, QDate::currentDate(), 2));
        EXPECT_EQ(unchangedDatedCopy(db, file), copy.name) << "the program's own copy serves again";
        // The file's own bytes are unchanged even where the planted name is a hard link of it.
        EXPECT_EQ(test::fileBytes(file), before);
    }
}

// A rebuild of a file SQLite cannot read, with a hard link of the file itself under the dated name:
// the old bytes go to a copy of the program's own, never into the planted name's file.
TEST(DatedCopies, ARebuildKeepsTheOldBytesInACopyOfItsOwnBesideAPlantedLink)
{
    test::TempDataFolder folder;
    const QString file = folder.designDatabase();
    QByteArray old = test::fileBytes(file);
    // Overwriting the first 16 bytes destroys SQLite's header string, so SQLite cannot read the
    // file.
    old.replace(0, 16, QByteArray(16, 'x'));
    test::writeFileBytes(file, old);
    const QString dated = datedCopyName(file, QDate::currentDate());
    // The hard link shares the damaged file's data under the first dated name.
    ASSERT_EQ(::link(QFile::encodeName(file), QFile::encodeName(dated)), 0);
    Database::closeKeptConnections();
    const RebuildReport report =
        rebuildFromFactory(file, joinPath(QStringLiteral(HK_FACTORY_DIR), dbfile::designData()));
    // The rebuild keeps the old bytes in the second dated name, not in the linked one.
    EXPECT_EQ(report.backup, datedCopyName(file, QDate::currentDate(), 2));
    EXPECT_EQ(test::fileBytes(report.backup), old) << "no file holds the old bytes";
    // The rebuilt file passes the program data check.
    EXPECT_TRUE(checkProgramData(file).sound());
}

// Every dated copy is as private as its file, whatever the umask: a compaction's, a repair's, a
// rebuild's of a file SQLite reads and of one it cannot read, of a file only its owner may read
// and of one its group may read too.
TEST(DatedCopies, EveryDatedCopyTakesThePermissionsOfItsFile)
{
    // Returns the permission bits, the low nine of the mode, or −1 if stat fails.
    const auto modeOf = [](const QString &path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    const auto factory = [](const QString &name) { return joinPath(QStringLiteral(HK_FACTORY_DIR), name); };
    // Overwrites the header string so SQLite cannot open the file, which forces a rebuild from raw
    // bytes.
    const auto unreadable = [](const QString &file) {
        QByteArray bytes = test::fileBytes(file);
        bytes.replace(0, 16, QByteArray(16, 'x'));
        test::writeFileBytes(file, bytes);
    };
    const struct {
        const char *name;
        // A pointer to the folder's member function that picks which of the three databases a case
        // uses.
        QString (test::TempDataFolder::*file)() const;
        std::function<void(const QString &)> prepare;
        // Each operation returns the name of the dated copy it kept, which must not be empty.
        std::function<QString(const QString &)> operation; // the dated copy it keeps
    } cases[] = {
        {"a compaction", &test::TempDataFolder::jobsDatabase, [](const QString &) {},
         [](const QString &file) { return compactDatabase(file).backup; }},
        {"a repair", &test::TempDataFolder::jobsDatabase,
         [](const QString &file) {
             {
                 // The 30 inserted rows make the unique index on Projects worth damaging.
                 Database db = Database::open(file);
                 for (int job = 1; job <= 30; ++job)
                     db.execute("INSERT INTO Projects (JobNumber, Customername) VALUES (?, ?)",
                                {FieldValue(job), QStringLiteral("Customer %1").arg(job)});
             }
             // The kept connection is closed before the file is damaged on disk.
             Database::closeKeptConnections();
             test::damagePage(file, test::pagesOf(file, "sqlite_autoindex_Projects_1").first());
         },
         [](const QString &file) { return repairDatabase(file, dbfile::positionalTables()).backup; }},
        {"a rebuild of a file lacking a table", &test::TempDataFolder::settingsDatabase,
         [](const QString &file) { Database::open(file).execute("DROP TABLE DuctSpec"); },
         [&](const QString &file) { return rebuildFromFactory(file, factory(dbfile::settings())).backup; }},
        {"a rebuild of a file SQLite cannot read", &test::TempDataFolder::designDatabase, unreadable,
         [&](const QString &file) { return rebuildFromFactory(file, factory(dbfile::designData())).backup; }},
    };
    // A umask of 022 masks only group and other write, so copies of mode 0600 or 0640 can only get
    // those modes from the file itself. The old mask is put back at the end.
    const mode_t usual = ::umask(022);
    for (const auto &c : cases) {
        // 0600 lets only the owner read; 0640 lets the group read too.
        for (const int mode : {0600, 0640}) {
            SCOPED_TRACE(testing::Message() << c.name << " of a file of mode 0" << std::oct << mode);
            // Each case and mode gets a fresh folder, so no copy from an earlier run is found
            // instead.
            test::TempDataFolder folder;
            const QString file = (folder.*c.file)();
            c.prepare(file);
            // Connections are closed before chmod, so the operation opens the file under its new
            // mode.
            Database::closeKeptConnections();
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
            const QString copy = c.operation(file);
            ASSERT_FALSE(copy.isEmpty());
            EXPECT_EQ(modeOf(copy), mode);
            // The operation must also leave the file's own mode as it was set.
            EXPECT_EQ(modeOf(file), mode);
        }
    }
    ::umask(usual);
}

} // namespace
