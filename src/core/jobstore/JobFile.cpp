#include "jobstore/JobFile.h"

#include "jobstore/JobCursor.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/RoomTableReader.h"
#include "jobstore/RoomTexts.h"
#include "jobstore/StoredJob.h"
#include "platform/AppError.h"

namespace hk::jobstore {

model::Job readJob(const QString &jobDatabase, std::int64_t jobNumber, TotalValues *totals)
{
    JobCursor cursor;
    cursor.setDatabase(jobDatabase);
    if (!cursor.findJob(jobNumber))
        throw AppError(err::NoCurrentRecord, QStringLiteral("Job %1 is not stored.").arg(jobNumber));
    const JobRecord &record = cursor.current();
    RoomList stored;
    const RoomTableRead read = readRoomTable(jobDatabase, jobNumber, stored);
    if (read.failure)
        throw *read.failure;
    if (totals)
        *totals = keptTotalValues(stored);

    model::Job job;
    loadJobHeader(record, job.header);
    loadJobConditions(record, job.conditions);
    job.bid = savedBid(&record);
    job.bid.BIDTITLE = record.text(QStringLiteral("BIDTITLE"));
    job.payback = savedPayback(&record);
    // The file keeps "na" as the name of every slot without a room, which the room table reader
    // gives as the empty name; the job keeps it as the file does, so that its structure totals are
    // added up over the slots the file's were.
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        if (slot <= read.slotsFilled && stored[slot].S.isEmpty())
            stored[slot].S = QStringLiteral("na");
    takeRoomRecords(job, stored);
    return job;
}

WrittenJob saveJob(const QString &jobDatabase, model::Job &job, const SaveOrigin &origin)
{
    JobToWrite toWrite{job.header,   job,          origin.form,  origin.loadTotalShown,
                       origin.today, origin.known, origin.answer, nullptr};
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
