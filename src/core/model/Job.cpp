#include "model/Job.h"

#include "shared/NumberText.h"

namespace hk::model {

StructureTotals Job::structureTotals() const
{
    return addUpStructureTotals([this](int n) -> const QString & { return room(n).name; },
                                [this](int n) {
                                    const Room &r = room(n);
                                    if (!r.loads) {
                                        // Its cooling load typed on the duct worksheet counts as
                                        // the job keeps it.
                                        const TypedNumber &typed = r.typedCoolingLoad;
                                        return RoomShare{typed.readsStrictly() ? typed.number() : 0.0};
                                    }
                                    return RoomShare{num::singleTextValue(r.loads->BTU),
                                                     num::singleTextValue(r.loads->QW),
                                                     num::singleTextValue(r.loads->T),
                                                     num::singleTextValue(r.loads->HHEAT)};
                                });
}

bool Job::hasLoads() const
{
    for (const Room &r : rooms)
        if (r.loads)
            return true;
    return false;
}

} // namespace hk::model
