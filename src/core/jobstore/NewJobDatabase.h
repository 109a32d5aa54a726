#pragma once
// A new job database for a data folder that has none: the layout of a job database the program
// already has (the factory copy, or the program folder's own), without its jobs.

#include <QString>

namespace hk::jobstore {

// Makes `target` with the tables, indexes and layout version of `layoutOf` and no job, the next
// job number 1. Written under a name of its own and given its name only when whole, never over a
// file that has it. Throws AppError (DatabaseExists when the target is there).
void createEmptyJobDatabase(const QString &target, const QString &layoutOf);

} // namespace hk::jobstore
