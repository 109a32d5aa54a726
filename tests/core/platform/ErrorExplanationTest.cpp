// An error number is followed by what happened in words, which file or folder, and what to do:
// made in one place, by the number and the file, where the failure is met.

#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FilePaths.h"
#include "platform/printing/PdfFileTarget.h"
#include "shared/NumberText.h"

#include <QDir>
#include <QPageSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hk;

namespace {

// Cleans the path and turns it into native separators, the form the messages print a folder in. A
// spelling such as "/tmp/a/../b/" becomes "/tmp/b", so the expected texts match however the
// temporary folder's path came back.
QString shown(const QString &folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

// Runs the action and returns the AppError it throws. When the action ends normally, the test
// records a failure and gets an error numbered 0 with empty texts, so the caller's checks fail
// instead of reading a missing error. An exception of any other type passes through.
template <class Action>
AppError failureOf(Action &&action)
{
    try {
        action();
    } catch (const AppError &error) {
        return error;
    }
    ADD_FAILURE() << "no failure";
    return AppError(0, QString());
}

// Which file is missing picks the advice. For the jobs file the number, the words and the advice
// come joined by carriage returns, each preceded by one. The settings file gets a different second
// sentence.
TEST(ErrorExplanation, AFolderWithoutItsDatabaseSaysWhatToDoByWhichFileItLacks)
{
    QTemporaryDir empty;
    // The same empty folder is used for both files, so only the file name differs between the two
    // failures.
    const AppError jobs = failureOf([&] { Database::open(joinPath(empty.path(), dbfile::jobs())); });
    EXPECT_EQ(jobs.number(), err::FileNotFound);
    EXPECT_EQ(num::errorNumberText(jobs),
              QStringLiteral(" 3024\rThe folder %1 has no LPROJECTS.MDB.\rChoose the folder that holds your job "
                             "database in Basic Setup (Network Path); for a folder without one, Basic Setup offers "
                             "to create a new one there.")
                  .arg(shown(empty.path())));
    const AppError settings = failureOf([&] { Database::open(joinPath(empty.path(), dbfile::settings())); });
    EXPECT_TRUE(settings.explanation().startsWith(QStringLiteral("The folder %1 has no LINIFILE.MDB.\rThe data folder").arg(shown(empty.path()))))
        << settings.explanation().toStdString();
}

// A missing column names its table and file. A missing table names only its file. Both offer the
// rebuild from the factory copy.
TEST(ErrorExplanation, ATableWithoutAColumnOrATableMissingIsNamedWithTheRebuild)
{
    test::TempDataFolder folder;
    Database db = Database::open(folder.settingsDatabase(), OpenMode::Shared);
    // The recordset is moved onto its row first, so the field lookup fails on the name and not for
    // want of a current record, which carries a different number.
    Recordset table1 = db.openTable(QStringLiteral("Table1"), RecordsetKind::Snapshot);
    table1.moveFirst();
    const AppError column = failureOf([&] { table1.field(QStringLiteral("CoWebSite")); });
    EXPECT_EQ(column.number(), err::FieldNotFound);
    EXPECT_EQ(column.explanation(),
              QStringLiteral("The table Table1 of LINIFILE.MDB in %1 lacks its column CoWebSite.\rRebuild the file "
                             "from its factory copy (Setup, Program Maintenance: Repair Program Data Database); your "
                             "rows are carried over.")
                  .arg(shown(folder.path())));
    const AppError table = failureOf([&] { db.openTable(QStringLiteral("DuctSizes")); });
    EXPECT_EQ(table.number(), err::ObjectNotFound);
    EXPECT_TRUE(table.explanation().startsWith("LINIFILE.MDB in " + shown(folder.path()) + " lacks its table DuctSizes."));
    // A query's row has no file to blame.
    Recordset query = db.openQuery(QStringLiteral("SELECT 1 AS one"));
    // The recordset comes from a query, not a table of the file, so its explanation stays empty
    // even though the lookup still fails.
    EXPECT_TRUE(failureOf([&] { query.field(QStringLiteral("two")); }).explanation().isEmpty());
}

// The file goes into a subfolder that does not exist. Sending and finishing both sit inside the
// action because either may be where the write fails. The message names the file alone and its
// folder separately.
TEST(ErrorExplanation, APrintFileThatCannotBeWrittenIsNamedWithItsFolder)
{
    QTemporaryDir base;
    const QString file = joinPath(base.path(), QStringLiteral("missing/Load Summary.pdf"));
    PdfFileTarget target(file, QPageSize(QPageSize::Letter));
    PrintDocument document{12240, 15840, {{}}};
    const AppError error = failureOf([&] {
        target.send(document);
        target.finish();
    });
    EXPECT_EQ(error.number(), err::PathFileAccess);
    EXPECT_EQ(num::errorNumberText(error),
              QStringLiteral(" 75\rLoad Summary.pdf cannot be written in %1: the folder is missing or read-only for "
                             "you, or its disk is full.\rChoose a folder you may write to.")
                  .arg(shown(base.path() + "/missing")));
}

// A DatabaseFailure with a path, and a FileInUse with no path, get no words. An error that already
// has an explanation keeps it. One without an explanation gets one that begins with the file's
// name.
TEST(ErrorExplanation, ANumberThatSaysEnoughGetsNoWordsAndAnExplainedErrorKeepsItsOwn)
{
    EXPECT_TRUE(failureExplanation(err::DatabaseFailure, QStringLiteral("/data/LPROJECTS.MDB")).isEmpty());
    EXPECT_TRUE(failureExplanation(err::FileInUse, QString()).isEmpty());
    const AppError own(err::FileInUse, QStringLiteral("held"), QStringLiteral("Said already."));
    EXPECT_EQ(explainedFailure(own, QStringLiteral("/data/LPROJECTS.MDB")).explanation(), "Said already.");
    EXPECT_TRUE(explainedFailure(AppError(err::FileInUse, "held"), "/data/LPROJECTS.MDB").explanation().startsWith("LPROJECTS.MDB in "));
}

// A statement that names a table or column the file lacks says which, in which file, and what to
// do, under a number of its own: never 3049, the number of a full disk.
TEST(ErrorExplanation, ATableOrColumnAFileLacksIsNamedNeverAFullDisk)
{
    // The table is dropped through the open connection, so the first case below meets a file that
    // really lacks it.
    test::TempDataFolder folder;
    const QString where = shown(folder.path());
    Database jobs = Database::open(folder.jobsDatabase(), OpenMode::Shared);
    jobs.execute(QStringLiteral("DROP TABLE JobChanges"));
    const QString repairIt = QStringLiteral("\rRepair it (Setup, Program Maintenance: Repair Project Database): the missing "
                                            "part is made again, after a dated copy of the file.");
    // A column missing from a SELECT is put down to "A table of" the file. A column missing from
    // an INSERT names its table, Rooms here.
    const struct {
        const char *sql;
        int number;
        QString explanation;
    } cases[] = {
        {"SELECT Change FROM JobChanges", err::ObjectNotFound,
         QStringLiteral("LPROJECTS.MDB in %1 lacks its table JobChanges.").arg(where) + repairIt},
        {"SELECT Colour FROM Projects", err::FieldNotFound,
         QStringLiteral("A table of LPROJECTS.MDB in %1 lacks its column Colour.").arg(where) + repairIt},
        {"INSERT INTO Rooms (JobNumber, Slot, Colour) VALUES (1, 1, 'x')", err::FieldNotFound,
         QStringLiteral("The table Rooms of LPROJECTS.MDB in %1 lacks its column Colour.").arg(where) + repairIt},
    };
    // Each statement runs on the same connection, so the earlier failures must leave it usable for
    // the next case.
    for (const auto &c : cases) {
        const AppError error = failureOf([&] { jobs.execute(QString::fromLatin1(c.sql)); });
        EXPECT_EQ(error.number(), c.number) << c.sql;
        EXPECT_EQ(error.explanation().toStdString(), c.explanation.toStdString()) << c.sql;
    }
    // A file the program has no factory copy of is never offered a rebuild.
    const QString other = folder.file(QStringLiteral("OTHER.MDB"));
    Database created = Database::create(other);
    const AppError missing = failureOf([&] { created.execute(QStringLiteral("SELECT 1 FROM Missing")); });
    EXPECT_EQ(missing.number(), err::ObjectNotFound);
    EXPECT_EQ(missing.explanation(),
              QStringLiteral("OTHER.MDB in %1 lacks its table Missing.\r").arg(where) + noFactoryCopyText("OTHER.MDB"));
}

// A file an operation writes on its way is not the user's: a full disk under a dated copy still
// being written names the database beside it, one under an attempt's private file the temporary
// folder.
TEST(ErrorExplanation, AFileWrittenOnTheWayIsNamedByTheUsersFileOrTheTemporaryFolder)
{
    // A dated copy still being written, under its ".incomplete-" suffix, gets the same disk-full
    // text as the database it copies. That text contains "LPROJECTS.MDB (".
    const QString part = QStringLiteral("/data/LPROJECTS-backup-2026-03-14.MDB.incomplete-vm-11996-1f2e3d4c");
    EXPECT_EQ(failureExplanation(err::DatabaseFailure, part, FailureCause::DiskFull),
              failureExplanation(err::DatabaseFailure, QStringLiteral("/data/LPROJECTS.MDB"), FailureCause::DiskFull));
    EXPECT_TRUE(failureExplanation(err::DatabaseFailure, part, FailureCause::DiskFull).contains("LPROJECTS.MDB ("));
    // A file inside a conversion's private scratch folder is named by the folder above that one,
    // "/scratch" here. The file's own name never appears.
    const QString converted = QStringLiteral("/scratch/hestwick-conversion-vm-11996-Ab12Cd/converted.db");
    const QString full = failureExplanation(err::DatabaseFailure, converted, FailureCause::DiskFull);
    EXPECT_TRUE(full.startsWith(QStringLiteral("The disk that holds the temporary folder %1 is full")
                                    .arg(QDir::toNativeSeparators("/scratch"))))
        << full.toStdString();
    EXPECT_FALSE(full.contains("converted.db"));
}

} // namespace
