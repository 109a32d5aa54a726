#include "reports/ReportContext.h"

#include "jobstore/JobRooms.h"
#include "shared/AppState.h"

namespace hk::reports {

QString customerName(bool fromJobList, const JobRecord *savedJob)
{
    if (!fromJobList)
        return appState().Header.CustomerName;
    return savedJob ? savedJob->text(QStringLiteral("CustomerName")) : QString();
}

QString titleCustomerName(const ReportContext &context)
{
    return customerName(context.fromJobList, context.savedJob);
}

void loadChosenJobRooms(ReportContext &context)
{
    const FieldValue number = context.savedJob ? context.savedJob->value(QStringLiteral("JobNumber")) : FieldValue();
    if (!number.isNumber()) {
        jobstore::refuseBadJobNumber(context.told);
        return;
    }
    jobstore::loadJobRooms(number.integer(), context.told);
}

Notice noDataToPrint()
{
    return {QStringLiteral("There is no data to print."), QStringLiteral("Print Reports")};
}

int CountRooms(const RoomList &rooms)
{
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        if (rooms[slot].isEmptySlot())
            return slot;
    return RoomList::MaxRooms + 1;
}

} // namespace hk::reports
