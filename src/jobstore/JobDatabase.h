#pragma once
// Where the job database of the data folder is.

#include <QString>

namespace hk::jobstore {

// The job database in the data folder; opening it finds the file without regard to case.
QString jobDatabasePath();

} // namespace hk::jobstore