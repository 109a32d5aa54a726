/*
 * Turns an error number and the file it concerns into the lines a user reads after the number.
 * failureExplanation does the work: it first sends a file that an operation writes on its own
 * behalf to the folder or database it stands for, then picks the text by number, naming the file
 * by shownName and folderOf and ending with a step from repairStep or missingPartStep. Several
 * numbers give empty text unless a disk-full cause or an `item` is supplied. explainedFailure
 * attaches that text to an AppError that has none, and refuseAnythingButAFile throws an already
 * explained CannotOpen before anything but a regular file under a database's name is opened.
 */
#include "platform/files/ErrorExplanation.h"

#include "platform/files/AttemptNames.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/FactoryCopies.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace hk {

namespace {

QString folderOf(const QString &path)
{
    // absolutePath makes a relative path name a full folder, and the separators are turned into
    // the platform's own for display.
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

bool named(const QString &path, const QString &name)
{
    // Only the file name is compared, and without regard to case: "/data/linifile.Mdb" counts as
    // LINIFILE.MDB whatever its folder.
    return QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0;
}

// What the user does about a database that lacks a part or is damaged, by which file it is.
QString repairStep(const QString &path)
{
    // Only the job database has a repair of its own; every other name, including a file that is
    // none of the three databases, is sent to the program-data repair.
    if (named(path, dbfile::jobs()))
        return QStringLiteral("Setup, Program Maintenance: Repair Project Database");
    return QStringLiteral("Setup, Program Maintenance: Repair Program Data Database");
}

// A database as the user sees it in a folder, however the program spelled the name it looked for.
QString shownName(const QString &path)
{
    // One of the three databases is shown in its canonical spelling ("lprojects.mdb" becomes
    // LPROJECTS.MDB); any other file keeps its own name.
    for (const QString &name : dbfile::all())
        if (named(path, name))
            return name;
    return QFileInfo(path).fileName();
}

// What the user does about a database that lacks a table or column: the job database gets the part
// back from its repair; a settings or design-data file is rebuilt from its factory copy, when the
// program has one to rebuild it from.
QString missingPartStep(const QString &path)
{
    // The job database is never rebuilt from a factory copy; it gets only the repair step.
    if (named(path, dbfile::jobs()))
        return QStringLiteral("Repair it (%1): the missing part is made again, after a dated copy of the file.")
            .arg(repairStep(path));
    const QString file = shownName(path);
    // The lookup uses the canonical name. An empty result means there is nothing to rebuild from,
    // so the user is told to replace the file instead.
    if (factoryCopyForRun(file).isEmpty())
        return noFactoryCopyText(file);
    return QStringLiteral("Rebuild the file from its factory copy (%1); your rows are carried over.").arg(repairStep(path));
}

QString missingFileText(const QString &path)
{
    const QString file = shownName(path);
    // Every case opens with the folder and the file it lacks; only the step that follows differs.
    const QString lead = QStringLiteral("The folder %1 has no %2.").arg(folderOf(path), file);
    if (named(path, dbfile::jobs()))
        return lead + QStringLiteral("\rChoose the folder that holds your job database in Basic Setup (Network Path); "
                                     "for a folder without one, Basic Setup offers to create a new one there.");
    // The settings database is expected in the data folder beside the job database, so the user
    // may either move the folder choice or copy the file in.
    if (named(path, dbfile::settings()))
        return lead + QStringLiteral("\rThe data folder chosen in Basic Setup (Network Path) keeps the settings database "
                                     "beside the job database: choose the folder that holds both, or copy %1 from "
                                     "your program folder into it.")
                          .arg(file);
    // The design-data database and any other file get the generic step.
    return lead + QStringLiteral("\rPut the file back there (from a backup), or choose the folder that holds it.");
}

// The database a copy still being written stands for ("LPROJECTS-backup-2026-03-14.MDB.incomplete-
// vm-4711-1f2e3d4c" for LPROJECTS.MDB in the same folder); empty for any other file.
QString databaseOfPartCopy(const QString &path)
{
    // Group 1 is the name before "-backup-", followed by a date and an optional "-n" counter;
    // group 2 is the optional extension; anything may follow ".incomplete-". For
    // "NAME-backup-YYYY-MM-DD-2.MDB.incomplete-mark", group 1 is NAME and group 2 is .MDB.
    static const QRegularExpression copy(QStringLiteral("^(.+)-backup-\\d{4}-\\d{2}-\\d{2}(?:-\\d+)?(\\.[^.]+)?\\.incomplete-.+$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QFileInfo info(path);
    const QRegularExpressionMatch match = copy.match(info.fileName());
    if (!match.hasMatch())
        return {};
    // The database path is rebuilt in the copy's own folder. Without an extension group, the name
    // alone is used.
    return info.dir().filePath(match.captured(1) + match.captured(2));
}

// The temporary folder of an attempt's private folder a file lies in; empty for any other file.
QString temporaryFolderOf(const QString &path)
{
    // The folder that directly holds the file; only that level is checked, not folders further up.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    // The cheap prefix test runs before the full pattern from AttemptNames.
    if (!folder.fileName().startsWith(QLatin1String("hestwick-")) || !isPrivateFolderName(folder.fileName()))
        return {};
    // Returns the folder that holds the private folder, which is the temporary folder the user can
    // act on, not the private folder itself.
    return folder.absolutePath();
}

QString temporaryFolderExplanation(int number, const QString &temporary, FailureCause cause)
{
    const QString shown = QDir::toNativeSeparators(temporary);
    // Only a disk-full database write gets words here. Other database failures return empty text,
    // so the number is shown without words.
    if (number == err::DatabaseFailure && cause == FailureCause::DiskFull)
        return QStringLiteral("The disk that holds the temporary folder %1 is full: the work the program does there "
                              "could not be written.\rFree space on that disk (or name another folder by TMPDIR), "
                              "then try again. Your files have not been changed.")
            .arg(shown);
    if (number == err::DatabaseFailure)
        return {};
    // Every other number found in the temporary folder gets this one generic text.
    return QStringLiteral("The temporary folder %1 could not be used for the program's work.\rMake room there, or "
                          "let the program write in it (or name another folder by TMPDIR), then try again. Your files "
                          "have not been changed.")
        .arg(shown);
}

// What lies there, in words: "a named pipe (FIFO)".
QString kindText(FileKind kind)
{
    // DanglingLink, Missing and Regular give "no file"; notAFileWhat treats the dangling link
    // before this text is ever used for it.
    switch (kind) {
    case FileKind::Folder:
        return QStringLiteral("a folder");
    case FileKind::Pipe:
        return QStringLiteral("a named pipe (FIFO)");
    case FileKind::Device:
        return QStringLiteral("a device");
    case FileKind::Socket:
        return QStringLiteral("a socket");
    case FileKind::DanglingLink:
    case FileKind::Missing:
    case FileKind::Regular:
        break;
    }
    return QStringLiteral("no file");
}

} // namespace

QString notAFileWhat(const QString &path, FileKind kind)
{
    // Empty for anything but a link, and that decides which of the three wordings is used.
    const QString target = QDir::toNativeSeparators(linkTarget(path));
    if (target.isEmpty())
        return QStringLiteral("is %1, not a database file").arg(kindText(kind));
    if (kind == FileKind::DanglingLink)
        return QStringLiteral("is a link to %1, where there is no file").arg(target);
    // For example: "is a link to /tmp/p, a named pipe (FIFO), not a database file".
    return QStringLiteral("is a link to %1, %2, not a database file").arg(target, kindText(kind));
}

QString notAFileText(const QString &path, FileKind kind)
{
    // Only the job database's folder is chosen by the user in Basic Setup, so only its step offers
    // another folder.
    const QString step = named(path, dbfile::jobs())
                             ? QStringLiteral("Put the job database itself there in its place (from a backup), or "
                                              "choose the folder that holds it in Basic Setup (Network Path), then try "
                                              "again.")
                             : QStringLiteral("Put the database file itself there in its place (from a backup), then "
                                              "try again.");
    // The message leads with the canonical file name and its folder; notAFileWhat supplies the
    // middle.
    return QStringLiteral("%1 in %2 %3: the program has not opened it.\r%4")
        .arg(shownName(path), folderOf(path), notAFileWhat(path, kind), step);
}

void refuseAnythingButAFile(const QString &path)
{
    // fileKindOf uses stat and never opens the path, so a pipe cannot block here. A link to a
    // regular file counts as Regular.
    const FileKind kind = fileKindOf(path);
    // A missing file is not refused here; the caller deals with a missing file.
    if (kind == FileKind::Regular || kind == FileKind::Missing)
        return;
    const QString text = notAFileText(path, kind);
    // The short message keeps the path as it was given; the explanation names the file in its
    // shown spelling.
    throw AppError(err::CannotOpen, QStringLiteral("'%1' is not a file.").arg(path), text);
}

QString noFactoryCopyText(const QString &name)
{
    return QStringLiteral("No factory copy of %1 was found beside the program to rebuild it from: replace it with a "
                          "sound copy (from a backup or a new installation).")
        .arg(name);
}

QString damagedFileText(const QString &path)
{
    const QFileInfo file(path);
    // Unlike the other texts, the file name is kept as it was spelled in the path.
    return QStringLiteral("The database %1 in %2 is damaged.")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

QString failureExplanation(int number, const QString &path, FailureCause cause, const QString &item)
{
    // Without a path there is nothing to name, so there are no words.
    if (path.isEmpty())
        return {};
    // A file an operation writes on its way is no file of the user's: a copy still being written
    // beside a database stands for the database, one in an attempt's private folder for the
    // temporary folder.
    if (const QString temporary = temporaryFolderOf(path); !temporary.isEmpty())
        return temporaryFolderExplanation(number, temporary, cause);
    // The temporary-folder check comes first, so a part copy inside a private folder is explained
    // as that temporary folder. Otherwise it is explained as the database itself, with the same
    // number, cause and item.
    if (const QString database = databaseOfPartCopy(path); !database.isEmpty())
        return failureExplanation(number, database, cause, item);
    const QString file = shownName(path);
    const QString folder = folderOf(path);
    // Any number not listed gives empty text.
    switch (number) {
    case err::FileInUse:
        return QStringLiteral("%1 in %2 is in use by another program or another computer.\r"
                              "Try again in a moment, once it is done there.")
            .arg(file, folder);
    case err::DatabaseFailure:
        if (cause != FailureCause::DiskFull)
            return {};
        return QStringLiteral("The disk that holds %1 (%2) is full: nothing more could be written to it.\r"
                              "Free space on that disk (move or delete files you no longer need), then try again.")
            .arg(file, folder);
    case err::ReadOnly:
        return QStringLiteral("%1 in %2 cannot be written: the file or its folder is read-only for you.\r"
                              "Make both writable (or ask whoever looks after the folder), then try again.")
            .arg(file, folder);
    case err::CannotOpen:
        return QStringLiteral("%1 in %2 cannot be opened or written: you may not have the right to use that "
                              "folder.\rCheck that you may read and write the folder and the file, then try again.")
            .arg(file, folder);
    case err::FileNotFound:
        return missingFileText(path);
    case err::PathNotFound:
        return QStringLiteral("The folder %1 cannot be reached.\rCheck that the network drive or share is connected, "
                              "or choose another data folder in Basic Setup.")
            .arg(folder);
    case err::NoCurrentRecord:
        // The text needs the job's name in `item`. The repair promises the job's 30 rooms back,
        // empty.
        if (item.isEmpty())
            return {};
        return QStringLiteral("%1 has no rooms stored in %2 in %3: the file lost them or was changed by another "
                              "program.\rRepair the file (%4): the job is given its 30 rooms again, empty, with the "
                              "job's own design conditions, for its rooms to be entered again.")
            .arg(item, file, folder, repairStep(path));
    case err::FieldNotFound:
        if (item.isEmpty())
            return {};
        // For "T.C", section 0 is the table T and section 1 is everything after the first dot, the
        // column C. An item without a dot is treated as the column alone, and the table is not
        // named.
        return (item.contains(QLatin1Char('.'))
                    ? QStringLiteral("The table %1 of %2 in %3 lacks its column %4.")
                          .arg(item.section(QLatin1Char('.'), 0, 0), file, folder, item.section(QLatin1Char('.'), 1))
                    : QStringLiteral("A table of %1 in %2 lacks its column %3.").arg(file, folder, item))
               + QLatin1Char('\r') + missingPartStep(path);
    // Both missing-object numbers get the same text and the same step.
    case err::ObjectNotFound:
    case err::TableNotFound:
        if (item.isEmpty())
            return {};
        return QStringLiteral("%1 in %2 lacks its table %3.").arg(file, folder, item) + QLatin1Char('\r')
               + missingPartStep(path);
    case err::NotADatabase:
        // A damaged job database is told it has not been changed. Other databases are told that
        // nothing is written into them until they are repaired.
        if (named(path, dbfile::jobs()))
            return damagedFileText(path)
                   + QStringLiteral("\rIt has not been changed. Repair it (Setup, Program Maintenance: Repair "
                                    "Project Database) or replace it with a sound copy.");
        return damagedFileText(path) + QStringLiteral("\rNothing is written into it until it is repaired (%1) or replaced by a sound copy.")
                                           .arg(repairStep(path));
    case err::PathFileAccess:
        return QStringLiteral("%1 cannot be written in %2: the folder is missing or read-only for you, or its disk is full.\r"
                              "Choose a folder you may write to.")
            .arg(file, folder);
    default:
        return {};
    }
}

AppError explainedFailure(const AppError &error, const QString &path, const QString &item)
{
    // An existing explanation is kept, so the more specific words attached earlier are never
    // replaced.
    if (!error.explanation().isEmpty())
        return error;
    // The cause is always Unspecified here, so a 3049 gets no words through this path. The
    // disk-full text comes only from a direct failureExplanation call.
    const QString explanation = failureExplanation(error.number(), path, FailureCause::Unspecified, item);
    if (explanation.isEmpty())
        return error;
    // what() was made by toStdString, which encodes UTF-8, so decoding it as UTF-8 gives back the
    // original message.
    return AppError(error.number(), QString::fromUtf8(error.what()), explanation);
}

} // namespace hk
