// A rebuild from the factory copy (of a file SQLite reads and of one it cannot read) and a repair,
// failed and killed at each write, sync and truncate of the data folder in turn
// (support/ReplacementFaults.h): the file holds its old bytes or the whole new contents with the
// user's rows, one dated copy at most, every message true, the temporary folder as found.

#include "platform/DatabaseDump.h"
#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"
#include "support/ReplacementFaults.h"
#include "support/TempDataFolder.h"

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/DatabaseFiles.h"
#include "platform/DatabaseMaintenance.h"
#include "platform/FactoryRebuild.h"
#include "platform/FilePaths.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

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

// The operations a child runs, on the file named first.
void rebuild(const QStringList &arguments)
{
    rebuildFromFactory(arguments.value(0), factoryCopy(QFileInfo(arguments.value(0)).fileName()));
}
void repair(const QStringList &arguments)
{
    repairDatabase(arguments.value(0), dbfile::positionalTables());
}
int rebuildKilled(const QStringList &arguments)
{
    return test::killedInChild(arguments, &rebuild);
}
int repairKilled(const QStringList &arguments)
{
    return test::killedInChild(arguments, &repair);
}
const test::ChildRoutineName RebuildKilled("replacement-rebuild", &rebuildKilled);
const test::ChildRoutineName RepairKilled("replacement-repair", &repairKilled);

enum class Damage { Header, MissingTable, DamagedIndex };

class ReplacementFaults : public ::testing::TestWithParam<Damage> {
protected:
    test::TempDataFolder folder;
    test::ReplacementCase replacement;

    void SetUp() override
    {
        const bool jobs = GetParam() == Damage::DamagedIndex;
        // The smallest file of each kind: every write is tried.
        const QString file = jobs                                    ? folder.jobsDatabase()
                             : GetParam() == Damage::MissingTable ? folder.settingsDatabase()
                                                                   : folder.designDatabase();
        QStringList rows;
        if (jobs) {
            Database db = Database::open(file);
            Transaction filling = db.transaction();
            for (int job = 1; job <= 30; ++job)
                db.execute("INSERT INTO Projects (JobNumber, Customername, Note) VALUES (?, ?, ?)",
                           {FieldValue(job), QStringLiteral("Customer %1").arg(job), QString(900, QChar('a' + job % 26))});
            filling.commit();
            db.close();
            rows = test::dumpDatabase(file);
            test::damagePage(file, test::pagesOf(file, "sqlite_autoindex_Projects_1").first());
        } else {
            // The user's own rows, which an uninterrupted rebuild carries over.
            if (GetParam() == Damage::MissingTable) {
                run(file, "UPDATE Table1 SET CoName = 'The user''s company'");
                run(file, "DROP TABLE DuctSpec");
            } else {
                run(file, "UPDATE DEFCONDITIONS SET C = '91' WHERE rowid = 1");
                run(file, "UPDATE ALCITY SET City = 'Renamed by the user' WHERE rowid = 1");
                QByteArray bytes = test::fileBytes(file);
                bytes.replace(0, 16, QByteArray(16, 'x'));
                test::writeFileBytes(file, bytes);
            }
        }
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
        replacement.childArguments = QStringList{file};
        if (jobs) {
            replacement.operation = [file] { repair({file}); };
            replacement.childRoutine = QStringLiteral("replacement-repair");
            replacement.holdsNew = [file, rows] {
                return Database::open(file, OpenMode::ReadOnly).integrityProblems().isEmpty() && test::dumpDatabase(file) == rows;
            };
        } else {
            replacement.operation = [file] { rebuild({file}); };
            replacement.childRoutine = QStringLiteral("replacement-rebuild");
            const bool settings = GetParam() == Damage::MissingTable;
            replacement.holdsNew = [file, settings] {
                try {
                    if (settings)
                        return checkProgramData(file).sound() && valueAt(file, "SELECT CoName FROM Table1") == "The user's company";
                    return checkProgramData(file).sound() && valueAt(file, "SELECT C FROM DEFCONDITIONS WHERE rowid = 1") == "91"
                           && valueAt(file, "SELECT City FROM ALCITY WHERE rowid = 1") == "Renamed by the user";
                } catch (const AppError &) {
                    return false;
                }
            };
        }
        const QByteArray old = replacement.old;
        const bool unreadable = GetParam() == Damage::Header;
        replacement.copyHoldsOld = [old, unreadable](const QString &copy) {
            // A copy SQLite made holds the pages, its header's counters its own.
            const QByteArray bytes = test::fileBytes(copy);
            return unreadable ? bytes == old : bytes.size() == old.size() && bytes.mid(100) == old.mid(100);
        };
        replacement.reset();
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

INSTANTIATE_TEST_SUITE_P(Replacements, ReplacementFaults,
                         ::testing::Values(Damage::Header, Damage::MissingTable, Damage::DamagedIndex),
                         [](const ::testing::TestParamInfo<Damage> &param) {
                             switch (param.param) {
                             case Damage::Header:
                                 return "RebuildOfAFileSqliteCannotRead";
                             case Damage::MissingTable:
                                 return "RebuildOfAFileLackingATable";
                             case Damage::DamagedIndex:
                                 return "RepairOfADamagedFile";
                             }
                             return "";
                         });

} // namespace
