#include "model/Job.h"

namespace hk::model {

std::uint64_t &JobCopies::counted()
{
    static thread_local std::uint64_t copies = 0;
    return copies;
}

RoomShare roomShare(const Room &room)
{
    if (!room.loads) {
        const TypedNumber &typed = room.typedCoolingLoad;
        return RoomShare{typed.readsStrictly() ? typed.number() : 0.0};
    }
    return RoomShare{room.loads->BTU.value(), room.loads->QW.value(), room.loads->T.value(), room.loads->HHEAT.value()};
}

StructureTotals Job::structureTotals() const
{
    return addUpStructureTotals([this](int n) -> const QString & { return room(n).name; },
                                [this](int n) { return roomShare(room(n)); });
}

bool Job::hasLoads() const
{
    for (const Room &r : rooms)
        if (r.loads)
            return true;
    return false;
}

} // namespace hk::model
