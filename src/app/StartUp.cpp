#include "app/StartUp.h"

#include "settings/SettingsRecord.h"
#include "jobstore/JobDatabase.h"
#include "jobstore/JobDatabaseLayout.h"
#include "platform/Database.h"
#include "platform/FilePaths.h"
#include "shared/HourglassCursor.h"
#include "shared/widgets/BusyDatabase.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"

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

// The settings record of the program folder's copy; false when there is none to read. A failure
// to open the database or its table is reported once: everything after it would only fail again.
bool readSettings(AppState &state)
{
    try {
        Database settings =
            Database::open(joinPath(state.ProgramFolder, QLatin1String(SettingsDatabaseName)), OpenMode::Exclusive);
        Recordset table1 = settings.openTable(QStringLiteral("Table1"));
        if (table1.recordCount() == 0)
            return false;
        table1.moveFirst();
        settings::readSettingsRecord(readerOf(table1), state.ProgramFolder, state.Company, reportStartupError);
        return true;
    } catch (const AppError &error) {
        reportStartupError(error);
        return false;
    }
}

// The duct size row of the data folder's copy. Every entry is none unless read.
void readDuctSizeTables(AppState &state)
{
    state.DuctSizes = DuctSizeTables{};
    // The data folder is joined with a separator, so that a folder stored without its closing one
    // still finds its files.
    Database data = Database::open(state.dataFile(QStringLiteral("linifile.Mdb")), OpenMode::Shared);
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

// The job database of the data folder in this version's layout before any job is read: a file of
// the earlier layout is converted once, now, rather than in the middle of the user's first
// search. A file that is missing or cannot be reached is left to the job windows to report.
void bringJobDatabaseToCurrentLayout()
{
    const QString file = jobstore::jobDatabasePath();
    std::optional<jobstore::LayoutConversion> conversion;
    try {
        retryWhileBusy(file, QStringLiteral("Job Database"), [&] { conversion = jobstore::convertToCurrentLayout(file); });
    } catch (const AppError &error) {
        if (error.number() != err::FileNotFound && error.number() != err::PathNotFound)
            reportStartupError(error);
        return;
    }
    if (conversion && conversion->outcome != jobstore::LayoutConversion::Outcome::AlreadyCurrent) {
        restoreNormalPointer();
        showNotice(jobstore::conversionNotice(*conversion));
    }
}

} // namespace

void reportStartupError(const AppError &error)
{
    restoreNormalPointer();
    showMessage(QStringLiteral("Error loading program: ") + num::errorNumberText(error.number()));
}

QString programFolderFailureText(const AppError &error)
{
    return QStringLiteral("Error loading program: ") + num::errorNumberText(error.number()) + QLatin1Char('\r')
           + QString::fromUtf8(error.what()) + QStringLiteral("\rThe program cannot start without its databases.");
}

bool readStartupSettings(AppState &state)
{
    if (!readSettings(state)) {
        showMessage(QStringLiteral("No records in initialization table!"));
        return false;
    }
    try {
        readDuctSizeTables(state);
    } catch (const AppError &error) {
        if (error.number() != err::PathNotFound) {
            reportStartupError(error);
        } else {
            // The data folder cannot be reached: the run goes on with the program folder's files.
            fallBackToLocalDatabases(state);
            startupStep([&] { readDuctSizeTables(state); });
        }
    }
    bringJobDatabaseToCurrentLayout();
    state.PrintTopMargin = ReportTopMargin;
    return true;
}

} // namespace hk::app
