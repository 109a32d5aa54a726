#pragma once
// What a power cut leaves of the files a run wrote, as SQLite's own crash tests take it: every write
// not yet synced is lost, or, as a disk that writes out of order leaves it, one file's writes reach
// the disk all the same while every other file's are lost. Each file the run opens is followed from the moment it is first seen (its
// bytes then count as on the disk; a file not there yet as none): a sync makes its bytes as they
// are its bytes on the disk, and the cut puts every file written since back to them. A file
// created and never synced is gone (its name was never on the disk either). A deletion counts at
// once. What the program writes past SQLite's file layer (its own copies and notes) is taken as
// on the disk as it is written.

#include <QString>

namespace hk::test::powercut {

// Follows no file any more: the files as they lie now are as on the disk.
void start();
// Before SQLite opens the file.
void opened(const QString &file);
// Before a write or truncate of the file.
void written(const QString &file);
// After a sync of the file.
void synced(const QString &file);
// After a deletion of the file.
void deleted(const QString &file);
// The power goes: every file written since its last sync is put back to what the disk held, but
// for `writtenThrough` when one is named, which keeps what was written to it.
void cut(const QString &writtenThrough = {});

} // namespace hk::test::powercut
