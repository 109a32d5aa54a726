// A settings or design-data database that lacks what the program reads is named by what it lacks
// and rebuilt from its factory copy, the user's readable rows carried over and the old file kept
// under a dated name.

#include "support/DatabaseFileTools.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FactoryCopies.h"
#include "platform/replacement/FactoryRebuild.h"
#include "platform/files/FilePaths.h"
#include "platform/program/ProgramFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

using namespace hk;

namespace {

QString factoryCopy(const QString &name)
{
    return joinPath(QStringLiteral(HK_FACTORY_DIR), name);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void run(const QString &path, const QString &sql)
{
    Database db = Database::open(path, OpenMode::Shared);
    db.execute(sql);
}

QString valueAt(const QString &path, const QString &sql)
{
    QString value;
    Database::open(path, OpenMode::ReadOnly).forEachRow(sql, {}, [&](const QList<FieldValue> &row) { value = row.front().text(); });
    return value;
}

class FactoryRebuild : public ::testing::Test {
protected:
    test::TempDataFolder folder;
    QString design = folder.designDatabase();
};

TEST_F(FactoryRebuild, TheFactoryCopyIsFoundBesideTheProgramNeverInItsOwnFolder)
{
    // The tests run from the build's bin folder, beside its factory folder.
    const QString found = factoryCopyOf(dbfile::designData(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(isSameFile(found, factoryCopy(dbfile::designData()))) << found.toStdString();
    EXPECT_TRUE(factoryCopyOf(dbfile::designData(), folder.path()).isEmpty());
}

TEST_F(FactoryRebuild, ASoundFileLacksNothing)
{
    for (const QString &name : {dbfile::designData(), dbfile::settings()})
        EXPECT_TRUE(missingParts(folder.file(name), factoryCopy(name)).complete()) << name.toStdString();
}

TEST_F(FactoryRebuild, AnEmptiedFileIsNamedEmptyAndRebuiltWithItsOldBytesKept)
{
    QFile::resize(design, 0);
    const MissingParts missing = missingParts(design, factoryCopy(dbfile::designData()));
    EXPECT_TRUE(missing.empty);
    EXPECT_FALSE(missing.complete());
    EXPECT_EQ(bytesOf(design), QByteArray()) << "naming it writes nothing";
    EXPECT_TRUE(missingPartsText(design, missing).contains("LOADDATA.MDB"));

    const RebuildReport report = rebuildFromFactory(design, factoryCopy(dbfile::designData()));
    EXPECT_EQ(report.backup, datedCopyName(design, QDate::currentDate()));
    // The copy is the file as it was, page by page as maintenance copies: no table.
    EXPECT_TRUE(Database::open(report.backup, OpenMode::ReadOnly).tableNames().isEmpty());
    EXPECT_TRUE(missingParts(design, factoryCopy(dbfile::designData())).complete());
    EXPECT_EQ(valueAt(design, "SELECT COUNT(*) FROM DEFOPCOST"), valueAt(factoryCopy(dbfile::designData()), "SELECT COUNT(*) FROM DEFOPCOST"));
    EXPECT_TRUE(report.carried.isEmpty());
    EXPECT_TRUE(rebuiltNotice(report).contains(report.backup));
}

TEST_F(FactoryRebuild, AMissingColumnOrTableComesFromTheFactoryAndTheUsersValuesStay)
{
    // The user's own values: a default condition and a city's design temperature.
    run(design, "UPDATE DEFCONDITIONS SET C = '77' WHERE rowid = (SELECT MIN(rowid) FROM DEFCONDITIONS)");
    const QString city = Database::open(design, OpenMode::ReadOnly).tableNames().filter("CITY").value(0);
    ASSERT_FALSE(city.isEmpty());
    run(design, QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(city));
    const QString cityRows = valueAt(design, QStringLiteral("SELECT COUNT(*) FROM %1").arg(city));
    run(design, "ALTER TABLE DEFCONDITIONS DROP COLUMN N");
    run(design, "DROP TABLE DEFOPCOST");
    const QByteArray before = bytesOf(design);

    const MissingParts missing = missingParts(design, factoryCopy(dbfile::designData()));
    EXPECT_EQ(missing.tables, QStringList{"DEFOPCOST"});
    EXPECT_EQ(missing.columns, QStringList{"DEFCONDITIONS.N"});
    EXPECT_EQ(missing.description(), "the table DEFOPCOST and the column N of DEFCONDITIONS");
    EXPECT_EQ(bytesOf(design), before);

    const RebuildReport report = rebuildFromFactory(design, factoryCopy(dbfile::designData()));
    EXPECT_TRUE(missingParts(report.backup, factoryCopy(dbfile::designData())) == missing) << "the file as it was is kept";
    EXPECT_EQ(valueAt(report.backup, "SELECT C FROM DEFCONDITIONS ORDER BY rowid LIMIT 1"), "77");
    EXPECT_TRUE(missingParts(design, factoryCopy(dbfile::designData())).complete());
    EXPECT_EQ(report.partlyCarried, QStringList{"DEFCONDITIONS"});
    EXPECT_TRUE(report.fromFactory.contains("DEFOPCOST"));
    EXPECT_TRUE(report.carried.contains(city));
    EXPECT_EQ(valueAt(design, "SELECT C FROM DEFCONDITIONS ORDER BY rowid LIMIT 1"), "77");
    const QString factoryN = valueAt(factoryCopy(dbfile::designData()), "SELECT N FROM DEFCONDITIONS ORDER BY rowid LIMIT 1");
    EXPECT_EQ(valueAt(design, "SELECT N FROM DEFCONDITIONS ORDER BY rowid LIMIT 1"), factoryN);
    EXPECT_EQ(valueAt(design, QStringLiteral("SELECT COUNT(*) FROM %1").arg(city)), cityRows);
}

// A file is compared with its factory copy by names without regard to case, as the program finds
// its tables and fields; a view is no table.
TEST_F(FactoryRebuild, TablesAndColumnsAreFoundAsTheProgramFindsThem)
{
    const QString factory = folder.file(QStringLiteral("FACTORY.MDB"));
    Database::create(factory).execute(QStringLiteral("CREATE TABLE DuctSpec (Size1 TEXT, Size2 TEXT)"));
    run(factory, QStringLiteral("CREATE TABLE \"R\u00e9glages\" (Nom TEXT)"));
    run(factory, QStringLiteral("CREATE TABLE Kept (N TEXT)"));
    const struct {
        const char *layout;
        QStringList tables;
        QStringList columns;
    } cases[] = {
        {"CREATE TABLE ductspec (SIZE1 TEXT, size2 TEXT); CREATE TABLE \"R\u00c9GLAGES\" (NOM TEXT);"
         "CREATE TABLE kept (n TEXT)",
         {}, {}},
        {"CREATE TABLE Kept (N TEXT); CREATE TABLE DUCTSPEC (size2 TEXT); CREATE TABLE \"r\u00e9glages\" (Nom TEXT)",
         {}, {"DuctSpec.Size1"}},
        {"CREATE TABLE Other (N TEXT); CREATE VIEW DuctSpec AS SELECT 1 AS Size1, 2 AS Size2;"
         "CREATE TABLE \"Reglages\" (Nom TEXT); CREATE TABLE Kept (M TEXT)",
         {"DuctSpec", "R\u00e9glages"}, {"Kept.N"}},
    };
    int made = 0;
    for (const auto &c : cases) {
        const QString file = folder.file(QStringLiteral("CASE%1.MDB").arg(++made));
        Database db = Database::create(file);
        for (const QString &statement : QString::fromUtf8(c.layout).split(QLatin1Char(';')))
            db.execute(statement);
        db.close();
        const MissingParts missing = missingParts(file, factory);
        EXPECT_EQ(missing.tables, c.tables) << c.layout;
        EXPECT_EQ(missing.columns, c.columns) << c.layout;
        EXPECT_FALSE(missing.empty) << c.layout;
    }
}

TEST_F(FactoryRebuild, TheSettingsFileKeepsTheCompanysRecord)
{
    const QString settings = folder.settingsDatabase();
    run(settings, "UPDATE Table1 SET CoName = 'Ann''s Heating'");
    run(settings, "DROP TABLE DuctSpec");
    rebuildFromFactory(settings, factoryCopy(dbfile::settings()));
    EXPECT_EQ(valueAt(settings, "SELECT CoName FROM Table1"), "Ann's Heating");
    EXPECT_NE(valueAt(settings, "SELECT COUNT(*) FROM DuctSpec"), "0");
}

// Without its factory copy a file is compared with the layout the program expects of it, which the
// build made from the same sources: a column or table it lacks is found all the same.
TEST_F(FactoryRebuild, AFileIsComparedWithTheLayoutTheProgramExpectsWithoutItsFactoryCopy)
{
    for (const QString &name : {dbfile::designData(), dbfile::settings()})
        EXPECT_TRUE(missingParts(Database::open(factoryCopy(name), OpenMode::ReadOnly)).complete()) << name.toStdString();
    run(design, "ALTER TABLE DEFCONDITIONS DROP COLUMN N");
    run(design, "DROP TABLE DEFOPCOST");
    const MissingParts missing = missingParts(Database::open(design, OpenMode::ReadOnly));
    EXPECT_EQ(missing.tables, QStringList{"DEFOPCOST"});
    EXPECT_EQ(missing.columns, QStringList{"DEFCONDITIONS.N"});
    EXPECT_TRUE(missing == missingParts(design, factoryCopy(dbfile::designData())));
    const ProgramDataState state = checkProgramData(design);
    EXPECT_FALSE(state.damaged);
    EXPECT_TRUE(state.missing == missing);
}

// A damaged file (cut short half-way, or of random bytes) is found damaged and rebuilt from the
// factory copy: the tables that still read whole are the user's, the rest the factory's, and the
// file as it was is kept.
TEST_F(FactoryRebuild, ADamagedFileIsRebuiltWithWhatStillReadsAndItsBytesKept)
{
    run(design, "UPDATE DEFCONDITIONS SET C = '77' WHERE rowid = (SELECT MIN(rowid) FROM DEFCONDITIONS)");
    const QByteArray whole = bytesOf(design);
    QFile::resize(design, whole.size() / 2);
    Database::closeKeptConnections();
    EXPECT_TRUE(checkProgramData(design).damaged);

    const RebuildReport report = rebuildFromFactory(design, factoryCopy(dbfile::designData()));
    EXPECT_TRUE(checkProgramData(design).sound());
    const QStringList tables = Database::open(factoryCopy(dbfile::designData()), OpenMode::ReadOnly).tableNames();
    EXPECT_EQ(report.carried.size() + report.fromFactory.size(), tables.size());
    EXPECT_FALSE(report.carried.isEmpty()) << "the first half of the file still reads";
    EXPECT_FALSE(report.fromFactory.isEmpty()) << "the second half does not";
    const bool conditionsCarried = report.carried.contains("DEFCONDITIONS");
    EXPECT_EQ(valueAt(design, "SELECT C FROM DEFCONDITIONS ORDER BY rowid LIMIT 1") == "77", conditionsCarried);
    EXPECT_TRUE(bytesOf(report.backup).startsWith(whole.left(16))) << "the file as it was";

    // Random bytes: no connection can read them; the factory copy takes their place, the bytes kept.
    const QString settings = folder.settingsDatabase();
    const QByteArray random = test::randomBytes(32768, 52);
    test::writeFileBytes(settings, random);
    Database::closeKeptConnections();
    EXPECT_TRUE(checkProgramData(settings).damaged);
    const RebuildReport replaced = rebuildFromFactory(settings, factoryCopy(dbfile::settings()));
    EXPECT_TRUE(checkProgramData(settings).sound());
    EXPECT_EQ(bytesOf(replaced.backup), random);
    EXPECT_EQ(replaced.fromFactory, Database::open(factoryCopy(dbfile::settings()), OpenMode::ReadOnly).tableNames());
    EXPECT_EQ(test::filesIn(folder.path()).filter(".incomplete-"), QStringList());
}

// A design-data file SQLite cannot open at all is written over through SQLite, never replaced by
// another file: the same inode, its mode kept, sound and holding the factory rows; a connection
// another program kept open on it reads the rebuilt file.
TEST_F(FactoryRebuild, AnUnopenableFileIsRebuiltInPlaceKeepingItsInodeAndMode)
{
    const QString factory = factoryCopy(dbfile::designData());
    test::writeFileBytes(design, test::randomBytes(40960, 57));
    ASSERT_EQ(::chmod(QFile::encodeName(design).constData(), 0640), 0);
    Database::closeKeptConnections();
    const auto statOf = [](const QString &file) {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
        return info;
    };
    const struct stat before = statOf(design);
    Database held = Database::openPages(design); // another holder of the file, as a program keeps one

    rebuildFromFactory(design, factory);
    const struct stat after = statOf(design);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not another renamed into its place";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    Database::closeKeptConnections();
    EXPECT_TRUE(checkProgramData(design).sound());
    for (const char *table : {"ILCITY", "DEFCONDITIONS"}) {
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table));
        EXPECT_EQ(valueAt(design, count), valueAt(factory, count)) << table;
    }
    EXPECT_EQ(held.fileBytes(0, 16), QByteArray("SQLite format 3", 16)) << "the holder's file is the rebuilt one";
    EXPECT_EQ(test::filesIn(folder.path()).filter(".incomplete-"), QStringList());
}

// A factory copy that is itself damaged or lacks a table is named as such, with what to do, and
// nothing is rebuilt from it: the file stays as it was, and no dated copy of it is left.
TEST_F(FactoryRebuild, AFactoryCopyDamagedOrShortIsNamedAndNothingIsRebuiltFromIt)
{
    const QString settings = folder.settingsDatabase();
    run(settings, "DROP TABLE DuctSpec");
    const QByteArray before = bytesOf(settings);
    const struct {
        const char *name;
        std::function<void(const QString &)> spoil;
        const char *said;
    } cases[] = {
        {"short", [](const QString &copy) { run(copy, "DROP TABLE DuctSpec"); }, "lacks the table DuctSpec"},
        {"cut short", [](const QString &copy) { QFile::resize(copy, QFileInfo(copy).size() / 2); }, "is damaged"},
        {"emptied", [](const QString &copy) { QFile::resize(copy, 0); }, ", installed with the program, holds no table at all: "},
    };
    int made = 0;
    for (const auto &c : cases) {
        const QString factoryFolder = folder.file(QStringLiteral("factory%1").arg(++made));
        ASSERT_TRUE(QDir().mkpath(factoryFolder));
        const QString copy = joinPath(factoryFolder, dbfile::settings());
        ASSERT_TRUE(QFile::copy(factoryCopy(dbfile::settings()), copy));
        c.spoil(copy);
        Database::closeKeptConnections();
        const QString problem = factoryCopyProblem(copy);
        EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(copy))) << c.name << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(QLatin1String(c.said))) << c.name << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(QLatin1String("Reinstall the program"))) << c.name;
        QString explanation;
        try {
            rebuildFromFactory(settings, copy);
        } catch (const AppError &error) {
            explanation = error.explanation();
        }
        EXPECT_EQ(explanation, problem) << c.name;
        EXPECT_EQ(bytesOf(settings), before) << c.name;
        EXPECT_EQ(test::filesIn(folder.path()).filter(QStringLiteral("-backup-")), QStringList()) << c.name;
    }
    EXPECT_EQ(factoryCopyProblem(factoryCopy(dbfile::settings())), QString());
}

// The user's own table and column, which the factory layout has no place for, are not carried
// over: the notice names them and the dated copy that holds them, whether SQLite can open the
// file or only its pages still give it.
TEST_F(FactoryRebuild, TheUsersOwnTablesAndColumnsAreNamedAsLeftInTheDatedCopy)
{
    run(design, "CREATE TABLE MYCITIES (City TEXT, Winter TEXT)");
    run(design, "INSERT INTO MYCITIES VALUES ('Ann''s Town', '-5')");
    run(design, "ALTER TABLE ILCITY ADD COLUMN Notes TEXT");
    run(design, "UPDATE ILCITY SET Notes = 'windy' WHERE rowid = 1");
    run(design, "ALTER TABLE DEFCONDITIONS DROP COLUMN N");
    const QByteArray readable = bytesOf(design);
    QByteArray unreadable = readable;
    unreadable.replace(0, 16, QByteArray(16, 'x'));
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList columns; // only a table SQLite reads is carried without a column of its own
    } cases[] = {
        {"readable", readable, {"ILCITY.Notes"}},
        {"unreadable", unreadable, {}},
    };
    for (const auto &c : cases) {
        test::writeFileBytes(design, c.bytes);
        Database::closeKeptConnections();
        const RebuildReport report = rebuildFromFactory(design, factoryCopy(dbfile::designData()));
        EXPECT_EQ(report.notCarried.tables, QStringList{"MYCITIES"}) << c.name;
        EXPECT_EQ(report.notCarried.columns, c.columns) << c.name;
        const QString notice = rebuiltNotice(report);
        const QString what = c.columns.isEmpty() ? QStringLiteral("the table MYCITIES")
                                                 : QStringLiteral("the table MYCITIES and the column Notes of ILCITY");
        EXPECT_TRUE(notice.contains(QStringLiteral("\rNot carried over, as the factory copy has no place for them: %1.\r"
                                                   "They are in the file as it was, kept as %2.")
                                        .arg(what, QDir::toNativeSeparators(report.backup))))
            << c.name << ": " << notice.toStdString();
        EXPECT_TRUE(bytesOf(report.backup).startsWith(c.bytes.left(16))) << c.name;
        QFile::remove(report.backup);
    }
}

// A file whose permissions forbid writing is left as it is, however the rebuild would write it (the
// user said to keep it so); one that may be written keeps its permissions.
TEST_F(FactoryRebuild, AReadOnlyFileIsLeftAsItIsAndARebuiltOneKeepsItsPermissions)
{
    // The file's own permissions; those "for the user" are what the one running the tests may do.
    const auto modeOf = [](const QString &file) {
        return QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    const struct {
        const char *name;
        bool unreadable; // random bytes, else a file lacking a table
        QFileDevice::Permissions permissions;
        int refusal;
    } cases[] = {
        {"unreadable, read-only", true, readOnly, err::ReadOnly},
        {"lacking a table, read-only", false, readOnly, err::ReadOnly},
        {"unreadable, the owner's alone", true, ownerOnly, 0},
        {"lacking a table, the owner's alone", false, ownerOnly, 0},
    };
    for (const auto &c : cases) {
        test::TempDataFolder own;
        const QString settings = own.settingsDatabase();
        if (c.unreadable)
            test::writeFileBytes(settings, test::randomBytes(32768, 11));
        else
            run(settings, "DROP TABLE DuctSpec");
        Database::closeKeptConnections();
        ASSERT_TRUE(QFile::setPermissions(settings, c.permissions));
        const QByteArray before = bytesOf(settings);
        int refusal = 0;
        try {
            rebuildFromFactory(settings, factoryCopy(dbfile::settings()));
        } catch (const AppError &error) {
            refusal = error.number();
        }
        EXPECT_EQ(refusal, c.refusal) << c.name;
        EXPECT_EQ(modeOf(settings), c.permissions) << c.name;
        if (c.refusal) {
            EXPECT_EQ(bytesOf(settings), before) << c.name;
            EXPECT_EQ(test::filesIn(own.path()).filter(QStringLiteral("-backup-")), QStringList()) << c.name;
        } else {
            EXPECT_TRUE(checkProgramData(settings).sound()) << c.name;
        }
        QFile::setPermissions(settings, ownerOnly);
    }
}

// The rebuilt copy in the rebuild's private folder opened read-only where it was to be written (its
// read-write open failed once, and SQLite's file layer fell back without a word): the rebuild fails
// and says so, the file as it was, never a rebuild that "succeeds" with every row the factory's.
// For a file SQLite cannot open and for a readable one lacking a column, each open of the copy in
// turn.
TEST_F(FactoryRebuild, ARebuiltCopyThatCannotBeWrittenFailsTheRebuildNeverDropsTheRows)
{
    const QString userCity = QStringLiteral("Ann's Town");
    run(design, "UPDATE ALCITY SET City = 'Ann''s Town' WHERE rowid = 1");
    const struct {
        const char *name;
        std::function<void(const QString &)> spoil;
    } cases[] = {
        {"unreadable", [](const QString &file) {
             QByteArray bytes = test::fileBytes(file);
             bytes.replace(0, 16, QByteArray(16, 'x'));
             test::writeFileBytes(file, bytes);
         }},
        {"lacking a column", [](const QString &file) { run(file, "ALTER TABLE DEFCONDITIONS DROP COLUMN N"); }},
    };
    const auto inRebuildFolder = [](const QString &file) { return file.contains(QLatin1String("/hestwick-rebuild-")); };
    for (const auto &c : cases) {
        test::TempDataFolder own;
        const QString file = own.designDatabase();
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::copy(design, file));
        c.spoil(file);
        const QByteArray before = test::fileBytes(file);
        test::FaultyFileSystem files;
        for (int open = 1;; ++open) {
            test::writeFileBytes(file, before);
            Database::closeKeptConnections();
            files.openReadOnlyAt(open, inRebuildFolder);
            std::optional<RebuildReport> report;
            QString explanation;
            try {
                report = rebuildFromFactory(file, factoryCopy(dbfile::designData()));
            } catch (const AppError &error) {
                explanation = error.explanation();
            }
            const bool readOnly = files.readWriteOpens() >= open;
            files.openReadOnlyAt(0, {});
            Database::closeKeptConnections();
            EXPECT_EQ(QDir(QDir::tempPath()).entryList({PrivateFolder::namePrefix("rebuild") + attemptMark() + "*"},
                                                       QDir::AllEntries | QDir::System),
                      QStringList())
                << c.name << ", open " << open << ": the private folder is left";
            if (report) {
                EXPECT_EQ(valueAt(file, "SELECT City FROM ALCITY WHERE rowid = 1"), userCity) << c.name << ", open " << open;
                EXPECT_TRUE(report->carried.contains("ALCITY")) << c.name << ", open " << open;
                for (const QString &copy : test::filesIn(own.path()).filter(QStringLiteral("-backup-")))
                    QFile::remove(own.file(copy));
            } else {
                EXPECT_TRUE(readOnly) << c.name << ": " << explanation.toStdString();
                EXPECT_FALSE(explanation.isEmpty()) << c.name << ", open " << open;
                EXPECT_EQ(test::fileBytes(file), before) << c.name << ", open " << open;
                EXPECT_EQ(test::filesIn(own.path()).filter(QStringLiteral("-backup-")), QStringList()) << c.name << ", open " << open;
            }
            if (!readOnly) {
                EXPECT_GT(open, 2) << c.name << ": the copy is opened to be written and to be filled";
                break;
            }
        }
    }
}

// A disk of the test's own with little room (a tmpfs, which only an administrator may make: where
// none can be made, the cases that need one are skipped), gone with the object.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes)
    {
        const QByteArray options = QByteArray("size=") + QByteArray::number(bytes);
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString file(const QString &name) const { return joinPath(m_folder.path(), name); }
    // Fills the disk but for `room` bytes.
    void leave(qint64 room) const
    {
        QFile filler(file(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray page(4096, 'f');
        while (QStorageInfo(m_folder.path()).bytesAvailable() > room && filler.write(page) == page.size() && filler.flush()) {
        }
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

// A rebuild on a disk without room names the full disk, as a save does, whichever of its writes
// meets it first: never a folder the user may not use. With no room at all it fails at its first
// write, the dated copy, and the file is as it was.
TEST(FactoryRebuildOnAFullDisk, TheFullDiskIsNamed)
{
    const struct {
        const char *name;
        bool unreadable; // else lacking a column
        qint64 room;
    } cases[] = {
        {"unreadable, no room", true, 0},
        {"lacking a column, no room", false, 0},
        {"unreadable, 200 KiB", true, 200 * 1024},
        {"lacking a column, 200 KiB", false, 200 * 1024},
    };
    for (const auto &c : cases) {
        SmallDisk disk(2 * 1024 * 1024);
        if (!disk.mounted())
            GTEST_SKIP() << "no disk of the test's own can be made here";
        const QString file = disk.file(dbfile::designData());
        ASSERT_TRUE(QFile::copy(factoryCopy(dbfile::designData()), file));
        if (c.unreadable)
            test::writeFileBytes(file, QByteArray(16, 'x') + bytesOf(file).mid(16));
        else
            run(file, "ALTER TABLE DEFCONDITIONS DROP COLUMN N");
        Database::closeKeptConnections();
        const QByteArray before = bytesOf(file);
        disk.leave(c.room);
        int number = 0;
        QString explanation;
        try {
            rebuildFromFactory(file, factoryCopy(dbfile::designData()));
        } catch (const AppError &error) {
            number = error.number();
            explanation = error.explanation();
        }
        EXPECT_EQ(number, err::DatabaseFailure) << c.name;
        EXPECT_EQ(explanation, failureExplanation(err::DatabaseFailure, file, FailureCause::DiskFull)) << c.name;
        if (c.room == 0) {
            EXPECT_EQ(bytesOf(file), before) << c.name;
        }
        Database::closeKeptConnections();
    }
}

// A damaged design-data file repaired where it lies: the rows of a city table the repair cannot
// read come back from the factory copy, the user's own rows it read stay, and the report says so.
TEST_F(FactoryRebuild, ARepairTakesTheRowsItCannotReadFromTheFactoryCopy)
{
    run(design, "UPDATE INCITY SET City = 'Ann''s Town' WHERE rowid = (SELECT MIN(rowid) FROM INCITY)");
    const QString factoryRows = valueAt(factoryCopy(dbfile::designData()), "SELECT COUNT(*) FROM ILCITY");
    const QString inRows = valueAt(design, "SELECT COUNT(*) FROM INCITY");
    Database::closeKeptConnections();
    const QList<int> pages = test::pagesOf(design, QStringLiteral("ILCITY"));
    ASSERT_FALSE(pages.isEmpty());
    test::damagePage(design, pages.last());
    Database::closeKeptConnections();
    ASSERT_TRUE(checkProgramData(design).damaged);

    const RepairReport report = repairProgramData(design, dbfile::positionalTables(), factoryCopy(dbfile::designData()));
    EXPECT_TRUE(report.replaced);
    EXPECT_TRUE(checkProgramData(design).sound());
    EXPECT_EQ(valueAt(design, "SELECT COUNT(*) FROM ILCITY"), factoryRows);
    EXPECT_EQ(valueAt(design, "SELECT COUNT(*) FROM INCITY"), inRows);
    ASSERT_EQ(report.restored.size(), 1) << report.restored.join('|').toStdString();
    EXPECT_TRUE(report.restored.first().startsWith(QStringLiteral("ILCITY: "))) << report.restored.first().toStdString();
    EXPECT_EQ(valueAt(design, "SELECT City FROM INCITY ORDER BY rowid LIMIT 1"), "Ann's Town") << "the user's rows the repair read stay";
}

} // namespace
