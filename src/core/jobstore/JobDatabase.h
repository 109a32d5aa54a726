#pragma once
// Where the job database of the data folder is.

#include <QString>

namespace hk::jobstore {

// The job database in `dataFolder` (the company's NetworkPath); opening it finds the file without
// regard to case.
QString jobDatabasePath(const QString &dataFolder);

} // namespace hk::jobstore
