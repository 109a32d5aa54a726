// Paths are joined explicitly, found without regard to case, and the program folder is the
// executable's folder or a per-user folder filled with the factory databases.

#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/FilePaths.h"
#include "platform/program/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hk;

namespace {

// Each case checks that exactly one separator lands between folder and name, e.g. "/data/jobs/"
// with "/LPROJECTS.MDB" gives "/data/jobs/LPROJECTS.MDB". A backslash folder keeps its own
// separator, and an empty folder yields the bare name.
TEST(FilePaths, JoiningNeverDoublesOrDropsASeparator)
{
    struct Case {
        QString folder, name, joined;
    };
    const QList<Case> cases = {
        {"/data/jobs/", "LPROJECTS.MDB", "/data/jobs/LPROJECTS.MDB"},
        {"/data/jobs", "LPROJECTS.MDB", "/data/jobs/LPROJECTS.MDB"},
        {"/data/jobs/", "/LPROJECTS.MDB", "/data/jobs/LPROJECTS.MDB"},
        {"D:\\Jobs\\", "linifile.Mdb", "D:\\Jobs\\linifile.Mdb"},
        {"", "House1.bmp", "House1.bmp"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(joinPath(c.folder, c.name), c.joined) << c.folder.toStdString();
    EXPECT_EQ(withTrailingSeparator("/data"), "/data/");
    EXPECT_EQ(withTrailingSeparator("/data/"), "/data/");
    // An empty path stays empty rather than becoming a lone separator.
    EXPECT_EQ(withTrailingSeparator(""), "");
}

TEST(FilePaths, FilesAreFoundWithoutRegardToCase)
{
    test::TempDataFolder folder;
    // TempDataFolder holds the settings file and LoadData under some spelling; each of these
    // spellings must still find a file.
    for (const QString name : {"LINIFILE.MDB", "linifile.Mdb", "Linifile.Mdb", "LoadData.Mdb"})
        EXPECT_FALSE(findFileNoCase(folder.file(name)).isEmpty()) << name.toStdString();
    // The result is the very path settingsDatabase() gives, so a lookup in another case lands on
    // the file as the folder holds it.
    EXPECT_EQ(findFileNoCase(folder.file("linifile.Mdb")), folder.settingsDatabase());
    // A name that is only a prefix of a stored name does not match; the whole name must agree.
    EXPECT_TRUE(findFileNoCase(folder.file("LINIFILE.MD")).isEmpty());
    // A folder that does not exist gives an empty result, not an exception.
    EXPECT_TRUE(findFileNoCase(folder.file("gone/LINIFILE.MDB")).isEmpty());
}

TEST(FilePaths, OneFileIsRecognisedHoweverItsPathIsWritten)
{
    test::TempDataFolder folder;
    const QString jobs = folder.jobsDatabase();
    // An absolute base path lets the ".." spelling and the link below be built from it.
    const QString base = QDir(folder.path()).absolutePath();
    const QString link = base + "-link";
    // Asserted because a symbolic link can fail to be created, and every later check through the
    // link would then mean nothing.
    ASSERT_TRUE(QFile::link(base, link));
    // Each spelling must resolve to one file: the exact path, a doubled separator with another
    // case, a step out and back in through "..", and a path through a symbolic link to the folder.
    const QStringList sameFile = {
        base + "/LPROJECTS.MDB", base + "//lprojects.mdb", base + "/../" + QDir(base).dirName() + "/LProjects.mdb",
        link + "/LPROJECTS.MDB",
    };
    for (const QString &path : sameFile)
        EXPECT_TRUE(isSameFile(jobs, path)) << path.toStdString();
    EXPECT_FALSE(isSameFile(jobs, folder.designDatabase()));
    EXPECT_FALSE(isSameFile(jobs, folder.file("NONE.MDB")));
    // A copy elsewhere is another file, whatever its name.
    QTemporaryDir other;
    // A byte-for-byte copy under the same name is used, so a match by name or contents alone would
    // fail this check.
    ASSERT_TRUE(QFile::copy(jobs, other.filePath("LPROJECTS.MDB")));
    EXPECT_FALSE(isSameFile(jobs, other.filePath("LPROJECTS.MDB")));
    // The link sits beside the temporary folder rather than inside it, so it is removed by hand.
    QFile::remove(link);
}

TEST(ProgramFolder, TheBuildFolderServesAsItIs)
{
    QTemporaryDir user;
    const QString perUser = user.filePath("hestwick");
    // The build tree's factory folder already holds the databases, so it is returned as it is,
    // with a trailing separator added.
    EXPECT_EQ(resolveProgramFolder(QStringLiteral(HK_FACTORY_DIR), perUser), QStringLiteral(HK_FACTORY_DIR "/"));
    // Resolving to the build folder must not create the per-user folder as a side effect.
    EXPECT_FALSE(QDir(perUser).exists());
}

TEST(ProgramFolder, APerUserFolderGetsTheFactoryDatabasesOnceAndKeepsTheUsersData)
{
    test::TempDataFolder installed;
    QTemporaryDir user;
    const QString perUser = user.filePath("hestwick");
    const QString folder = fillPerUserFolder(installed.path(), perUser);
    EXPECT_EQ(folder, perUser + "/");
    // After a fill, the returned folder must hold every database in writable form.
    EXPECT_TRUE(holdsWritableDatabases(folder));
    {
        Database db = Database::open(joinPath(folder, dbfile::jobs()));
        db.execute("UPDATE JobNumber SET JobNumber = 77");
    }
    // A second fill returns the same folder. The job number of 77 read below shows the user's
    // database was not overwritten by the factory copy.
    EXPECT_EQ(fillPerUserFolder(installed.path(), perUser), folder);
    Database db = Database::open(joinPath(folder, dbfile::jobs()));
    EXPECT_EQ(db.openTable("JobNumber").field("JobNumber").integer(), 77);

    // With nothing to copy from, the failure is reported, not a half-filled folder used.
    QTemporaryDir empty;
    // An empty source folder must raise AppError rather than return a folder lacking databases.
    EXPECT_THROW(fillPerUserFolder(empty.path(), user.filePath("other")), AppError);
}

TEST(ProgramFolder, AFactoryDatabaseMissingIsNamedWithItsFolderAndNothingIsCopied)
{
    test::TempDataFolder installed;
    // The design database is LOADDATA.MDB, the name the error message must give.
    QFile::remove(installed.designDatabase());
    QTemporaryDir user;

    // A first start: no folder is left behind.
    const QString perUser = user.filePath("hestwick");
    try {
        fillPerUserFolder(installed.path(), perUser);
        ADD_FAILURE() << "the folder was filled without LOADDATA.MDB";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), err::FileNotFound);
        // The folder in the message is cleaned, so it carries no trailing or doubled separators.
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("The database LOADDATA.MDB was not found in %1.").arg(QDir::cleanPath(installed.path())));
    }
    // A failed first fill leaves no per-user folder, so the next start does not mistake a partial
    // folder for a filled one.
    EXPECT_FALSE(QFileInfo::exists(perUser));

    // A folder that holds the user's settings gets nothing beside them.
    const QString withSettings = user.filePath("settings only");
    QDir().mkpath(withSettings);
    ASSERT_TRUE(QFile::copy(installed.settingsDatabase(), joinPath(withSettings, dbfile::settings())));
    // The settings file is overwritten with marker bytes, so any copy over it would show when its
    // bytes are read back.
    test::writeFileBytes(joinPath(withSettings, dbfile::settings()), "the user's settings");
    EXPECT_THROW(fillPerUserFolder(installed.path(), withSettings), AppError);
    // Only the user's settings file remains: a missing factory database stops the fill before
    // anything is copied.
    EXPECT_EQ(test::filesIn(withSettings), QStringList{dbfile::settings()});
    EXPECT_EQ(test::fileBytes(joinPath(withSettings, dbfile::settings())), "the user's settings");
}

TEST(ProgramFolder, ACopyThatFailsLeavesTheFolderAsItWas)
{
    test::TempDataFolder installed;
    QTemporaryDir user;
    // The last copy cannot be written: a folder stands where it would go.
    ASSERT_TRUE(QDir(user.path()).mkpath(dbfile::jobs() + ".incomplete/in the way"));
    try {
        fillPerUserFolder(installed.path(), user.path());
        ADD_FAILURE() << "the folder was filled";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), err::CannotOpen);
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("The database LPROJECTS.MDB cannot be copied into %1.").arg(user.path()));
    }
    // Only the obstacle is left, so the databases copied before the failure must have been
    // removed.
    EXPECT_EQ(QDir(user.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{dbfile::jobs() + ".incomplete"});
}

// The file's own permission bits, as an ordinary user meets them; root may write to any file.
bool ownerMayWrite(const QString &path)
{
    return QFile::permissions(path) & QFile::WriteOwner;
}

TEST(ProgramFolder, AnInstallFolderThatCannotBeWrittenIsReplacedByThePerUserFolder)
{
    test::TempDataFolder installed;
    // The test folder starts writable, so the later false result comes only from the permission
    // change.
    ASSERT_TRUE(holdsWritableDatabases(installed.path(), ownerMayWrite));
    for (const QString &name : dbfile::all())
        QFile::setPermissions(installed.file(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_FALSE(holdsWritableDatabases(installed.path(), ownerMayWrite));
    QTemporaryDir user;
    const QString perUser = user.filePath("hestwick");
    // Unwritable install files send the program to the per-user folder even though they exist.
    EXPECT_EQ(resolveProgramFolder(installed.path(), perUser, ownerMayWrite), perUser + "/");
    // The user's copies may be written, whatever the installed files' bits.
    EXPECT_TRUE(holdsWritableDatabases(perUser, ownerMayWrite));
}

// <prefix>/bin and <prefix>/share/hestwick with the factory databases, as an install lays them out.
struct InstalledLayout {
    QTemporaryDir prefix;
    // These members use prefix, which is declared first and so is constructed first.
    QString bin = prefix.filePath("bin"), data = prefix.filePath("share/hestwick");
    InstalledLayout()
    {
        QDir().mkpath(bin);
        QDir().mkpath(data);
        for (const QString &name : dbfile::all())
            EXPECT_TRUE(QFile::copy(joinPath(HK_FACTORY_DIR, name), joinPath(data, name))) << name.toStdString();
    }
};

TEST(ProgramFolder, FactoryFilesAreBesideTheExecutableOrInTheInstalledDataFolder)
{
    InstalledLayout installed;
    test::TempDataFolder portable;
    QTemporaryDir empty;
    // From bin, the factory folder is the sibling share/hestwick, found with or without a trailing
    // separator.
    EXPECT_EQ(factoryFolder(installed.bin), installed.data);
    EXPECT_EQ(factoryFolder(installed.bin + "/"), installed.data);
    // A folder holding the databases itself is its own factory folder.
    EXPECT_EQ(factoryFolder(portable.path()), portable.path());
    // Files beside the executable come first, even with an installed data folder next to it.
    for (const QString &name : dbfile::all())
        QFile::copy(joinPath(installed.data, name), joinPath(installed.bin, name));
    EXPECT_EQ(factoryFolder(installed.bin), installed.bin);
    // With neither, the executable's folder, whose missing databases are then reported.
    EXPECT_EQ(factoryFolder(empty.path()), empty.path());
}

TEST(ProgramFolder, AnInstalledProgramWorksInThePerUserFolderEvenWhereItMayWriteItsFiles)
{
    InstalledLayout installed;
    // The installed data folder is writable here, yet an installed layout must still use the
    // per-user folder.
    ASSERT_TRUE(holdsWritableDatabases(installed.data));
    QTemporaryDir user;
    const QString perUser = user.filePath("hestwick");
    EXPECT_EQ(resolveProgramFolder(installed.bin, perUser), perUser + "/");
    EXPECT_TRUE(holdsWritableDatabases(perUser));
    // Nothing is copied beside the executable.
    EXPECT_EQ(QDir(installed.bin).entryList(QDir::Files), QStringList());
}

TEST(ProgramFolder, AFolderMissingADatabaseIsNotTheProgramFolder)
{
    test::TempDataFolder partial;
    // Removing only the jobs file is enough for the folder to be refused.
    QFile::remove(partial.jobsDatabase());
    EXPECT_FALSE(holdsWritableDatabases(partial.path()));
    test::TempDataFolder whole;
    EXPECT_TRUE(holdsWritableDatabases(whole.path()));
}

} // namespace
