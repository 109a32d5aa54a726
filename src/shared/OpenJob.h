#pragma once
// The job open in the worksheets as records: its header, bid, payback, conditions and
// construction quality, as the job database holds them. The job document (model/JobDocument.h)
// holds it with what of it is unsaved; core routines that work on it take it as a parameter.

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
    JobConditions Conditions;              // JobConditions
    QString ConstructionQuality;           // "Custom", "Poor", "Normal" or "Best"
};

} // namespace hk
