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

bool holdsDatabases(const QString &folder, bool writable)
{
    if (folder.isEmpty() || (writable && !QFileInfo(folder).isWritable()))
        return false;
    for (const QString &name : dbfile::all()) {
        const QString file = findFileNoCase(joinPath(folder, name));
        if (file.isEmpty() || (writable && !QFileInfo(file).isWritable()))
            return false;
    }
    return true;
}

} // namespace

bool holdsWritableDatabases(const QString &folder)
{
    return holdsDatabases(folder, true);
}

QString factoryFolder(const QString &executableFolder)
{
    if (holdsDatabases(executableFolder, false))
        return executableFolder;
    // Installed: the command in <prefix>/bin, its files in <prefix>/share/hestwick.
    const QString installed = QDir::cleanPath(joinPath(executableFolder, QStringLiteral("../share/hestwick")));
    return holdsDatabases(installed, false) ? installed : executableFolder;
}

QString resolveProgramFolder(const QString &executableFolder, const QString &perUserFolder)
{
    if (holdsWritableDatabases(executableFolder))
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
