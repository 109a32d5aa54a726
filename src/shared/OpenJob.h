#pragma once
// The job open in the worksheets: its records, its rooms and what of it is unsaved. Core routines
// that work on the open job take it as a parameter; the windows hand them the application's.

#include "shared/JobConditions.h"
#include "shared/JobRecords.h"
#include "shared/RoomRecord.h"

#include <QString>
#include <cstdint>

namespace hk {

struct OpenJob {
    JobHeader Header;                      // the customer window's job fields
    JobBid Bid;                            // the bid worksheet's fields
    JobPayback Payback;                    // the payback worksheet's fields
    RoomList Rooms;
    std::int16_t CurrentRoom = 1;
    JobConditions Conditions;              // JobConditions
    ParameterChangeFlags ChangeFlags;      // ParameterChangeFlags
    QString ConstructionQuality;           // "Custom", "Poor", "Normal" or "Best"
    QString JobStatus;                     // "NEW", "EXISTING" or empty
    QString CustomerChanged;               // "Changed" or empty
    std::int16_t RoomChanged = 0;
    std::int16_t DuctRoomChanged = 0;
};

} // namespace hk
