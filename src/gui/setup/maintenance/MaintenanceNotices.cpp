/*
 * Builds the texts program maintenance shows from a result or from the AppError it got. Each
 * public function gathers sentences in a QStringList and joins them with a carriage return.
 * firstLines cuts each list inside a notice (problems, losses, reasons) to six entries and a
 * count. For a failure, refusedForItsState lets the error's own explanation stand alone. Otherwise
 * numberWithWords adds the number with its words, and leftAsItWas or RepairFirst add what became
 * of the file.
 */
#include "setup/maintenance/MaintenanceNotices.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobRepairLosses.h"

#include "platform/replacement/ContentsReplacement.h"
#include "platform/files/ErrorExplanation.h"

#include "platform/sqlite/SqlNames.h"
#include "shared/NumberText.h"

#include <QStringList>

namespace hk::setup {

namespace {

// Six entries are shown at most, and one more line counts the rest.
constexpr qsizetype LinesShown = 6;
const QChar Line = QLatin1Char('\r');

// What the integrity check found, without its heading lines ("*** in database main ***").
QStringList findings(const QStringList &problems)
{
    QStringList found = problems;
    // A line counts as a heading by its prefix alone; every other line of the check is kept.
    found.removeIf([](const QString &line) { return line.startsWith(QLatin1String("*** in database")); });
    return found;
}

// At most a few lines of a list, and how many more there were.
QStringList firstLines(const QStringList &lines)
{
    QStringList shown = lines.mid(0, LinesShown);
    // Ten entries give six shown and "... and 4 more."; exactly six add no count line.
    if (lines.size() > LinesShown)
        shown << QStringLiteral("... and %1 more.").arg(lines.size() - LinesShown);
    return shown;
}

QString upperFirst(QString text)
{
    // An empty text is returned as it is, with no first character to raise.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString lossLine(const TableRecovery &table)
{
    const QString what = upperFirst(jobstore::tableDescription(table.table));
    QStringList parts;
    // A table not read whole says how much came back: nothing, or a count of rows.
    if (!table.readWhole)
        parts << (table.rowsRecovered == 0 ? QStringLiteral("%1 could not be read: nothing of it was recovered.").arg(what)
                                           : QStringLiteral("%1: %2 rows were recovered; the rest could not be read.")
                                                 .arg(what)
                                                 .arg(table.rowsRecovered));
    // Rows left out for a repeated key are told apart, so one table can give two parts.
    if (table.rowsRefused > 0)
        parts << QStringLiteral("%1: %2 rows repeated a key another row has and were left out.")
                     .arg(what)
                     .arg(table.rowsRefused);
    // The parts are joined with the line separator, so firstLines counts a two-line entry as one.
    return parts.join(Line);
}

// The number with what happened in words; damage is said by the notice itself, with what was found.
QString numberWithWords(const AppError &error, const QString &database)
{
    // A file that is not a database shows only its number, and the notice itself adds the damage.
    // Any other error is first explained against the database.
    return error.number() == err::NotADatabase ? num::errorNumberText(error.number())
                                               : num::errorNumberText(explainedFailure(error, database));
}

// A job file refused for its state (damaged, of a later layout, without its job list or a part of
// its layout) is told in words that say how it was left and what to do.
bool refusedForItsState(const AppError &error)
{
    const int number = error.number();
    // The error needs both an explanation and one of these four numbers; the same number without
    // an explanation takes the general path.
    return !error.explanation().isEmpty()
           && (number == err::NotADatabase || number == err::OtherVersion || number == err::ObjectNotFound
               || number == err::FieldNotFound);
}

// A job file found damaged, by an operation or by a read before it, is said in one way.
const QString RepairFirst = QStringLiteral("It is damaged: click REPAIR PROJECT DATABASE first.");

QString leftAsItWas(const QString &database)
{
    return QStringLiteral("The database %1 was left as it was.").arg(database);
}

} // namespace

QString nextJobNumberRefusal(const jobstore::NextNumberResult &result, const QString &typed)
{
    using jobstore::NextNumberOutcome;
    // The closing line depends on whether a number is stored: with "1500" stored it reads "The
    // next new job keeps number 1500."
    const QString kept = result.stored.isEmpty()
                             ? QStringLiteral("The next job number was left as it was.")
                             : QStringLiteral("The next new job keeps number %1.").arg(result.stored);
    switch (result.outcome) {
    // A number kept or written gives an empty text, which tells the caller to show nothing.
    case NextNumberOutcome::Unchanged:
    case NextNumberOutcome::Written:
        return {};
    // The typed text is trimmed before it is quoted.
    case NextNumberOutcome::NotAWholeNumber:
        return QStringLiteral("\"%1\" is not a job number: the next job number must be a whole number.").arg(typed.trimmed())
               + Line + kept;
    case NextNumberOutcome::NotAboveJobs:
        // With no highest job to compare, the only bound is 1.
        if (!result.highestJob)
            return QStringLiteral("The next job number must be 1 or more.") + Line + kept;
        // For example, with highest 21004 and 20000 typed, the notice ends "The highest is 21004,
        // so 20000 would overwrite projects."
        return QStringLiteral("The next job number must be greater than every existing project number. The highest "
                              "is %1, so %2 would overwrite projects.")
                   .arg(*result.highestJob)
                   .arg(typed.trimmed())
               + Line + kept;
    case NextNumberOutcome::TooLarge:
        return QStringLiteral("The next job number can be at most %1.").arg(jobstore::LargestNextJobNumber) + Line + kept;
    }
    // Reached only for an outcome the switch does not name.
    return {};
}

QString compactedNotice(const CompactResult &result)
{
    // Sizes are rounded up to whole kilobytes: 1025 bytes show as 2 KB and 0 bytes as 0.
    return QStringList{QStringLiteral("Compacting process complete."),
                       QStringLiteral("Compacted: %1 (%2 KB, before %3 KB).")
                           .arg(result.database)
                           .arg((result.sizeAfter + 1023) / 1024)
                           .arg((result.sizeBefore + 1023) / 1024),
                       QStringLiteral("A copy from before is kept as %1.").arg(result.backup)}
        .join(Line);
}

QString compactFailedNotice(const QString &database, const AppError &error)
{
    // A refusal of the file's layout says itself whether and how the file was left.
    if (refusedForItsState(error))
        return QStringLiteral("Error compacting database: ") + num::errorNumberText(error);
    // Otherwise the number with its words comes first, then that the file was left as it was.
    QStringList lines{QStringLiteral("Error compacting database: ") + numberWithWords(error, database),
                      leftAsItWas(database)};
    if (error.number() == err::NotADatabase)
        lines << RepairFirst;
    return lines.join(Line);
}

QString deleteFailedNotice(const QString &database, std::int64_t jobNumber, const AppError &error)
{
    const QString lead = QStringLiteral("Error deleting project: ");
    const QString notDeleted = QStringLiteral("Job %1 was not deleted from %2.").arg(jobNumber).arg(database);
    // Only an unexplained NotADatabase gets the bare number and the repair advice; every other
    // error, an explained NotADatabase included, takes the job database's own explanation.
    if (error.number() == err::NotADatabase && error.explanation().isEmpty())
        return QStringList{lead + num::errorNumberText(error.number()), notDeleted, RepairFirst}.join(Line);
    return lead + num::errorNumberText(jobstore::explainedJobDatabaseFailure(error, database)) + Line + notDeleted;
}

QString repairedNotice(const RepairReport &report)
{
    QStringList lines{QStringLiteral("Repair process complete.")};
    // There are three outcomes: a sound file with nothing made again was left unchanged, a sound
    // file with parts made again lists them, and any other file reports what its check found.
    if (report.sound() && report.restored.isEmpty()) {
        lines << QStringLiteral("No damage was found in %1; it was not changed.").arg(report.database);
        return lines.join(Line);
    }
    if (report.sound()) {
        lines << QStringLiteral("%1 reads whole, but what this version needs of it was missing or held wrongly:").arg(report.database)
              << firstLines(report.restored) << QStringLiteral("The file as it was is kept as %1.").arg(report.backup);
        return lines.join(Line);
    }
    lines << QStringLiteral("Found in %1:").arg(report.database) << firstLines(findings(report.problems));
    QStringList losses;
    // Only tables that lost rows get a line; when none did, the notice says every row was
    // recovered.
    for (const TableRecovery &table : report.tables)
        if (table.lostRows())
            losses << lossLine(table);
    if (losses.isEmpty())
        lines << QStringLiteral("Every row was recovered.");
    else
        lines << QStringLiteral("Lost:") << firstLines(losses);
    if (!report.lost.isEmpty())
        lines << QStringLiteral("Not recovered:") << firstLines(report.lost);
    if (!report.restored.isEmpty())
        lines << QStringLiteral("Made again:") << firstLines(report.restored);
    if (!report.stillFound.isEmpty())
        lines << QStringLiteral("The repaired file still fails its check:") << firstLines(report.stillFound);
    // Every notice of a damaged file names the copy kept of it.
    lines << QStringLiteral("The damaged file is kept as %1.").arg(report.backup);
    return lines.join(Line);
}

QString repairFailedNotice(const QString &database, const AppError &error)
{
    // A refusal of the file's layout is shown alone, with nothing added.
    if (refusedForItsState(error))
        return QStringLiteral("Error repairing database: ") + num::errorNumberText(error);
    QStringList lines{QStringLiteral("Error repairing database: ") + numberWithWords(error, database)};
    // A repair that refused to go on adds what its check found and its reasons.
    if (const auto *refused = dynamic_cast<const RepairRefused *>(&error)) {
        if (!refused->report().problems.isEmpty())
            lines << QStringLiteral("Found in %1:").arg(database) << firstLines(findings(refused->report().problems));
        lines << QStringLiteral("The repair would not keep it whole:") << firstLines(refused->reasons());
    }
    // Said only when seen; otherwise the copy that holds the file as it was is named.
    lines << howTheFileWasLeft(error, database);
    return lines.join(Line);
}

QString restoreFailedNotice(const settings::DefaultsNotRestored &refused)
{
    // The reasons follow the heading, six at most.
    QStringList lines{QStringLiteral("The original program settings have not been restored:")};
    lines << firstLines(refused.reasons());
    // A restore cut short once its copy was made says which copy holds the defaults as they were.
    if (refused.backup().isEmpty())
        lines << QStringLiteral("Nothing was changed.");
    return lines.join(Line);
}

} // namespace hk::setup
