#include "platform/program/ProgramFolder.h"

#include "platform/files/AppError.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FilePaths.h"
#include "platform/files/NoteFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace hk {

namespace {

// Every database file is in the folder (any letter case); with a writability test, the folder and
// the files may also be written.
bool holdsDatabases(const QString &folder, WritableTest writable)
{
    if (folder.isEmpty() || (writable && !writable(folder)))
        return false;
    for (const QString &name : dbfile::all()) {
        const QString file = findFileNoCase(joinPath(folder, name));
        if (file.isEmpty() || (writable && !writable(file)))
            return false;
    }
    return true;
}

} // namespace

bool userMayWrite(const QString &path)
{
    return QFileInfo(path).isWritable();
}

bool holdsWritableDatabases(const QString &folder, WritableTest writable)
{
    return holdsDatabases(folder, writable ? writable : userMayWrite);
}

QString factoryFolder(const QString &executableFolder)
{
    if (holdsDatabases(executableFolder, nullptr))
        return executableFolder;
    // Installed: the command in <prefix>/bin, its files in <prefix>/share/hestwick.
    const QString installed = QDir::cleanPath(joinPath(executableFolder, QStringLiteral("../share/hestwick")));
    return holdsDatabases(installed, nullptr) ? installed : executableFolder;
}

QString resolveProgramFolder(const QString &executableFolder, const QString &perUserFolder,
                             WritableTest writable)
{
    if (holdsWritableDatabases(executableFolder, writable))
        return withTrailingSeparator(executableFolder);
    return fillPerUserFolder(factoryFolder(executableFolder), perUserFolder);
}

QString fillPerUserFolder(const QString &factoryFolder, const QString &perUserFolder)
{
    // Only missing files are copied: the user's own data is never overwritten by a factory copy.
    // Every one is found before any is copied, so a missing one leaves the folder as it was.
    struct Copy {
        QString factory, target, incomplete;
    };
    const auto shown = [](const QString &folder) { return QDir::toNativeSeparators(QDir::cleanPath(folder)); };
    QList<Copy> copies;
    for (const QString &name : dbfile::all()) {
        if (!findFileNoCase(joinPath(perUserFolder, name)).isEmpty())
            continue;
        const QString factory = findFileNoCase(joinPath(factoryFolder, name));
        if (factory.isEmpty())
            throw AppError(err::FileNotFound, QStringLiteral("The database %1 was not found in %2.")
                                                  .arg(name, shown(factoryFolder)));
        // A copy reads the file: a pipe under the name would hold the start for good.
        if (const FileKind kind = fileKindOf(factory); kind != FileKind::Regular) {
            const QString text = notAFileText(factory, kind);
            throw AppError(err::CannotOpen, text, text);
        }
        copies.append({factory, joinPath(perUserFolder, name), joinPath(perUserFolder, name + QStringLiteral(".incomplete"))});
    }
    if (copies.isEmpty())
        return withTrailingSeparator(perUserFolder);
    const bool folderMade = !QFileInfo(perUserFolder).isDir();
    if (!QDir().mkpath(perUserFolder))
        throw AppError(err::CannotOpen, QStringLiteral("The folder %1 cannot be made.").arg(shown(perUserFolder)));
    // Each copy is written under a name of its own, and all take their names only once all are
    // written: a failure leaves no database half copied and no folder half filled.
    QStringList named;
    const auto undo = [&](const QString &why) {
        for (const Copy &copy : copies)
            QFile::remove(copy.incomplete);
        for (const QString &target : named)
            QFile::remove(target);
        if (folderMade)
            QDir().rmdir(perUserFolder);
        return AppError(err::CannotOpen, why);
    };
    for (const Copy &copy : copies) {
        QFile::remove(copy.incomplete); // left by a start cut short
        if (!QFile::copy(copy.factory, copy.incomplete))
            throw undo(QStringLiteral("The database %1 cannot be copied into %2.")
                           .arg(QFileInfo(copy.target).fileName(), shown(perUserFolder)));
        // Installed files are often read-only; the user's copy must not be.
        QFile::setPermissions(copy.incomplete, QFile::permissions(copy.incomplete) | QFile::WriteOwner | QFile::ReadOwner);
    }
    for (const Copy &copy : copies) {
        if (!QFile::rename(copy.incomplete, copy.target))
            throw undo(QStringLiteral("The database %1 cannot be put into %2.")
                           .arg(QFileInfo(copy.target).fileName(), shown(perUserFolder)));
        named << copy.target;
    }
    return withTrailingSeparator(perUserFolder);
}

QString perUserFolderOfRun()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

FolderChoice chooseProgramFolder(const QString &executableFolder, WritableTest writable)
{
    if (!writable)
        writable = userMayWrite;
    if (!holdsDatabases(executableFolder, nullptr))
        return {FolderReason::Installed, {}};
    if (!writable(executableFolder))
        return {FolderReason::FolderReadOnly, QDir::cleanPath(executableFolder)};
    for (const QString &name : dbfile::all()) {
        const QString file = findFileNoCase(joinPath(executableFolder, name));
        // Anything but a file under the name is no read-only file: it is named where it is opened.
        if (fileKindOf(file) == FileKind::Regular && !writable(file))
            return {FolderReason::FileReadOnly, file};
    }
    return {FolderReason::Executable, {}};
}

namespace {
const QString NoteName = QStringLiteral("FOLDER.TXT");
const QStringList ReasonWords = {QStringLiteral("writable"), QStringLiteral("installed"),
                                 QStringLiteral("read-only folder"), QStringLiteral("read-only file")};
} // namespace

StandInNote readStandInNote(const QString &perUserFolder)
{
    const std::optional<QByteArray> note = readNote(joinPath(perUserFolder, NoteName));
    if (!note)
        return {};
    const QStringList lines = QString::fromUtf8(*note).split(QLatin1Char('\n'));
    const qsizetype reason = ReasonWords.indexOf(lines.value(1).trimmed());
    if (lines.value(0).isEmpty() || reason < 0)
        return {};
    return {lines.value(0), static_cast<FolderReason>(reason)};
}

void writeStandInNote(const QString &perUserFolder, const StandInNote &note)
{
    const QString path = joinPath(perUserFolder, NoteName);
    if (note.reason == FolderReason::Executable || note.executableFolder.isEmpty()) {
        QFile::remove(path);
        return;
    }
    writeNote(path, (note.executableFolder + QLatin1Char('\n') + ReasonWords.at(static_cast<int>(note.reason)) + QLatin1Char('\n')).toUtf8());
}

} // namespace hk
