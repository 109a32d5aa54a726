#pragma once
// The dated copy of a database file, beside it ("LPROJECTS-backup-2025-03-14.MDB"), which every
// replacement of the file's contents keeps of the file as it was (ContentsReplacement.h), and the
// compaction too. It is written under a name of its own ("...-backup-2025-03-14.MDB.incomplete-
// <machine>-<process>-1f2e3d4c"), its owner's alone, and given the data file's permission bits and
// its dated name only once it is whole and on the disk: a file under a dated name is always a
// whole copy, never more open than its file, and an older copy of that name is never replaced. A
// copy counts as the program's only when it made it (isProgramCopy), and one already there serves
// again while it holds the file, so attempts cut short again and again cost one copy.

#include <QDate>
#include <QString>
#include <QStringList>

namespace hk {

// Makes a file's bytes (or a folder's names) reach the disk; false when they cannot. For a file no
// connection holds open.
bool syncFileToDisk(const QString &path);

// A name beside a database for a file still being written, which the next attempt on this
// machine removes once this process has ended (AttemptLeftovers.h).
QString incompleteFileBeside(const QString &database);

// Removes the copies beside the file that attempts of this machine, since ended, were still
// writing ("...MDB.incomplete-<machine>-<process>-..."), those of this user; another machine's
// are left alone, and a link under such a name is removed itself, never followed.
void removeDeadPartCopies(const QString &file);
// The same beside each of the files, each folder listed once (the start's, beside the program data
// files and the job database).
void removeDeadPartCopies(const QStringList &files);

// The dated copy's name beside a database: "LPROJECTS-backup-2025-03-14.MDB", and for further
// copies of that day "LPROJECTS-backup-2025-03-14-2.MDB" and on.
QString datedCopyName(const QString &database, const QDate &date, int number = 1);
// Whether `name` is the name of one of the database's dated copies, of any day, in its folder.
bool isDatedCopyName(const QString &database, const QString &name);

class Database;

// The dated copy of a schema of `db` (the file `file`), under the first name of the day that
// nobody has taken; returns that name. The copy is written under a name of its own in the same
// folder and takes its dated name only once it is whole and on disk, so a dated copy is never
// empty or cut short, and the name is taken without replacing a file that has it. A read
// transaction of `db` open meanwhile makes the copy the file as that transaction sees it. Throws
// AppError (CannotOpen when no copy could be written).
// Copies a killed attempt of this machine was still writing ("...MDB.incomplete-<machine>-<process>-
// ...") are removed first (AttemptLeftovers.h).
QString makeDatedCopy(const Database &db, const QString &file, const QString &schema = QStringLiteral("main"));
// The same of a file SQLite cannot read: its bytes as `db` reads them through its own open file
// (Database::fileBytes), so a lock its connection holds stays held.
QString makeDatedByteCopy(const Database &db, const QString &file);

// A dated copy beside the file (of any day) that holds the file as `db`, its own connection, reads
// it now, byte for byte but for the header's counters: what an attempt cut short after its
// copy left. Only a copy the program made counts: a regular file of this user under a dated name,
// not a link, no other name of the same file (the file itself or any other), so a name planted
// beside the file never stands for its copy. Empty text when there is none. Under a read
// transaction the file cannot change while it is compared. `BytesOnly` runs no statement on `db`:
// for a file whose lock was taken by hand (Database::writeOverUnreadable), which a failing statement
// would make SQLite let go.
enum class CopyCompared { BytesOrRows, BytesOnly };
QString unchangedDatedCopy(const Database &db, const QString &file, CopyCompared compared = CopyCompared::BytesOrRows);

// A copy of `file` as the program makes one: a regular file of this user with no other name (its
// dated name was given to the file it wrote), so neither a link nor another name of the file.
bool isProgramCopy(const QString &copy, const QString &file);

enum class BytesCompared {
    Exactly,
    // A journal gives back whole 512-byte sectors: a file of another length comes back with zeros
    // to the next one, and still holds its copy.
    UpToSectorPadding,
};
// Whether the copy holds the bytes of the file `db` has open (but for the header's counters),
// read through that connection's own file and running no statement: for a file SQLite cannot read.
bool holdsTheBytes(const Database &db, const QString &copy, BytesCompared compared = BytesCompared::UpToSectorPadding);

// Whether the copy holds the file `db` has open: byte for byte but for the header's counters, or,
// for a file that reads whole, the same tables and rows.
bool holdsTheFile(const Database &db, const QString &copy);

struct DatedCopy {
    QString name;
    bool made = true; // false: a copy that was there already, which nothing but the user removes
};

// The dated copy of the file `db` has open: one already there that holds it unchanged, or a new
// one, so attempts cut short again and again cost one copy.
DatedCopy datedCopyOfUnchanged(const Database &db, const QString &file, const QString &schema = QStringLiteral("main"));

} // namespace hk
