#pragma once
// A stored job as a model::Job, and a model::Job saved: the job database's texts become values
// (and values texts) in RoomTexts alone; the record and rows are read and written by the routines
// the open job's save and opening use, so both write the same rows digit for digit.

#include "jobstore/JobWriter.h"
#include "jobstore/StoredTotals.h"
#include "model/Job.h"
#include "model/UFactorDefaults.h"
#include "shared/Notice.h"
#include "shared/StoredVersion.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace hk::jobstore {

// A stored job as it was read, whole: the job, the record it came from with its change number
// (what a save of the job checks the file against), the structure totals its rows keep, and what
// the user is told of rooms whose stored results or sizes could not be read.
struct JobRead {
    model::Job job;
    StoredVersion version;
    TotalValues totals;
    Notices told;
};

// The one way a stored job is read, for the open job and for a print from the job list alike: the
// job `jobNumber` of the job database at `jobDatabase`, its record (the one at `rowid`, of two
// records of one number the one picked, when it still holds that job; otherwise the first of its
// number) and its rows of the room table, in one read of the file. Its header, conditions, bid
// (with its title) and payback as the record keeps them, its construction quality the stored
// option's, its rooms and returns from its rows (RoomTexts' roomOf, returnsOf), a slot without a
// room named "na" as the file keeps it (Room::isEmptySlot), so that its structure totals are
// added up over the slots the file's were and a save writes it back as it was. The U-factors its
// record holds none of (U1B, UFB, UFC) it takes from `defaults` for its quality, a failure to
// give them told in `told` (fillUnheldUFactors): opened, printed or read back after a save, a
// stored job has the same values. None when no
// record has that number. Throws AppError when the database cannot be read or the job's rooms
// cannot be read (none stored, too many, damaged): the job is not half read.
std::optional<JobRead> readJob(const QString &jobDatabase, std::int64_t jobNumber, std::optional<std::int64_t> rowid,
                               const model::UFactorDefaults &defaults);

// The job `jobNumber`, read as above; `totals`, when given, takes the structure totals its rows
// keep (keptTotalValues), for what only a row holds: the totals a row written otherwise keeps.
// What the read has to tell is dropped. Throws AppError NoCurrentRecord when no record has that number.
model::Job readJob(const QString &jobDatabase, std::int64_t jobNumber, const model::UFactorDefaults &defaults,
                   TotalValues *totals = nullptr);

// Where a save comes from: the current window, whose worksheet sets its done flags, whether
// the load worksheet shows a total, and the short date a new job is given; what the saving
// program knows of the stored job, with the answer to the question a conflict asked (JobWriter.h);
// and which of the bid and payback it writes.
struct SaveOrigin {
    std::optional<WindowName> form;
    bool loadTotalShown = false;
    QString today;
    const StoredVersion *known = nullptr;
    SaveAnswer answer = SaveAnswer::Check;
    // The parts written besides the header, conditions and rooms: the bid and payback when among them.
    model::JobParts parts = {};
};

// Saves `job` into the job database at `jobDatabase` in one transaction: a job without a number
// takes the next free one, a numbered job is written in place of its record and rows. Once written,
// `job` is the job as the file keeps it: the header with the number, a new job's date and the done
// flags, the rooms and returns as their rows read back (blank values with their stored
// substitutes, an unnamed slot named "na"). A save that meets another machine's change or
// deletion of the job writes nothing and returns the conflict (writeJob), `job` as it was. Throws
// SaveRefused for a value the file cannot hold, before anything is written, and AppError for a
// database failure; `job` is then as it was.
WrittenJob saveJob(const QString &jobDatabase, model::Job &job, const SaveOrigin &origin);

} // namespace hk::jobstore
