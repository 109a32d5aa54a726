#pragma once
// The rooms of the job open in the worksheets as records, as the job database holds them, and the
// room being worked on. The job document (model/JobDocument.h) holds it beside the rest of the
// job; core routines that work on the rooms take it as a parameter.

#include "shared/JobConditions.h"
#include "shared/JobRecords.h"
#include "shared/RoomRecord.h"

#include <QString>
#include <cstdint>

namespace hk {

struct OpenJob {
    RoomList Rooms;
    std::int16_t CurrentRoom = 1;
};

} // namespace hk
