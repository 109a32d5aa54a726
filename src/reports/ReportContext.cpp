#include "reports/ReportContext.h"

#include "jobs/JobRooms.h"
#include "shared/AppState.h"

namespace hk::reports {

QString titleCustomerName(const ReportContext &context)
{
    if (!context.fromJobList)
        return appState().Header.CustomerName;
    return context.savedJob ? context.savedJob->text(QStringLiteral("CustomerName")) : QString();
}

void loadChosenJobRooms(const ReportContext &context)
{
    const FieldValue number = context.savedJob ? context.savedJob->value(QStringLiteral("JobNumber")) : FieldValue();
    if (!number.isNumber()) {
        reportBadJobNumber();
        return;
    }
    loadJobRooms(number.integer());
}

int CountRooms(const RoomList &rooms)
{
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        if (rooms[slot].isEmptySlot())
            return slot;
    return RoomList::MaxRooms + 1;
}

} // namespace hk::reports
