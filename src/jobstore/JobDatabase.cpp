/*
 * Joins the company's network path from the application state with the job database's file name.
 */
#include "jobstore/JobDatabase.h"

#include "platform/DatabaseFiles.h"
#include "platform/FilePaths.h"
#include "shared/AppState.h"

namespace hk::jobstore {

QString jobDatabasePath()
{
    return joinPath(appState().Company.NetworkPath, dbfile::jobs());
}

} // namespace hk::jobstore
