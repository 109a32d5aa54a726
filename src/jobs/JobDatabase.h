#pragma once
// Where the job database of the data folder is.

#include <QString>

namespace hk {

// The job database in the data folder, found without regard to the file name's case.
QString jobDatabasePath();

} // namespace hk
