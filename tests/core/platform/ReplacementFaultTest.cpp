// Every operation that replaces a database file's contents, failed and killed at each write, sync
// and truncate of the data folder in turn, killed just after each deletion, and its power cut at
// each sync and write (support/ReplacementFaults.h): the file holds its old bytes or the whole new contents with the
// user's rows, one dated copy at most and it holds the old bytes, every message and outcome true,
// the temporary folder as found. The rebuild from the factory copy (of a file SQLite reads
// and of one it cannot read), the repair, the conversion of the earliest job layout and of the
// layout without change numbers, Restore Defaults and the mending of a job file's gaps.

#include "platform/DatabaseDump.h"
#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"
#include "support/FaultyFileSystem.h"
#include "support/HeldFile.h"
#include "support/JobDatabaseFixture.h"
#include "support/ReplacementFaults.h"
#include "support/TempDataFolder.h"

#include "jobstore/JobChanges.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobFileGaps.h"
#include "platform/files/AppError.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/replacement/FactoryRebuild.h"
#include "platform/files/FilePaths.h"
#include "settings/FactoryDefaults.h"
#include "shared/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <QDate>
#include <algorithm>
#include <ostream>
#include <vector>

using namespace hk;

namespace {

QString factoryCopy(const QString &name)
{
    return joinPath(QStringLiteral(HK_FACTORY_DIR), name);
}

QString valueAt(const QString &path, const QString &sql)
{
    QString value;
    Database::open(path, OpenMode::ReadOnly).forEachRow(sql, {}, [&](const QList<FieldValue> &row) { value = row.front().text(); });
    return value;
}

void run(const QString &path, const QString &sql)
{
    Database::open(path, OpenMode::Shared).execute(sql);
}

// All a file holds: its layout version, its tables' and indexes' definitions and every row.
QStringList contents(const QString &path)
{
    QStringList lines{QStringLiteral("user_version|") + valueAt(path, "PRAGMA user_version")};
    Database::open(path, OpenMode::ReadOnly)
        .forEachRow("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name", {},
                    [&](const QList<FieldValue> &row) {
                        QStringList values;
                        for (const FieldValue &value : row)
                            values << value.textOr(QStringLiteral("<null>"));
                        lines << values.join(QLatin1Char('|'));
                    });
    return lines + test::dumpDatabase(path);
}

// A job file of this layout with three jobs of two rooms.
void addSmallJobs(const QString &jobs)
{
    Database db = Database::open(jobs);
    Transaction filling = db.transaction();
    for (int job = 1; job <= 3; ++job) {
        db.execute("INSERT INTO Projects (JobNumber, Customername) VALUES (?, ?)", {FieldValue(job), QStringLiteral("Customer %1").arg(job)});
        for (int slot = 1; slot <= 2; ++slot)
            db.execute("INSERT INTO Rooms (JobNumber, Slot, S) VALUES (?, ?, ?)",
                       {FieldValue(job), FieldValue(slot), QStringLiteral("Room %1").arg(slot)});
    }
    filling.commit();
}

// The jobs of addSmallJobs or makeSmallEarliestLayout, in this layout with their rooms.
bool smallJobsKept(const QString &jobs)
{
    return valueAt(jobs, "PRAGMA user_version") == QString::number(jobstore::CurrentJobLayout)
           && valueAt(jobs, "SELECT count(*) FROM Projects WHERE Customername LIKE 'Customer _'") == "3"
           && valueAt(jobs, "SELECT count(*) FROM Rooms WHERE S LIKE 'Room _'") == "6";
}

// One operation that replaces a file's contents: the file it works on, what the user's file holds
// before (the user's own rows, and what calls for the operation), the operation, and what an
// uninterrupted run leaves of the user's rows.
struct Case {
    const char *name;
    QString (test::TempDataFolder::*file)() const;
    void (*prepare)(const QString &file);
    QString (*operation)(const QString &file); // returns the dated copy its outcome names
    bool (*kept)(const QString &file);
    bool unreadable = false; // SQLite cannot read the file: its dated copy is its bytes
    // What a failure tells of the file; howTheFileWasLeft when none.
    QString (*said)(const std::exception &failure, const QString &file) = nullptr;
};

void PrintTo(const Case &replacement, std::ostream *out)
{
    *out << replacement.name;
}

QString rebuild(const QString &file)
{
    return rebuildFromFactory(file, factoryCopy(QFileInfo(file).fileName())).backup;
}

// A job routine's failure as the start and the job windows tell it.
QString toldOfTheJobFile(const std::exception &failure, const QString &file)
{
    const auto *error = dynamic_cast<const AppError *>(&failure);
    if (!error)
        return QStringLiteral("not an error of the job database: ") + QString::fromUtf8(failure.what());
    return num::errorNumberText(jobstore::explainedJobDatabaseFailure(*error, file));
}

const Case Cases[] = {
    {"RebuildOfAFileSqliteCannotRead", &test::TempDataFolder::designDatabase,
     [](const QString &file) {
         run(file, "UPDATE DEFCONDITIONS SET C = '91' WHERE rowid = 1");
         run(file, "UPDATE ALCITY SET City = 'Renamed by the user' WHERE rowid = 1");
         Database::closeKeptConnections();
         QByteArray bytes = test::fileBytes(file);
         bytes.replace(0, 16, QByteArray(16, 'x'));
         test::writeFileBytes(file, bytes);
     },
     &rebuild,
     [](const QString &file) {
         return checkProgramData(file).sound() && valueAt(file, "SELECT C FROM DEFCONDITIONS WHERE rowid = 1") == "91"
                && valueAt(file, "SELECT City FROM ALCITY WHERE rowid = 1") == "Renamed by the user";
     },
     true},
    {"RebuildOfAFileLackingATable", &test::TempDataFolder::settingsDatabase,
     [](const QString &file) {
         run(file, "UPDATE Table1 SET CoName = 'The user''s company'");
         run(file, "DROP TABLE DuctSpec");
     },
     &rebuild,
     [](const QString &file) {
         return checkProgramData(file).sound() && valueAt(file, "SELECT CoName FROM Table1") == "The user's company";
     }},
    {"RepairOfADamagedFile", &test::TempDataFolder::jobsDatabase,
     [](const QString &file) {
         {
             Database db = Database::open(file);
             Transaction filling = db.transaction();
             for (int job = 1; job <= 30; ++job)
                 db.execute("INSERT INTO Projects (JobNumber, Customername, Note) VALUES (?, ?, ?)",
                            {FieldValue(job), QStringLiteral("Customer %1").arg(job), QString(900, QChar('a' + job % 26))});
             filling.commit();
         }
         Database::closeKeptConnections();
         test::damagePage(file, test::pagesOf(file, "sqlite_autoindex_Projects_1").first());
     },
     [](const QString &file) { return repairDatabase(file, dbfile::positionalTables()).backup; },
     [](const QString &file) {
         // Each of the 30 jobs with its customer and its note of 900 of one letter.
         return valueAt(file, "SELECT count(*) FROM Projects WHERE Customername = 'Customer ' || JobNumber AND "
                              "Note = replace(hex(zeroblob(450)), '0', substr('abcdefghijklmnopqrstuvwxyz', JobNumber % 26 + 1, 1))")
                == "30";
     }},
    {"ConversionOfTheEarliestJobLayout", &test::TempDataFolder::jobsDatabase,
     [](const QString &file) { test::makeSmallEarliestLayout(file); },
     [](const QString &file) { return jobstore::convertToCurrentLayout(file).backup; }, &smallJobsKept, false,
     &toldOfTheJobFile},
    {"ConversionOfTheJobLayoutWithoutChangeNumbers", &test::TempDataFolder::jobsDatabase,
     [](const QString &file) {
         addSmallJobs(file);
         run(file, "DROP TABLE JobChanges");
         run(file, "PRAGMA user_version = 1");
     },
     [](const QString &file) { return jobstore::convertToCurrentLayout(file).backup; },
     [](const QString &file) { return smallJobsKept(file) && valueAt(file, "SELECT count(*) FROM JobChanges") == "0"; },
     false, &toldOfTheJobFile},
    {"RestoreOfTheDefaults", &test::TempDataFolder::designDatabase,
     [](const QString &file) {
         run(file, "UPDATE DEFTEMPERATURE SET C = 'user', P = 'user' WHERE rowid = 1");
         run(file, "UPDATE ALCITY SET City = 'Renamed by the user' WHERE rowid = 1");
     },
     [](const QString &file) {
         return settings::restoreFactoryDefaults(QFileInfo(file).dir().filePath(dbfile::settings()), file).backup;
     },
     [](const QString &file) {
         return valueAt(file, "SELECT count(*) FROM DEFTEMPERATURE WHERE rowid = 1 AND 'user' IN (C, P)") == "0"
                && valueAt(file, "SELECT City FROM ALCITY WHERE rowid = 1") == "Renamed by the user";
     },
     false,
     [](const std::exception &failure, const QString &) {
         // The notice of a restore not made (MaintenanceNotices.h): its reasons, and that nothing
         // was changed unless the refusal keeps a copy.
         const auto *refused = dynamic_cast<const settings::DefaultsNotRestored *>(&failure);
         if (!refused)
             return QStringLiteral("not a refusal of the restore: ") + QString::fromUtf8(failure.what());
         return refused->reasons().join(QLatin1Char(' '))
                + (refused->backup().isEmpty() ? QStringLiteral(" Nothing was changed.") : QString());
     }},
    {"MendingOfAJobFilesGaps", &test::TempDataFolder::jobsDatabase,
     [](const QString &file) {
         addSmallJobs(file);
         run(file, "INSERT INTO Projects (JobNumber, Customername) VALUES (4, 'Customer without rooms')");
         run(file, "DROP TABLE JobChanges");
         run(file, "ALTER TABLE Rooms DROP COLUMN DUCTNOTE");
     },
     [](const QString &file) { return jobstore::restoreJobFile(file).backup; },
     [](const QString &file) {
         return smallJobsKept(file) && jobstore::missingJobParts(file).complete()
                && valueAt(file, "SELECT count(*) FROM Rooms WHERE JobNumber = 4") == "30";
     },
     false, &toldOfTheJobFile},
};

const Case &caseNamed(const QString &name)
{
    for (const Case &replacement : Cases)
        if (name == QLatin1String(replacement.name))
            return replacement;
    throw std::invalid_argument("no such case");
}

// Child: the operation of the case named first on the file named second.
int replacementKilled(const QStringList &arguments)
{
    return test::runKilledAtStep(arguments, [](const QStringList &given) { caseNamed(given.value(0)).operation(given.value(1)); });
}
const test::ChildRoutineName ReplacementKilled("replacement-killed", &replacementKilled);

class ReplacementFaults : public ::testing::TestWithParam<Case> {
protected:
    test::TempDataFolder folder;
    test::ReplacementCase replacement;

    void SetUp() override
    {
        const Case &row = GetParam();
        const QString file = (folder.*row.file)();
        row.prepare(file);
        Database::closeKeptConnections();
        replacement.file = file;
        replacement.old = test::fileBytes(file);
        replacement.reset = [this, file] {
            Database::closeKeptConnections();
            for (const QString &name : test::filesIn(folder.path()))
                if (!dbfile::all().contains(name))
                    QFile::remove(folder.file(name));
            test::writeFileBytes(file, replacement.old);
        };
        // The new contents are those of an uninterrupted run, which carries the user's rows.
        row.operation(file);
        Database::closeKeptConnections();
        ASSERT_EQ(Database::open(file, OpenMode::ReadOnly).integrityProblems(), QStringList());
        ASSERT_TRUE(row.kept(file)) << "an uninterrupted run lost the user's rows";
        const QStringList replaced = contents(file);
        replacement.reset();

        replacement.operation = [file, operation = row.operation] { return operation(file); };
        replacement.childRoutine = QStringLiteral("replacement-killed");
        replacement.childArguments = QStringList{QString::fromLatin1(row.name), file};
        replacement.holdsNew = [file, replaced] {
            try {
                return Database::open(file, OpenMode::ReadOnly).integrityProblems().isEmpty() && contents(file) == replaced;
            } catch (const AppError &) {
                return false;
            }
        };
        const QByteArray old = replacement.old;
        replacement.copyHoldsOld = [old, unreadable = row.unreadable](const QString &copy) {
            // A copy SQLite made holds the pages, its header's counters its own.
            const QByteArray bytes = test::fileBytes(copy);
            return unreadable ? bytes == old : bytes.size() == old.size() && bytes.mid(100) == old.mid(100);
        };
        if (row.said)
            replacement.said = [file, said = row.said](const std::exception &failure) { return said(failure, file); };
    }
};

TEST_P(ReplacementFaults, AFailureAtAnyWriteSyncOrTruncateLeavesTheFileOldOrWholeAndSaysWhich)
{
    for (const test::FileOperation kind : {test::FileOperation::Write, test::FileOperation::Sync, test::FileOperation::Truncate})
        test::failEachOperation(replacement, kind, false);
}

TEST_P(ReplacementFaults, ADiskGoneAtAnyWriteSyncOrTruncateLeavesTheFileOldOrWholeAndSaysWhich)
{
    for (const test::FileOperation kind : {test::FileOperation::Write, test::FileOperation::Sync, test::FileOperation::Truncate})
        test::failEachOperation(replacement, kind, true);
}

// Killed just after a deletion too: the journal's, which is the write's commit, so the next start
// tells of a change no one was told of.
TEST_P(ReplacementFaults, AKillAtAnyWriteSyncOrTruncateLeavesTheFileOldOrWholeAndTheNextAttemptEndsIt)
{
    for (const test::FileOperation kind :
         {test::FileOperation::Write, test::FileOperation::Sync, test::FileOperation::Truncate, test::FileOperation::Delete})
        test::killAtEachOperation(replacement, kind);
}

// The power cut at each sync and after the end, every write not yet synced lost; and at each write,
// the file's own writes on the disk: a change never synced, or a write into the file before its
// journal was on the disk, is found.
TEST_P(ReplacementFaults, APowerCutAtAnySyncOrWriteLeavesTheFileOldOrWholeAndTheNextAttemptEndsIt)
{
    test::cutPowerAtEachStep(replacement);
}

// Another program tries to begin a write at every file operation of the replacement (the data
// folder's and the private folder's), beside a file alone and beside an older dated copy of the
// file's size (which the file is compared with): from the moment the replacement first holds the
// file to its last write of the file or its journal, the other program never could; before the
// dated copy is made, the file is held.
TEST_P(ReplacementFaults, NoOtherProgramBeginsAWriteFromTheFirstReadToTheLastWrite)
{
    const QString dataFolder = QFileInfo(replacement.file).absolutePath();
    for (const bool olderCopy : {false, true}) {
        SCOPED_TRACE(olderCopy ? "beside an older dated copy of its size" : "beside no dated copy");
        replacement.reset();
        if (olderCopy)
            test::writeFileBytes(datedCopyName(replacement.file, QDate::currentDate().addDays(-3)),
                                 QByteArray(replacement.old.size(), 'x'));
        struct Seen {
            test::FileOperation operation;
            QString file;
            bool held;
        };
        std::vector<Seen> seen;
        {
            test::WriteLockProbe other(replacement.file);
            ASSERT_EQ(other.couldBeginAWrite(), true);
            test::FaultyFileSystem files;
            files.watch([&](test::FileOperation operation, const QString &file) {
                const std::optional<bool> free = other.couldBeginAWrite();
                ASSERT_TRUE(free.has_value()) << "the other program did not answer";
                // Named by their name alone in the data folder, by their path elsewhere.
                const QFileInfo info(file);
                seen.push_back({operation, info.absolutePath() == dataFolder ? info.fileName() : file, !*free});
            });
            try {
                replacement.operation();
            } catch (const std::exception &error) {
                ADD_FAILURE() << error.what();
            }
            files.watch(nullptr);
            EXPECT_EQ(other.couldBeginAWrite(), true) << "the lock outlives the replacement";
        }
        const QString name = QFileInfo(replacement.file).fileName();
        const auto firstHeld = std::find_if(seen.begin(), seen.end(), [](const Seen &s) { return s.held; });
        ASSERT_NE(firstHeld, seen.end()) << "the file was never held";
        const auto lastWrite = std::find_if(seen.rbegin(), seen.rend(), [&](const Seen &s) {
            return s.operation != test::FileOperation::Open && s.operation != test::FileOperation::Read
                   && (s.file == name || s.file == name + QStringLiteral("-journal"));
        });
        ASSERT_NE(lastWrite, seen.rend()) << "the file was never written";
        static const char *const OperationNames[] = {"open", "read", "write", "truncate", "sync", "delete"};
        const auto letGo = std::find_if(firstHeld, lastWrite.base(), [](const Seen &s) { return !s.held; });
        EXPECT_TRUE(letGo == lastWrite.base())
            << "the " << OperationNames[int(letGo->operation)] << " of " << letGo->file.toStdString() << " (step "
            << letGo - seen.begin() + 1 << " of " << seen.size() << ") let another program write";
        const auto firstOnCopy = std::find_if(seen.begin(), seen.end(), [](const Seen &s) { return s.file.contains("-backup-"); });
        EXPECT_TRUE(firstOnCopy == seen.end() || firstOnCopy > firstHeld) << "the dated copy was made before the file was held";
    }
}

INSTANTIATE_TEST_SUITE_P(Replacements, ReplacementFaults, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case> &param) { return std::string(param.param.name); });

} // namespace
