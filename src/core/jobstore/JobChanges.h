#pragma once
// Every job's change number, in the table JobChanges of the job database (layout 2): one row a
// job number, raised by every save of the job and by its deletion. A save compares it, inside its
// own transaction and so under the file's write lock, with the number the job had when this
// program read or last saved it: a job changed or deleted on another machine meanwhile is never
// written over without a word. The rows outlive the jobs they count, so a number handed out again
// after a deletion goes on counting where it was and a save never takes the new job of that
// number for the one it read. They are kept beside Projects, not in it, for that reason, and so
// that the job record stays the user's fields alone for every routine that reads it whole.

#include "jobstore/JobDatabaseLayout.h"
#include "platform/sqlite/Database.h"
#include "shared/Notice.h"
#include "shared/StoredVersion.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace hk::jobstore {

inline constexpr const char *JobChangesTable = "JobChanges";

// Makes the empty table in a schema of `db` (a job without a row is at change 0).
void addJobChangesTable(Database &db, const QString &schema = QStringLiteral("main"));

// The job's record (the one at `rowid` when given, else the first of that number in stored order)
// and change number as one read of the file sees them; nullopt when no such record has the
// number. Throws AppError.
std::optional<StoredVersion> readStoredVersion(const Database &db, std::int64_t jobNumber,
                                               std::optional<std::int64_t> rowid = std::nullopt);

// The job's stored change number; 0 when it has none. Throws AppError.
std::int64_t storedChange(const Database &db, std::int64_t jobNumber);
// Stores the job's change number. Throws AppError.
void storeChange(Database &db, std::int64_t jobNumber, std::int64_t change);
// The change number after `change`: one more, and after the largest a whole number can be, the
// smallest, so the step is defined and still differs from every number a reader may hold.
std::int64_t nextChange(std::int64_t change);
// Raises the job's change number to the next (nextChange), as every write of the job or its
// deletion does. Throws AppError.
void moveChangeOn(Database &db, std::int64_t jobNumber);

// A job's change number is one whole number in one row: a table that lacks its key or its column
// Change, lists a job more than once or holds anything else for a change number is damaged, and
// the reads above and storedChange name it (AppError DatabaseFailure, explained, with the repair)
// rather than end on a bare number or take a job nobody changed for one changed elsewhere.

// What is wrong with the table in an open job database, as lines for the user; none when it is
// sound, or missing or without its column Change (named as missing parts, JobFileGaps.h). Throws
// AppError.
QStringList changeTableFaults(const Database &db);
// Makes a damaged table again, inside the caller's transaction, with its key and one whole change
// number a job (a job that had none, or more than one, goes on from the highest it had). Returns
// the line the user is told; empty when the table was sound. Throws AppError.
QString mendChangeTable(Database &db);

// Brings a file of layout 1 to layout 2 where it lies, through replaceContents
// (ContentsReplacement.h): under the file's write lock from its first read to its last write, its
// dated copy (DatedCopy.h), then the table and the layout number in one transaction, so a kill at
// any moment leaves layout 1 whole or layout 2 complete. nullopt for a file of any other
// layout, which convertToCurrentLayout handles. Throws AppError (FileInUse when another program
// holds the file beyond the busy timeout, or wrote to it between the copy and the conversion: the
// caller may try again); the file is then as it was, and no copy is left.
std::optional<LayoutConversion> convertFromLayoutOne(const QString &path);

// What the user is told of a conversion from layout 1.
Notice layoutOneConversionNotice(const LayoutConversion &conversion);

} // namespace hk::jobstore
