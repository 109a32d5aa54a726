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
// The same of a file SQLite cannot read (its bytes copied as they are).
QString makeDatedFileCopy(const QString &file);

// A dated copy beside the file (of any day) that holds the file as `db`, its own connection, reads
// it now, byte for byte but for the header's counters: what an attempt cut short after its
// copy left. Empty text when there is none. Under a read transaction the file cannot change while
// it is compared.
QString unchangedDatedCopy(const Database &db, const QString &file);
// Whether the copy holds the bytes of the file `db` has open (but for the header's counters),
// read through that connection's own file and running no statement: for a file SQLite cannot read.
bool holdsTheBytes(const Database &db, const QString &copy);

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

// The dated copy of a file made before a write to it: under a read lock, with the file's change
// counter then, which the write checks under its write lock (checkUnchanged), so the copy is the
// file as the write found it. A copy made here is removed again unless kept; one that was there
// already holding the file unchanged (datedCopyOfUnchanged) serves instead and is never removed.
// Throws AppError as makeDatedCopy does.
class CopyBeforeWrite {
public:
    explicit CopyBeforeWrite(const QString &path);
    // The copy of the file `reader` holds under a read transaction of the caller's, which has read
    // the file already: the copy and the counter are the file as those reads found it.
    explicit CopyBeforeWrite(const Database &reader);
    ~CopyBeforeWrite();
    CopyBeforeWrite(const CopyBeforeWrite &) = delete;
    CopyBeforeWrite &operator=(const CopyBeforeWrite &) = delete;

    const QString &database() const { return m_database; } // the file, as found
    const QString &name() const { return m_copy; }
    // Throws FileInUse when the file was changed since the copy: the write must not go on.
    void checkUnchanged(const Database &db) const;
    // The write is done: the copy stays.
    const QString &keep();

private:
    void copyUnderReadLock(const Database &reader);

    QString m_database;
    QString m_copy;
    std::uint32_t m_counter = 0;
    bool m_made = false;
    bool m_kept = false;
};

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

// A damaged file's rows recovered into a new private file, checked and ready to be copied over
// the damaged one. Holds the file and a dated copy of the damaged one until it is applied or
// dropped (dropping it removes both: the database was not touched).
class RecoveredCopy {
public:
    RecoveredCopy();
    ~RecoveredCopy();
    RecoveredCopy(RecoveredCopy &&) noexcept;
    RecoveredCopy &operator=(RecoveredCopy &&) noexcept;

    const RepairReport &report() const { return m_report; }
    bool needed() const { return !m_report.sound(); }
    // The recovered file, for the file's own routine to name what it lacks (RepairReport::lost).
    const QString &recoveredFile() const { return m_recovered; }
    void nameLosses(QStringList lost) { m_report.lost = std::move(lost); }
    void nameRestored(QStringList restored) { m_report.restored = std::move(restored); }

private:
    friend RecoveredCopy recoverDatabase(const QString &, const QStringList &);
    friend RepairReport applyRecoveredCopy(RecoveredCopy &&);

    RepairReport m_report;
    std::unique_ptr<PrivateFolder> m_folder;
    QString m_recovered;
    QString m_backup;     // made by this repair: removed unless applied
    QString m_keptBackup; // there already, holding the file as it is: never removed
    std::uint32_t m_changeCounter = 0; // the damaged file's, when it was read
};

// Repairs a file in place: an integrity check first; a sound file is left untouched. A damaged
// one has every row that can still be read recovered into a new file, page by page with each page
// read once (PageRecovery.h), so the recovery ends whatever the damage. The new file is checked
// (its own integrity check, and the `positionalTables` present, whose rows mean what they mean by
// their place, with the same rows in the same order as before); a dated copy of the damaged file is
// made; then the recovered file is copied over it with SQLite's backup API under its write lock.
// The recovery holds a read lock on the file and the copy its write lock from start to end, so
// another program's save waits for them (or gives up, and is then not stored). A file that
// someone changed between the two is left alone (FileInUse). Throws AppError (RepairRefused after
// a failed check), and then the file is as it was.
RepairReport repairDatabase(const QString &path, const QStringList &positionalTables);
// The two halves of repairDatabase.
RecoveredCopy recoverDatabase(const QString &path, const QStringList &positionalTables);
RepairReport applyRecoveredCopy(RecoveredCopy &&copy);

} // namespace hk
