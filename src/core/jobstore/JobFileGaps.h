#pragma once
// What a job database of this version's layout can lack and still open: a table or column the
// layout has (a file cut short, or edited by another program: JobChanges dropped, a column of
// Rooms gone), and a job's rows of the room table (a record whose rooms were deleted elsewhere).
// The start names a missing part and offers it back; the repair gives back both, after the dated
// copy every change of maintenance makes. Neither is a damaged file: the integrity check passes.

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/replacement/FactoryRebuild.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace hk::jobstore {

// The tables and columns of this version's job layout (the factory file's) that an open job
// database lacks; nothing for a file of another layout, whose conversion or refusal says what it
// is. Throws AppError when its layout cannot be read.
MissingParts missingJobParts(const Database &db);
// The same of the file, opened read-only.
MissingParts missingJobParts(const QString &path);

// What the header of an open job database says of its tables: SQLite's schema cookie and the
// layout number, which rows written leave as they are (CheckedFiles.h). Throws AppError.
QByteArray jobTablesStamp(const Database &db);

// "The job database /data/LPROJECTS.MDB lacks the table JobChanges, which this version needs."
QString missingJobPartsText(const QString &path, const MissingParts &missing);
// The start's question: the parts named, what their return does, and what No leaves.
QString missingJobPartsQuestion(const QString &path, const MissingParts &missing);

// What a restoration gives back: the parts of the layout alone (the start's offer, which changes
// nothing stored), or a job's rooms as well (the repair).
enum class JobFileGap { Parts, PartsAndRooms };

// In an open job database of this version's layout, inside the caller's transaction: every
// missing table made again as the layout has it (the next job number's above every stored job),
// every missing column added (a table whose missing column cannot simply be added is made again
// with the rows it can keep), and, with the rooms, every job whose record has no row of the room
// table given its 30 rooms, empty, with the job's own design conditions, as a new job has them.
// Returns a line for each thing done, for the user; none when nothing was missing.
QStringList restoreJobFileGaps(Database &db, JobFileGap gaps = JobFileGap::PartsAndRooms);

struct RestoredJobFile {
    QString backup;       // the dated copy of the file as it was; empty when nothing was done
    QStringList restored; // restoreJobFileGaps' lines
};

// The same on the file where it lies: a dated copy first, then one transaction under the file's
// write lock, unless the file changed since the copy (FileInUse). A file that lacks nothing is
// not touched and no copy is made. Throws AppError; the file is then as it was.
RestoredJobFile restoreJobFile(const QString &path, JobFileGap gaps = JobFileGap::PartsAndRooms);

// The refusal of a compaction of a file that lacks a part; none for one that lacks nothing.
std::optional<AppError> compactionRefusedForGaps(const QString &path);

} // namespace hk::jobstore
