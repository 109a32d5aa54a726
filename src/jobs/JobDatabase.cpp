/*
 * Gives the job database's path under the company network path, using the file found there in any
 * letter case, else the joined path itself.
 */
#include "jobs/JobDatabase.h"

#include "platform/FilePaths.h"
#include "shared/AppState.h"

namespace hk {

QString jobDatabasePath()
{
    const QString path = joinPath(appState().Company.NetworkPath, QStringLiteral("LPROJECTS.MDB"));
    const QString found = findFileNoCase(path);
    return found.isEmpty() ? path : found;
}

} // namespace hk
