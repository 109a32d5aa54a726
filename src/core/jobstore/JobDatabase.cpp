/*
 * Builds the job database's path by joining the data folder with the jobs file name.
 */
#include "jobstore/JobDatabase.h"

#include "platform/files/DatabaseFiles.h"
#include "platform/files/FilePaths.h"

namespace hk::jobstore {

QString jobDatabasePath(const QString &dataFolder)
{
    return joinPath(dataFolder, dbfile::jobs());
}

} // namespace hk::jobstore
