#pragma once
// The names beside a database file under which SQLite keeps what a write needs: the rollback
// journal ("LOADDATA.MDB-journal"), and a write-ahead log with its index ("-wal", "-shm"). SQLite
// looks at them as it opens the database, so anything but a file under one of them (a folder, a
// pipe, a link to nothing) keeps the database from being opened at all, whatever it holds: named,
// with what lies there and what to do, before the database is opened.

#include <QString>

namespace hk {

// The first of those names beside `database` under which anything but a file lies; empty when none.
QString notAFileBeside(const QString &database);

// Throws AppError(CannotOpen) when anything but a file lies under one of those names: "LOADDATA.MDB-
// journal in /home/ann/hestwick is a folder, not a database file: ... Move it out of the folder
// ...".
void refuseAnythingButAFileBeside(const QString &database);

} // namespace hk
