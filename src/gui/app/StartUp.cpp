#include "app/StartUp.h"

#include "settings/SettingsRecord.h"
#include "platform/replacement/DamagedDatabase.h"
#include "jobstore/JobDatabase.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobFileGaps.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/program/CheckedFiles.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/files/FactoryCopies.h"
#include "platform/program/ProgramFolder.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/files/FilePaths.h"
#include "platform/sqlite/KeptPages.h"
#include "platform/sqlite/JournalNames.h"
#include "platform/replacement/KilledAttemptSettling.h"
#include "settings/SettingsStore.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/BusyDatabase.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/ProgramDataRebuild.h"
#include "shared/NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace hk::app {

namespace {

const QString ProgramDataTitle = QStringLiteral("Program Data");
const QString ProgramFolderTitle = QStringLiteral("Program Folder");

settings::FieldReader readerOf(const Recordset &row)
{
    return [&row](const QString &field) -> std::optional<QString> {
        const FieldValue value = row.field(field);
        if (value.isNull())
            return std::nullopt;
        return value.text();
    };
}

// The program data files named at this start (damaged, or lacking a part) and left as they were:
// what then fails on them is not said again, and a damaged one found only by reading it is named
// once.
class NamedFiles {
public:
    explicit NamedFiles(CheckedFiles &checked) : m_checked(checked) {}
    void note(const QString &path) { m_named << path; }
    bool named(const QString &path) const
    {
        // By its path too: what is no file (a link to a device) is no file isSameFile finds.
        for (const QString &named : m_named)
            if (QDir::cleanPath(named) == QDir::cleanPath(path) || isSameFile(named, path))
                return true;
        return false;
    }
    // A file found damaged only by reading it: the file named, once.
    void nameDamaged(const QString &path)
    {
        if (named(path))
            return;
        note(path);
        // Damage its note of a sound file could not see (its size and times unchanged): the
        // next start checks the file again and offers its rebuild.
        m_checked.forget(path);
        restoreNormalPointer();
        showMessage(QStringLiteral("Error loading program: ") + num::errorNumberText(err::NotADatabase)
                    + QLatin1Char('\r') + settings::damagedSettingsText(path));
    }
    // A failure reading a file: said, unless the file was named already.
    void report(const AppError &error, const QString &path)
    {
        if (error.number() == err::NotADatabase)
            nameDamaged(path);
        else if (!named(path))
            reportStartupError(error);
    }

private:
    CheckedFiles &m_checked;
    QStringList m_named;
};

// A settings or design-data file checked before anything reads it, unless it is unchanged since
// a start found it sound: a damaged one, or one lacking a part, is named with the offer of its
// rebuild from the factory copy. One left as it was is noted, so that what fails on it later in
// the start is not said again. One whose factory copy is itself damaged or short is named once,
// and again only when the file or its factory copy changes: no start could do more.
void checkProgramDataFile(const QString &path, CheckedFiles &checked, NamedFiles &named)
{
    if (checked.unchangedSinceSound(path))
        return;
    const QString factory = factoryCopyForRun(QFileInfo(path).fileName());
    if (!factory.isEmpty() && checked.unusableFactoryNoted(path, factory)) {
        named.note(path);
        return;
    }
    ProgramDataState state;
    try {
        state = checkProgramData(path);
    } catch (const AppError &error) {
        // Anything but a file under the name (a pipe, a link to a device) or where SQLite keeps its
        // journal (a folder) is named now, once; missing, unreachable or held: named where it is read.
        if (const FileKind kind = fileKindOf(path);
            (kind != FileKind::Regular && kind != FileKind::Missing) || !notAFileBeside(path).isEmpty()) {
            named.report(error, path);
            named.note(path);
        }
        return;
    }
    if (!state.sound()) {
        const QString lead = state.damaged ? QStringLiteral("Error loading program: ")
                                                 + num::errorNumberText(err::NotADatabase) + QLatin1Char('\r')
                                           : QString();
        const RebuildOffer offer = offerFactoryRebuild(path, state, ProgramDataTitle, lead);
        if (offer == RebuildOffer::FactoryCopyUnusable)
            checked.noteUnusableFactory(path, factory);
        if (offer != RebuildOffer::Rebuilt) {
            named.note(path);
            return;
        }
    }
    checked.noteSound(path);
}

// The settings record of the program folder's copy; false when there is none to read. A failure
// to open the database or its table is reported once (its number given back in `failure`):
// everything after it would only fail again. A damaged file is still read as far as it goes;
// nothing is written into it until it is repaired or replaced.
bool readSettings(AppState &state, NamedFiles &named, int &failure)
{
    const QString file = joinPath(state.ProgramFolder, dbfile::settings());
    try {
        Database settings =
            Database::open(joinPath(state.ProgramFolder, QLatin1String(SettingsDatabaseName)), OpenMode::Exclusive);
        Recordset table1 = settings.openTable(QStringLiteral("Table1"));
        if (table1.recordCount() == 0)
            return false;
        table1.moveFirst();
        settings::readSettingsRecord(readerOf(table1), state.Company, reportStartupError);
        return true;
    } catch (const AppError &error) {
        failure = error.number();
        named.report(error, file);
        return false;
    }
}

// The duct size row of the data folder's copy. Every entry is none unless read.
void readDuctSizeTables(AppState &state)
{
    state.DuctSizes = DuctSizeTables{};
    state.DuctSizes = settings::readDuctSizeRow(state.dataFile(dbfile::settings()), reportStartupError);
}

void fallBackToLocalDatabases(AppState &state, const AppError &error)
{
    restoreNormalPointer();
    showMessage(QStringLiteral("Database not found. Possible program network data path "
                               "error. Check network path in setup\r"
                               "Will attempt to open program using local databases.\r")
                    + QStringLiteral("Error") + num::errorNumberText(error),
                Buttons::OK, QStringLiteral("Database Error"));
    state.DataFolderUnreachable = true;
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

// A job database of this layout that lacks a table or column it needs (JobChanges dropped by
// another program) is named, with the offer to make it again after a dated copy. Its tables are
// looked at only when they changed since a start found them whole: saves change rows, not tables.
void offerMissingJobParts(const QString &file, CheckedFiles &checked)
{
    MissingParts missing;
    QByteArray tables;
    try {
        const Database db = Database::open(file, OpenMode::ReadOnly);
        tables = jobstore::jobTablesStamp(db);
        if (checked.unchangedSinceSound(file, tables))
            return;
        missing = jobstore::missingJobParts(db);
    } catch (const AppError &) {
        return; // what cannot be read is named by the job routine that reads it
    }
    if (missing.complete()) {
        checked.noteSound(file, tables);
        return;
    }
    const QString title = QStringLiteral("Job Database");
    restoreNormalPointer();
    if (showMessage(jobstore::missingJobPartsQuestion(file, missing), Buttons::YesNo, title, Icon::Exclamation)
        != answer::Yes)
        return;
    try {
        HourglassCursor hourglass;
        const jobstore::RestoredJobFile restored = jobstore::restoreJobFile(file, jobstore::JobFileGap::Parts);
        restoreNormalPointer();
        showMessage(QStringLiteral("The job database %1 has what this version needs again:\r").arg(QDir::toNativeSeparators(file))
                        + restored.restored.join(QLatin1Char('\r'))
                        + QStringLiteral("\rThe file as it was is kept as %1.").arg(QDir::toNativeSeparators(restored.backup)),
                    Buttons::OK, title, Icon::Information);
    } catch (const AppError &error) {
        reportStartupError(jobstore::explainedJobDatabaseFailure(error, file));
    }
}

// A rebuild, repair, conversion or restore of one of the files killed once its write had begun,
// before it could say what it did, is told before the file is read, with the dated copy it kept;
// one killed before loses the copy it made, and what a note beside the file cannot show is left.
void tellKilledAttempts(const QStringList &files)
{
    settleKilledAttempts(files, [](const QString &file, const QString &told) {
        const bool jobs = QFileInfo(file).fileName().compare(dbfile::jobs(), Qt::CaseInsensitive) == 0;
        restoreNormalPointer();
        showNotice({told, jobs ? QStringLiteral("Job Database") : ProgramDataTitle, Icon::Information});
    });
}

// The job database of the data folder in this version's layout before any job is read: a file of
// the earlier layout is converted once, now, rather than in the middle of the user's first
// search. A file that is missing or cannot be reached is left to the job windows to report.
void bringJobDatabaseToCurrentLayout(const QString &dataFolder, CheckedFiles &checked)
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
        return;
    }
    if (conversion && conversion->outcome != jobstore::LayoutConversion::Outcome::AlreadyCurrent) {
        restoreNormalPointer();
        showNotice(jobstore::conversionNotice(*conversion));
    }
    offerMissingJobParts(file, checked);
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

QString settleProgramFolder(const QString &executableFolder, const QString &perUserFolder, WritableTest writable)
{
    const FolderChoice choice = chooseProgramFolder(executableFolder, writable);
    const QString portable = QDir::cleanPath(executableFolder);
    const QString shownPortable = QDir::toNativeSeparators(portable);
    const QString shownOwn = QDir::toNativeSeparators(QDir::cleanPath(perUserFolder));
    const StandInNote noted = readStandInNote(perUserFolder);
    const StandInNote now{portable, choice.reason};
    const auto perUser = [&] { return fillPerUserFolder(factoryFolder(executableFolder), perUserFolder); };
    switch (choice.reason) {
    case FolderReason::Installed:
        return perUser();
    case FolderReason::Executable:
        if (noted.executableFolder == portable) {
            writeStandInNote(perUserFolder, {});
            showMessage(QStringLiteral("The program works in %1 again: its databases may be written again.\r"
                                       "Jobs and settings saved while it worked in your own folder %2 stay there; "
                                       "they are not in %1.")
                            .arg(shownPortable, shownOwn),
                        Buttons::OK, ProgramFolderTitle, Icon::Information);
        }
        return withTrailingSeparator(executableFolder);
    case FolderReason::FolderReadOnly: {
        const QString folder = perUser();
        if (noted != now) {
            writeStandInNote(perUserFolder, now);
            showMessage(QStringLiteral("The folder %1 cannot be written, so the program works in your own folder %2 "
                                       "from now on, with copies of its databases (those already there are kept).\r"
                                       "Jobs and settings you save are kept there, not in %1. Once %1 may be written "
                                       "again, the program works there again and says so.")
                            .arg(shownPortable, shownOwn),
                        Buttons::OK, ProgramFolderTitle, Icon::Information);
        }
        return folder;
    }
    case FolderReason::FileReadOnly:
        break;
    }
    if (noted == now)
        return perUser(); // the user chose the own folder at an earlier start
    const QFileInfo file(choice.readOnly);
    const QString question =
        QStringLiteral("%1 in %2 is read-only: nothing can be saved in it.\r\r"
                       "Yes: work in your own folder %3 from now on, with copies of the databases of %2 "
                       "(those already there are kept); what you save there is not seen in %2.\r"
                       "No: work in %2; what is stored there can be found, opened and printed, but nothing is saved "
                       "in %1 until it may be written.")
            .arg(file.fileName(), shownPortable, shownOwn);
    // Copying away forks the data: Enter keeps working where the files are.
    if (showMessage(question, Buttons::YesNoDefaultNo, ProgramFolderTitle, Icon::Question) != answer::Yes)
        return withTrailingSeparator(executableFolder);
    const QString folder = perUser();
    writeStandInNote(perUserFolder, now);
    return folder;
}

void startWithNewJob(model::JobDocument &document)
{
    document.replaceJob(model::newJob(), model::JobStatus::New);
}

bool readStartupSettings(AppState &state)
{
    // What attempts of this machine that were killed left in the temporary folder goes at every
    // start, whatever it then converts or repairs.
    removeDeadLeftovers();
    CheckedFiles checked(state.ProgramFolder);
    NamedFiles named(checked);
    const QString settingsFile = joinPath(state.ProgramFolder, dbfile::settings());
    tellKilledAttempts({settingsFile, joinPath(state.ProgramFolder, dbfile::designData())});
    // A settings or design-data file that is damaged or lacks a part the program reads is named
    // before anything reads it, with the offer to rebuild it; one left as it is fails where it is
    // read, and only what it has not said already is said then.
    checkProgramDataFile(settingsFile, checked, named);
    checkProgramDataFile(joinPath(state.ProgramFolder, dbfile::designData()), checked, named);
    int failure = 0;
    if (!readSettings(state, named, failure)) {
        if (named.named(settingsFile))
            return false;
        QString message = QStringLiteral("No records in initialization table!");
        // Held by another program, the file has its record still: the start ends for that alone.
        if (failure == err::FileInUse)
            message += QStringLiteral("\rThe settings record of %1 in %2 could not be read while another program or "
                                      "computer holds the file: the program starts without its settings. Start it "
                                      "again once the file is free.")
                           .arg(QFileInfo(settingsFile).fileName(),
                                QDir::toNativeSeparators(QFileInfo(settingsFile).absolutePath()));
        showMessage(message);
        return false;
    }
    const auto readDuctSizes = [&] {
        const QString dataSettings = state.dataFile(dbfile::settings());
        if (!isSameFile(dataSettings, settingsFile)) {
            tellKilledAttempts({dataSettings});
            checkProgramDataFile(dataSettings, checked, named);
        }
        try {
            readDuctSizeTables(state);
        } catch (const AppError &error) {
            if (error.number() == err::PathNotFound)
                throw;
            named.report(error, dataSettings);
        }
    };
    try {
        readDuctSizes();
    } catch (const AppError &error) {
        // The data folder cannot be reached: the run goes on with the program folder's files.
        fallBackToLocalDatabases(state, error);
        startupStep(readDuctSizes);
    }
    // Copies killed attempts were still writing go whether or not anything is converted, rebuilt
    // or restored now, beside every database a start finds.
    removeDeadPartCopies({settingsFile, joinPath(state.ProgramFolder, dbfile::designData()),
                          state.dataFile(dbfile::settings()), jobstore::jobDatabasePath(state.dataFolder())});
    tellKilledAttempts({jobstore::jobDatabasePath(state.dataFolder())});
    bringJobDatabaseToCurrentLayout(state.dataFolder(), checked);
    state.PrintTopMargin = ReportTopMargin;
    return true;
}

void releaseStartLeftovers()
{
    releaseKeptPages();
#ifdef __GLIBC__
    // Freed memory stays with the process until the allocator is asked to give it back: the
    // start's threads leave theirs in arenas of their own, which nothing trims by itself.
    malloc_trim(0);
#endif
}

} // namespace hk::app
