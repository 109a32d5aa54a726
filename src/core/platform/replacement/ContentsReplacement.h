#pragma once
// The one way a database file's contents are replaced: a rebuild from the factory copy, a repair,
// a conversion to this version's layout, a restore of the defaults and the mending of a job file's
// gaps all go through replaceContents. The compaction (DatabaseMaintenance.h) is the one other
// write of a file whole: SQLite's VACUUM, in one transaction of SQLite's own under its locks, after
// its dated copy.
// It owns, for every one of them:
// - the dated copy: the program's own (ProgramCopies: a regular file it made, not a link, not the
//   file itself), made of the file as it is read, or one already there holding the file unchanged;
// - the lock: held from the first read of the file to the last write, so no other program's write
//   comes between and is undone: SQLite's write lock for a file it reads (others read on), its
//   exclusive lock for one it cannot read, whose copy is made of its bytes under that lock, and on
//   which no statement runs (SQLite lets a lock taken by hand go when a statement fails). Once the
//   lock is held the file is looked at again: one another program wrote since it was found
//   unreadable (rebuilt it, say) starts the change again from the file as it is now;
// - the write: in one SQLite transaction under its rollback journal (a file SQLite cannot read:
//   under a journal of SQLite's own form holding its old bytes, Database::writeOverUnreadable), so
//   at every moment, failed or killed, the file holds its old bytes or the whole new contents, and
//   the next open of the file, by this program or any other, plays a killed write back;
// - the outcome: a failure says the file was left as it was only once that is seen, and otherwise
//   names the dated copy that holds it;
// - the note beside the file (KilledAttemptNote.h) of its copy and of when its write begins and
//   is done, from which the next start settles an attempt killed before it could say what it did.

#include "platform/files/AppError.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace hk {

class Database;
class PrivateFolder;

// A replacement that failed once its dated copy was made, and how it left the file.
class ReplacementFailed : public AppError {
public:
    ReplacementFailed(const AppError &cause, QString database, QString backup, bool unchanged);
    const QString &database() const { return m_database; }
    // The dated copy that holds the file as it was; empty when the file is seen unchanged.
    const QString &backup() const { return m_backup; }
    bool leftAsItWas() const { return m_unchanged; }

private:
    QString m_database;
    QString m_backup;
    bool m_unchanged;
};

// "The database X was left as it was." or, when that is not seen, that it may have been changed and
// which dated copy holds it as it was: for any failure of an operation on the file `path`.
QString howTheFileWasLeft(const std::exception &error, const QString &path);

struct ReplacedContents {
    QString database; // the file, as found
    QString backup;   // the dated copy of the file as it was
};

struct ContentsChange {
    // "rebuild", "repair", "conversion", "restore", ...: names its private folder and its note.
    QString kind;
    // What its private folder is for, as a message about a temporary folder names it.
    QString purpose;
    // The new contents, made under the lock from `old`, the file as it stands (or, for a file
    // SQLite cannot read, its dated copy, opened for its bytes alone: Database::openPages) in a file
    // of `folder`, and returned open. nullopt: nothing to write (no copy is kept).
    std::function<std::optional<Database>(const Database &old, const PrivateFolder &folder)> build;
    // Or the change written in the file's own write transaction, where it lies.
    std::function<void(Database &file)> edit;
    // How often a write by another program between the read and the write (one that ignores the
    // lock), or since the file was found unreadable, starts it again before it is refused as a
    // file in use (FileInUse).
    int attempts = 1;
};

// Replaces the contents of the file `path` as said above. Throws AppError before anything is copied
// (the file missing, held, read-only: it was not touched) or when `build` refuses, and
// ReplacementFailed once a dated copy was made.
std::optional<ReplacedContents> replaceContents(const QString &path, const ContentsChange &change);

} // namespace hk
