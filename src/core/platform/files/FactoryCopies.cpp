/*
 * Looks for a database's factory copy relative to the executable's folder, matching the file name
 * without regard to case.
 */
#include "platform/files/FactoryCopies.h"

#include "platform/files/FilePaths.h"

#include <QCoreApplication>
#include <QDir>

namespace hk {

QString factoryCopyOf(const QString &name, const QString &executableFolder)
{
    // ../share/hestwick is tried first and wins when both folders hold the file. cleanPath removes
    // the "..", so the result is a plain path.
    for (const char *beside : {"../share/hestwick", "../factory"}) {
        const QString folder = QDir::cleanPath(joinPath(executableFolder, QLatin1String(beside)));
        const QString file = findFileNoCase(joinPath(folder, name));
        if (!file.isEmpty())
            return file;
    }
    return {};
}

QString factoryCopyForRun(const QString &name)
{
    return factoryCopyOf(name, QCoreApplication::applicationDirPath());
}

} // namespace hk
