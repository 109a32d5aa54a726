#pragma once
// A stored job as a model::Job, and a model::Job saved: the job database's texts become values
// (and values texts) in RoomTexts alone; the record and rows are read and written by the routines
// the open job's save and opening use, so both write the same rows digit for digit.

#include "jobstore/JobWriter.h"
#include "jobstore/StoredTotals.h"
#include "model/Job.h"

#include <QString>
#include <cstdint>

namespace hk::jobstore {

// The job `jobNumber` of the job database at `jobDatabase`: its header, conditions, bid (with its
// title) and payback as the customer window reads its record, its rooms and returns from its rows
// of the room table (RoomTexts' roomOf, returnsOf), a slot without a room named "na" as the file
// keeps it (Room::isEmptySlot). Throws AppError when the database cannot be
// read, the job has no record (NoCurrentRecord) or its rooms cannot be read. `totals`, when given,
// takes the structure totals the job's rows keep (keptTotalValues), for what only a row holds: the
// totals a row written otherwise keeps.
model::Job readJob(const QString &jobDatabase, std::int64_t jobNumber, TotalValues *totals = nullptr);

// Where a save comes from: the current window, whose worksheet sets its done flags, whether
// the load worksheet shows a total, and the short date a new job is given; and what the saving
// program knows of the stored job, with the answer to the question a conflict asked (JobWriter.h).
struct SaveOrigin {
    std::optional<WindowName> form;
    bool loadTotalShown = false;
    QString today;
    const StoredVersion *known = nullptr;
    SaveAnswer answer = SaveAnswer::Check;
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
