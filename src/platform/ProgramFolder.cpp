#include "platform/ProgramFolder.h"

#include "platform/AppError.h"
#include "platform/DatabaseFiles.h"
#include "platform/FilePaths.h"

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
    if (!QDir().mkpath(perUserFolder))
        throw AppError(err::CannotOpen, QStringLiteral("Cannot make the folder '%1'.").arg(perUserFolder));
    // Only missing files are copied: the user's own data is never overwritten by a factory copy.
    for (const QString &name : dbfile::all()) {
        if (!findFileNoCase(joinPath(perUserFolder, name)).isEmpty())
            continue;
        const QString factory = findFileNoCase(joinPath(factoryFolder, name));
        const QString target = joinPath(perUserFolder, name);
        if (factory.isEmpty() || !QFile::copy(factory, target))
            throw AppError(err::CannotOpen, QStringLiteral("Cannot copy the factory database '%1'.").arg(name));
        // Installed files are often read-only; the user's copy must not be.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return withTrailingSeparator(perUserFolder);
}

QString resolveProgramFolder()
{
    return resolveProgramFolder(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace hk
