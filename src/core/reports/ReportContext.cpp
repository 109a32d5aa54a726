/*
 * Helpers the reports share: choosing the title's customer name, reading the job-list job into the
 * context's job and totals, turning that read's outcome into notices, and counting a job's rooms.
 */
#include "reports/ReportContext.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobRooms.h"
#include "jobstore/JobFile.h"

namespace hk::reports {

QString customerName(bool fromJobList, const std::optional<JobAsSaved> &saved, const JobHeader &openJob)
{
    // From inside the job the open header names the customer, even when a saved record exists.
    if (!fromJobList)
        return openJob.CustomerName;
    return saved ? saved->header.CustomerName : QString();
}

QString titleCustomerName(const ReportContext &context)
{
    return customerName(context.fromJobList, context.saved, context.job.header);
}

ChosenJobRead readChosenJob(const QString &jobDatabase, const std::optional<JobAsSaved> &saved,
                            model::Job &job, model::TotalValues &totals, const model::UFactorDefaults &defaults,
                            std::optional<std::int64_t> rowid)
{
    // Cleared first, so an unnumbered record or a failed read leaves an empty job and zero totals
    // rather than values from before.
    job = model::Job();
    totals = {};
    ChosenJobRead read;
    // Only a saved record that carries a number is read. Otherwise the read returns with no
    // failure, and tellChosenJobRead tells InvalidName.
    read.numbered = saved && saved->number;
    if (!read.numbered)
        return read;
    try {
        std::optional<jobstore::JobRead> stored = jobstore::readJob(jobDatabase, *saved->number, rowid, defaults);
        // A job missing from the database becomes a NoCurrentRecord error, so the catch below
        // explains it like any other database failure.
        if (!stored)
            throw AppError(err::NoCurrentRecord, QStringLiteral("Job %1 is not stored.").arg(*saved->number));
        job = std::move(stored->job);
        totals = stored->totals;
        read.told = std::move(stored->told);
    } catch (const AppError &failure) {
        // The job is left empty on failure; the totals keep the zeros set above.
        job = model::Job();
        read.failure = jobstore::explainedJobDatabaseFailure(failure, jobDatabase);
    }
    return read;
}

void tellChosenJobRead(ReportContext &context)
{
    const ChosenJobRead &read = context.jobRead;
    // The unnumbered case is told first; a numbered read with no failure tells nothing.
    if (!read.numbered)
        context.told << jobstore::jobDataFailure(err::InvalidName);
    else if (read.failure)
        context.told << jobstore::jobDataFailure(*read.failure);
}

Notice noDataToPrint()
{
    return {QStringLiteral("There is no data to print."), QStringLiteral("Print Reports")};
}

// Scans slots 1 to MaxRooms for the first empty one. For example, rooms in slots 1 to 3 and slot 4
// empty give 4, which is three rooms. With every slot filled the result is MaxRooms + 1.
int CountRooms(const model::Job &job)
{
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
        if (job.room(slot).isEmptySlot())
            return slot;
    return model::Job::MaxRooms + 1;
}

} // namespace hk::reports
