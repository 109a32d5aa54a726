#pragma once
// A room worked out by room_load_reference.py: its members and the texts the calculation gives.

#include "EngineFixture.h"
#include "engine/RoomLoads.h"
#include "jobstore/RoomTexts.h"

#include <array>
#include <ostream>
#include <utility>
#include <vector>

namespace hk::test {

struct WorkedRoom {
    const char *label;
    std::vector<std::pair<const char *, const char *>> members;
    engine::LoadStop stop;
    std::array<const char *, 22> results;   // WQ .. HHEAT
    std::array<const char *, 4> roomLabels; // gain, loss, tons, hydronic
    std::array<const char *, 19> details;   // the Calculated Values labels
};

inline void PrintTo(const WorkedRoom &worked, std::ostream *os)
{
    *os << worked.label;
}

// The worked room's inputs as a typed room.
inline model::Room workedRoom(const WorkedRoom &worked)
{
    RoomRecord record;
    setMembers(record, worked.members);
    return jobstore::roomInputsOf(record);
}

} // namespace hk::test
