#pragma once
// Looking after a database file where it lies: its compaction and its repair. Nothing here renames
// or removes a database file: other connections (this program's own, another machine's on a
// shared data folder) may hold it open, and a file replaced under them would take their later
// writes with it. Each operation first keeps a dated copy beside the file (DatedCopy.h), then
// changes the file in one SQLite transaction, so a failure or a crash at any point leaves it as it
// was: the repair through replaceContents (ContentsReplacement.h), the compaction through SQLite's
// VACUUM, which writes the file whole under SQLite's own locks. Nothing here opens a database
// file but through SQLite.

#include "platform/files/AppError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace hk {

class Database;

struct CompactResult {
    QString database; // the file compacted
    QString backup;   // the dated copy made first
    std::int64_t sizeBefore = 0;
    std::int64_t sizeAfter = 0;
};

// Checks the file, makes the dated copy (the file compared with the copies there, and copied,
// under one read lock), then compacts the file with SQLite's VACUUM, which rewrites it in one
// transaction after waiting for other connections' locks: a write of another program between the
// copy and the compaction is in the compacted file, and not in the copy. Throws AppError and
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
// replaces the damaged file's contents (replaceContents, ContentsReplacement.h: the file's write
// lock from before the recovery reads it to the last write, the dated copy, the write checked
// against a program that ignores the lock). Throws AppError (RepairRefused after a failed check; ReplacementFailed
// once the copy is made).
RepairReport repairDatabase(const QString &path, const QStringList &positionalTables, const RecoveryAmendment &amend = {});

} // namespace hk
