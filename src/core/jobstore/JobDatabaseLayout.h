#pragma once
// The layout of the job database, which the file carries as its version (SQLite's user_version):
// 0 is the earliest layout, a room table a job ("25L" for job 25); 1 keeps every job's rooms in
// the one room table `Rooms` (RoomTableSchema.h); 2 keeps beside them every job's change number
// (JobChanges.h). A file of an earlier layout is converted the first time the program opens it;
// a file of a later layout than this program knows is never written.

#include "platform/AppError.h"
#include "platform/Database.h"
#include "shared/Notice.h"

#include <QString>
#include <cstdint>

namespace hk::jobstore {

inline constexpr int CurrentJobLayout = 2;

enum class JobLayout {
    Earlier, // a room table a job (0), or no change numbers (1)
    Current,
    Newer, // written by a later program: read and written by none of this one's routines
};

// The layout of an open job database. Throws AppError.
JobLayout layoutOf(const Database &db);

struct LayoutConversion {
    enum class Outcome {
        AlreadyCurrent, // nothing was done
        Converted,      // the file has the current layout, and its earlier self is in `backup`
        Damaged,        // a room table could not be read: the file is as it was
        Newer,          // the file is of a later layout: the file is as it was
        ReadDifferently, // a job's rooms did not read back the same from the room table: the file is as it was
    };
    Outcome outcome = Outcome::AlreadyCurrent;
    QString database;         // the file
    QString backup;           // the dated copy made before the conversion
    std::int64_t jobs = 0;    // room tables converted
    QString damagedJob;       // the job whose room table could not be read, or read back differently
    int fileLayout = 0;       // the layout the file was found in
};

// Brings a job database to the current layout. Under one read lock of the file: the dated copy
// maintenance makes (DatabaseMaintenance.h), then a new file made in a private folder with the
// file's other tables and rows as they are and every job's rooms moved into the room table, each
// job's rows read back and compared with its own table's. The new file is then copied over the
// file in one transaction under its write lock (SQLite's backup API), unless someone wrote to
// the file meanwhile: a kill at any moment leaves the earlier layout whole or the current one
// complete, and no file is renamed. Throws AppError FileInUse when another program holds the
// file beyond the busy timeout or wrote to it meanwhile (the caller may ask to try again), and
// AppError for any other failure; the file is then as it was. A file of layout 1, which only
// lacks the change numbers, is converted where it lies instead (convertFromLayoutOne).
LayoutConversion convertToCurrentLayout(const QString &path);

// What the user is told of a conversion; an empty text for a file already current.
Notice conversionNotice(const LayoutConversion &conversion);

// Opens the job database for a job routine, converting a file of the earlier layout first.
// Throws AppError: the layer's own failures; explained (AppError::explanation) with what the
// user is to read: NotADatabase for a damaged file, one of a later layout or one whose conversion
// stopped at a damaged room table, DatabaseFailure for one whose conversion stopped at a job
// that read back differently.
Database openJobDatabase(const QString &path, OpenMode mode);

// The failure of a routine on the job database at `path` as the user is told of it: a damaged
// file (NotADatabase) named, with what to do, unless the failure was explained already.
AppError explainedJobDatabaseFailure(const AppError &error, const QString &path);

} // namespace hk::jobstore
