#include "app/StartUp.h"

#include "settings/SettingsRecord.h"
#include "platform/DamagedDatabase.h"
#include "jobstore/JobDatabase.h"
#include "jobstore/JobDatabaseLayout.h"
#include "platform/Database.h"
#include "platform/DatabaseFiles.h"
#include "platform/FilePaths.h"
#include "settings/SettingsStore.h"
#include "shared/HourglassCursor.h"
#include "shared/widgets/BusyDatabase.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"

#include <QDir>
#include <QTimer>

namespace hk::app {

namespace {

settings::FieldReader readerOf(const Recordset &row)
{
    return [&row](const QString &field) -> std::optional<QString> {
        const FieldValue value = row.field(field);
        if (value.isNull())
            return std::nullopt;
        return value.text();
    };
}

// Names each damaged settings database once: the program folder's copy and the data folder's may
// be one file.
class DamageNames {
public:
    void name(const QString &path)
    {
        for (const QString &named : m_named)
            if (isSameFile(named, path))
                return;
        m_named << path;
        restoreNormalPointer();
        showMessage(QStringLiteral("Error loading program: ") + num::errorNumberText(err::NotADatabase)
                    + QLatin1Char('\r') + settings::damagedSettingsText(path));
    }

private:
    QStringList m_named;
};

// The settings record of the program folder's copy; false when there is none to read. A failure
// to open the database or its table is reported once: everything after it would only fail again.
// A damaged file is named at once; what can be read of it is still read, and nothing is written
// into it until it is repaired or replaced.
bool readSettings(AppState &state, DamageNames &damage)
{
    const QString named = joinPath(state.ProgramFolder, dbfile::settings());
    try {
        Database settings =
            Database::open(joinPath(state.ProgramFolder, QLatin1String(SettingsDatabaseName)), OpenMode::Exclusive);
        if (isDamaged(settings))
            damage.name(named);
        Recordset table1 = settings.openTable(QStringLiteral("Table1"));
        if (table1.recordCount() == 0)
            return false;
        table1.moveFirst();
        settings::readSettingsRecord(readerOf(table1), state.ProgramFolder, state.Company, reportStartupError);
        return true;
    } catch (const AppError &error) {
        if (error.number() == err::NotADatabase)
            damage.name(named);
        else
            reportStartupError(error);
        return false;
    }
}

// The duct size row of the data folder's copy. Every entry is none unless read.
void readDuctSizeTables(AppState &state, DamageNames &damage)
{
    state.DuctSizes = DuctSizeTables{};
    // The data folder is joined with a separator, so that a folder stored without its closing one
    // still finds its files.
    Database data = Database::open(state.dataFile(QStringLiteral("linifile.Mdb")), OpenMode::Shared);
    if (isDamaged(data))
        damage.name(state.dataFile(dbfile::settings()));
    Recordset ductSpec = data.openTable(QStringLiteral("DuctSpec"), RecordsetKind::Snapshot);
    if (ductSpec.recordCount() == 0) // one message for the missing row, not one per field
        throw AppError(err::NoCurrentRecord, QStringLiteral("DuctSpec has no row"));
    ductSpec.moveFirst();
    settings::readDuctSizes(readerOf(ductSpec), state.DuctSizes, reportStartupError);
}

void fallBackToLocalDatabases(AppState &state)
{
    restoreNormalPointer();
    showMessage(QStringLiteral("Database not found. Possible program network data path\r"
                               "error. Check network path in setup\r"
                               "Will attempt to open program using local databases."),
                Buttons::OK, QStringLiteral("Database Error"));
    state.Company.NetworkPath = state.ProgramFolder;
}

// A job database without the job list is replaced by a new empty one only with the user's word.
void offerNewJobDatabase(const QString &file)
{
    const QString title = QStringLiteral("Job Database");
    restoreNormalPointer();
    if (showMessage(jobstore::emptyJobDatabaseQuestion(file), Buttons::YesNo, title, Icon::Exclamation) != answer::Yes)
        return;
    try {
        const QString kept = jobstore::replaceEmptyJobDatabase(file);
        showMessage(QStringLiteral("A new empty job database has been made: %1.\rThe file as it was is kept as %2.")
                        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(kept)),
                    Buttons::OK, title, Icon::Information);
    } catch (const AppError &error) {
        reportStartupError(error);
    }
}

// The job database of the data folder in this version's layout before any job is read: a file of
// the earlier layout is converted once, now, rather than in the middle of the user's first
// search. A file that is missing or cannot be reached is left to the job windows to report.
void bringJobDatabaseToCurrentLayout(const QString &dataFolder)
{
    const QString file = jobstore::jobDatabasePath(dataFolder);
    std::optional<jobstore::LayoutConversion> conversion;
    try {
        retryWhileBusy(file, QStringLiteral("Job Database"), [&] { conversion = jobstore::convertToCurrentLayout(file); });
    } catch (const AppError &error) {
        if (error.number() != err::FileNotFound && error.number() != err::PathNotFound)
            reportStartupError(jobstore::explainedJobDatabaseFailure(error, file));
        return;
    }
    if (conversion && conversion->outcome == jobstore::LayoutConversion::Outcome::Empty) {
        offerNewJobDatabase(file);
    } else if (conversion && conversion->outcome != jobstore::LayoutConversion::Outcome::AlreadyCurrent) {
        restoreNormalPointer();
        showNotice(jobstore::conversionNotice(*conversion));
    }
}

} // namespace

void tellJobRoutinesConversions()
{
    // Told once the routine that converted has finished and its window shows what it read.
    jobstore::tellConversionsBy([](const Notice &notice) { QTimer::singleShot(0, [notice] { showNotice(notice); }); });
}

void reportStartupError(const AppError &error)
{
    restoreNormalPointer();
    showMessage(QStringLiteral("Error loading program: ") + num::errorNumberText(error));
}

QString programFolderFailureText(const AppError &error)
{
    return QStringLiteral("Error loading program: ") + num::errorNumberText(error.number()) + QLatin1Char('\r')
           + QString::fromUtf8(error.what()) + QStringLiteral("\rThe program cannot start without its databases.");
}

void startWithNewJob(model::JobDocument &document)
{
    document.setStatus(model::JobStatus::New);
    document.setCurrentRoom(1);
}

bool readStartupSettings(AppState &state)
{
    DamageNames damage;
    if (!readSettings(state, damage)) {
        showMessage(QStringLiteral("No records in initialization table!"));
        return false;
    }
    const auto readDuctSizes = [&] {
        try {
            readDuctSizeTables(state, damage);
        } catch (const AppError &error) {
            if (error.number() != err::NotADatabase)
                throw;
            damage.name(state.dataFile(dbfile::settings()));
        }
    };
    try {
        readDuctSizes();
    } catch (const AppError &error) {
        if (error.number() != err::PathNotFound) {
            reportStartupError(error);
        } else {
            // The data folder cannot be reached: the run goes on with the program folder's files.
            fallBackToLocalDatabases(state);
            startupStep(readDuctSizes);
        }
    }
    bringJobDatabaseToCurrentLayout(state.Company.NetworkPath);
    state.PrintTopMargin = ReportTopMargin;
    return true;
}

} // namespace hk::app
