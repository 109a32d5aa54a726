#include "model/Job.h"

#include "shared/NumberText.h"

namespace hk::model {

RoomShare roomShare(const Room &room)
{
    if (!room.loads) {
        const TypedNumber &typed = room.typedCoolingLoad;
        return RoomShare{typed.readsStrictly() ? typed.number() : 0.0};
    }
    return RoomShare{num::singleTextValue(room.loads->BTU), num::singleTextValue(room.loads->QW),
                     num::singleTextValue(room.loads->T), num::singleTextValue(room.loads->HHEAT)};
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
