#include "jobstore/JobDatabase.h"

#include "platform/DatabaseFiles.h"
#include "platform/FilePaths.h"

namespace hk::jobstore {

QString jobDatabasePath(const QString &dataFolder)
{
    return joinPath(dataFolder, dbfile::jobs());
}

} // namespace hk::jobstore
