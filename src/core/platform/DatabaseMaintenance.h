#pragma once
// Looking after a database file where it lies. Nothing here renames or removes a database file:
// other connections (this program's own, another machine's on a shared data folder) may hold it
// open, and a file replaced under them would take their later writes with it. Each operation
// first writes a dated copy beside the file, then changes the file in one SQLite transaction, so
// a failure or a crash at any point leaves it as it was. The copy is written under a name of its
// own ("...-backup-2025-03-14.MDB.incomplete-1f2e3d4c") and given its dated name only once it is
// whole and on the disk: a file under a dated name is always a whole copy, and an older copy of
// that name is never replaced. Nothing here opens a database file but through SQLite.

#include "platform/AppError.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace hk {

class PrivateFolder;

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

// The file change counter of the database header, which every committed write moves on, read
// through the connection's own open file. Throws AppError.
std::uint32_t changeCounter(const Database &db);

struct CompactResult {
    QString database; // the file compacted
    QString backup;   // the dated copy made first
    std::int64_t sizeBefore = 0;
    std::int64_t sizeAfter = 0;
};

// Checks the file, makes the dated copy (the file compared with the copies there, and copied,
// under one read lock), then compacts the file with SQLite's VACUUM, which
// rewrites it in one transaction after waiting for other connections' locks. Throws AppError and
// leaves the file and its folder as they were: FileNotFound, FileInUse, NotADatabase (the check
// found damage: repair the file first), CannotOpen (no copy could be written), or the failure of
// the compaction itself.
CompactResult compactDatabase(const QString &path);

// How one table came through a repair.
struct TableRecovery {
    QString table;
    std::int64_t rowsRecovered = 0;
    bool readWhole = true;        // every row could be read
    std::int64_t rowsRefused = 0; // read, but not storable (a key that another row already has)
    bool lostRows() const { return !readWhole || rowsRefused > 0; }
};

struct RepairReport {
    QString database;
    QStringList problems;             // what the integrity check found; empty: sound, not touched
    QList<TableRecovery> tables;      // every table of the file, in its order
    QString backup;                   // the damaged file's dated copy, once it has been replaced
    bool replaced = false;
    QStringList stillFound;           // what the check finds in the replaced file (nothing, normally)
    QStringList lost;                 // what was lost, as the file's own routine names it (jobs, rooms)
    QStringList restored;             // what the file's own routine gave back that it lacked (a table, a job's rooms)
    bool sound() const { return problems.isEmpty(); }
};

// An object of a damaged file's list of tables, as its pages give it (PageRecovery.h).
struct SchemaObject {
    QString type, name, sql;
    std::int64_t rootPage = 0;
};
class PageReader;
// The tables and indexes the pages of the file's list of them still give; `whole`, when given,
// says whether the list read whole.
QList<SchemaObject> readableSchema(PageReader &pages, bool *whole = nullptr);
// Copies every row a table's pages still give into the table of that name of `fresh`, rowids
// kept. A row the new table refuses (its key taken by another) is counted; any other refusal
// throws.
TableRecovery recoverTable(PageReader &pages, Database &fresh, const QString &table, std::int64_t rootPage);

// A repair refused: the recovered copy did not pass its check (its own integrity check, or a
// table read by position without the same rows in the same order). The file is as it was.
class RepairRefused : public AppError {
public:
    RepairRefused(RepairReport report, QStringList reasons);
    const RepairReport &report() const { return m_report; }
    const QStringList &reasons() const { return m_reasons; }

private:
    RepairReport m_report;
    QStringList m_reasons;
};

// What the file's own routine does to the recovered file (`recovered`, in the repair's private
// folder) before it replaces the damaged one: what it gives back in it, and what it names in the
// report as lost or restored (RepairReport::lost, ::restored). The damaged file's dated copy stays
// the one copy.
using RecoveryAmendment = std::function<void(const QString &recovered, RepairReport &report)>;

// Repairs a file in place: an integrity check first; a sound file is left untouched. A damaged
// one has every row that can still be read recovered into a new file, page by page with each page
// read once (PageRecovery.h), so the recovery ends whatever the damage. The new file is checked
// (its own integrity check, and the `positionalTables` present, whose rows mean what they mean by
// their place, with the same rows in the same order as before), amended (`amend`), and then
// replaces the damaged file's contents (replaceContents, ContentsReplacement.h: the dated copy,
// the read lock from the recovery to the copy, the write under the write lock only while the file
// is still the one read). Throws AppError (RepairRefused after a failed check; ReplacementFailed
// once the copy is made).
RepairReport repairDatabase(const QString &path, const QStringList &positionalTables, const RecoveryAmendment &amend = {});

} // namespace hk
