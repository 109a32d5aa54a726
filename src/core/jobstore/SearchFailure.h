#pragma once
// What the user reads when a search of the job database fails: the program's message and number,
// then what happened in words, with the file named and what to do.

#include "platform/files/AppError.h"

#include <QString>

namespace hk::jobstore {

// "Error performing search: 3045", then the failure's own explanation or, for a failure that has
// none, what its number means for the job database at `path`.
QString searchFailureText(const AppError &error, const QString &path);

} // namespace hk::jobstore
