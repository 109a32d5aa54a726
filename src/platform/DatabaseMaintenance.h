#pragma once
// Compacting and repairing a closed database file. Both write a fresh copy first and only then
// put it in place, so a failure part-way leaves the original as it was.

#include <QString>

namespace hk {

// Writes a compacted copy of source to destination, which must not exist (DatabaseExists).
// The source stays unchanged; it must exist (FileNotFound) and nobody may hold it (FileInUse).
void compactDatabase(const QString &source, const QString &destination);

// Compacts a file where it lies: the compacted copy replaces it in one rename.
void compactInPlace(const QString &path);

// Rebuilds the file from everything that can still be read from it (every table with its rows
// in their order, and the indexes), then replaces it in one rename. A healthy file keeps every
// row. Throws NotADatabase when nothing of it can be read.
void repairDatabase(const QString &path);

} // namespace hk
