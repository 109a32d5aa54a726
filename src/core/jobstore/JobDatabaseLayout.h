#pragma once
// The layout of the job database, which the file carries as its version (SQLite's user_version):
// 0 is the earliest layout, a room table a job ("25L" for job 25); 1 keeps every job's rooms in
// the one room table `Rooms` (RoomTableSchema.h); 2 keeps beside them every job's change number
// (JobChanges.h). A file of an earlier layout is converted the first time the program opens it;
// a file of a later layout than this program knows, and one without the job list (`Projects`: a
// file of no bytes, or some other database), are never written but by their replacement with the
// user's word.

#include "platform/files/AppError.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/sqlite/Database.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "shared/Notice.h"

#include <QString>
#include <cstdint>

namespace hk::jobstore {

inline constexpr int CurrentJobLayout = 2;

enum class JobLayout {
    Earlier, // a room table a job (0), or no change numbers (1)
    Current,
    Newer, // written by a later program: read and written by none of this one's routines
    Empty, // no job list, whatever else it holds: no job database at all
};

// The layout of an open job database. Throws AppError.
JobLayout layoutOf(const Database &db);

struct LayoutConversion {
    enum class Outcome {
        AlreadyCurrent, // nothing was done
        Converted,      // the file has the current layout, and its earlier self is in `backup`
        Damaged,        // a room table could not be read: the file is as it was
        Newer,          // the file is of a later layout: the file is as it was
        Empty,          // the file has no job list: the file is as it was
        ReadDifferently, // a job's rooms did not read back the same from the room table: the file is as it was
    };
    Outcome outcome = Outcome::AlreadyCurrent;
    QString database;         // the file
    QString backup;           // the dated copy made before the conversion
    std::int64_t jobs = 0;    // room tables converted
    QStringList jobsWithoutRooms; // the converted file's jobs that have no room
    QString damagedJob;       // the job whose room table could not be read, or read back differently
    int fileLayout = 0;       // the layout the file was found in
};

// Brings a job database to the current layout. Only a file to convert needs the private folder
// (AttemptLeftovers.h: what killed conversions left there is removed first; AppError CannotOpen
// names the temporary folder when none can be made). Through replaceContents
// (ContentsReplacement.h), under the file's write lock from its first read to its last write
// (others read on, none writes): a new file made in a private folder with the file's other tables
// and rows as they are and every job's rooms moved into the room table, each job's rows read back
// and compared with its own table's, then the dated copy (DatedCopy.h), and the new file copied
// over the file in one transaction (SQLite's backup API), checked against a write by a program
// that ignores the lock: a kill at any moment leaves the earlier layout whole or the current one
// complete, and no file is renamed. Throws AppError FileInUse when another program holds the
// file beyond the busy timeout or wrote to it meanwhile (the caller may ask to try again), and
// AppError for any other failure; the file is then as it was. A file of layout 1, which only
// lacks the change numbers, is converted where it lies instead (convertFromLayoutOne).
LayoutConversion convertToCurrentLayout(const QString &path);

// What the user is told of a conversion; an empty text for a file already current.
Notice conversionNotice(const LayoutConversion &conversion);

// Where the notice of a conversion that a job routine ran (openJobDatabase) is told: once, by
// whatever the program installs here at start; without one it is not told. Start-up's own
// conversion is told by start-up.
void tellConversionsBy(Tell tell);

// The question start-up asks of a job database without the job list.
QString emptyJobDatabaseQuestion(const QString &path);

// Makes a file without the job list a new empty job database of the current layout (the factory
// file's statements, data/jobs.sql), in one transaction, after a dated copy of the file as it
// was; returns that copy's name. Throws AppError, and then the file is as it was: DatabaseExists
// with an explanation when the file has a job list after all.
QString replaceEmptyJobDatabase(const QString &path);

// Compaction and repair of the job database (DatabaseMaintenance.h), which first refuse a file
// this version must not write, explained as a job routine explains it: one of a later layout
// (OtherVersion), one without the job list (ObjectNotFound). The file is then untouched. A
// repair that lost rows names the jobs and rooms it lost (JobRepairLosses.h). A file of this
// version's layout that lacks a table or column it needs, or a job its rooms, gets them back from
// the repair (JobFileGaps.h), after the dated copy, and the compaction refuses it until then
// (ObjectNotFound, FieldNotFound).
CompactResult compactJobDatabase(const QString &path);
RepairReport repairJobDatabase(const QString &path, const QStringList &positionalTables);

// Opens the job database for a job routine, converting a file of the earlier layout first (its
// notice told through tellConversionsBy). A routine that writes (any mode but ReadOnly) is refused
// a file known damaged (DamagedDatabase.h: found so by any read) with NotADatabase, before anything
// is written; a repair or a sound copy in its place ends that. Throws AppError: the layer's own failures; explained
// (AppError::explanation) with what the user is to read: OtherVersion for a file of a later
// layout, ObjectNotFound for one without the job list, NotADatabase for one whose conversion
// stopped at a damaged room table, DatabaseFailure for one whose conversion stopped at a job that
// read back differently.
Database openJobDatabase(const QString &path, OpenMode mode);

// The failure of a routine on the job database at `path` as the user is told of it: a damaged
// file (NotADatabase) named, with what to do, unless the failure was explained already; a
// conversion or mending cut short once it may have written names the copy that holds the file.
AppError explainedJobDatabaseFailure(const AppError &error, const QString &path);

} // namespace hk::jobstore
