/*
 * Helps a report find its job: the title's customer name, the chosen job's rooms read from the job
 * database, the notices about that read, and the room count.
 */
#include "reports/ReportContext.h"

#include "jobstore/JobRooms.h"
#include "jobstore/RoomTableReader.h"

namespace hk::reports {

QString customerName(bool fromJobList, const JobRecord *savedJob, const JobHeader &openJob)
{
    if (!fromJobList)
        return openJob.CustomerName;
    // From the job list with no saved record, the name is empty.
    return savedJob ? savedJob->text(QStringLiteral("CustomerName")) : QString();
}

QString titleCustomerName(const ReportContext &context)
{
    return customerName(context.fromJobList, context.savedJob, context.job.header);
}

ChosenRoomsRead readChosenJobRooms(const QString &jobDatabase, const JobRecord *savedJob, RoomList &rooms)
{
    // The rooms are cleared first, so a job number that is not a number leaves an empty list.
    rooms.erase();
    ChosenRoomsRead read;
    const FieldValue number = savedJob ? savedJob->value(QStringLiteral("JobNumber")) : FieldValue();
    read.numbered = number.isNumber();
    if (!read.numbered)
        return read;
    jobstore::RoomTableRead table = jobstore::readRoomTable(jobDatabase, number.integer(), rooms);
    read.slotsFilled = table.slotsFilled;
    read.failure = std::move(table.failure);
    return read;
}

void tellChosenRoomsRead(ReportContext &context)
{
    const ChosenRoomsRead &read = context.roomsRead;
    // A non-numeric job number is told as an invalid-name error; a failed table read is told with
    // its own error number.
    if (!read.numbered)
        context.told << jobstore::jobDataFailure(err::InvalidName);
    else if (read.failure)
        context.told << jobstore::jobDataFailure(read.failure->number());
}

Notice noDataToPrint()
{
    return {QStringLiteral("There is no data to print."), QStringLiteral("Print Reports")};
}

// Returns the first empty slot: with slots 1 to 3 filled it gives 4, meaning three rooms; with
// every slot filled it gives MaxRooms + 1.
int CountRooms(const RoomList &rooms)
{
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        if (rooms[slot].isEmptySlot())
            return slot;
    return RoomList::MaxRooms + 1;
}

} // namespace hk::reports
