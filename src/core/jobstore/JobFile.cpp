#include "jobstore/JobFile.h"

#include "jobstore/JobChanges.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/RoomTableReader.h"
#include "jobstore/RoomTexts.h"
#include "jobstore/StoredJob.h"
#include "platform/files/AppError.h"
#include "platform/sqlite/Transaction.h"

namespace hk::jobstore {

std::optional<JobRead> readJob(const QString &jobDatabase, std::int64_t jobNumber, std::optional<std::int64_t> rowid,
                               const model::UFactorDefaults &defaults)
{
    Database db = openJobDatabase(jobDatabase, OpenMode::ReadOnly);
    // The record and its rows as one state of the file: another machine's save lands before or after.
    Transaction reading = db.transaction();
    std::optional<StoredVersion> version = readStoredVersion(db, jobNumber, rowid);
    if (!version && rowid)
        version = readStoredVersion(db, jobNumber, std::nullopt);
    if (!version)
        return std::nullopt;
    RoomList stored;
    const RoomTableRead rows = readRoomTable(db, jobNumber, stored);
    if (rows.failure)
        throw *rows.failure;
    reading.commit();

    JobRead read;
    read.version = std::move(*version);
    read.job = recordJob(read.version.record);
    read.totals = keptTotalValues(stored);
    read.told = unreadableRoomNotices(stored);
    fillUnheldUFactors(read.job, defaults, read.told);
    // The file keeps "na" as the name of every slot without a room, which the room table reader
    // gives as the empty name; the job keeps it as the file does.
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        if (slot <= rows.slotsFilled && stored[slot].S.isEmpty())
            stored[slot].S = QStringLiteral("na");
    takeRoomRecords(read.job, stored);
    return read;
}

model::Job readJob(const QString &jobDatabase, std::int64_t jobNumber, const model::UFactorDefaults &defaults,
                   TotalValues *totals)
{
    std::optional<JobRead> read = readJob(jobDatabase, jobNumber, std::nullopt, defaults);
    if (!read)
        throw AppError(err::NoCurrentRecord, QStringLiteral("Job %1 is not stored.").arg(jobNumber));
    if (totals)
        *totals = read->totals;
    return std::move(read->job);
}

WrittenJob saveJob(const QString &jobDatabase, model::Job &job, const SaveOrigin &origin)
{
    JobToWrite toWrite{job.header,   job,          origin.form,   origin.loadTotalShown,
                       origin.today, origin.known, origin.answer, nullptr, origin.parts};
    prepareRooms(toWrite);
    Database db = openJobDatabase(jobDatabase, OpenMode::Shared);
    const WrittenJob written = writeJob(db, toWrite);
    if (written.conflict)
        return written;
    // The job as the file now keeps it, so that what is shown, printed or saved again next is what
    // reading the job back would give.
    job.header = toWrite.header;
    std::move(*toWrite.rows).keepIn(job);
    return written;
}

} // namespace hk::jobstore
