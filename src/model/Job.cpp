#include "model/Job.h"

#include "shared/NumberText.h"

namespace hk::model {

StructureTotals Job::structureTotals() const
{
    StructureTotals totals;
    for (const Room &r : rooms) {
        if (r.name.trimmed().isEmpty())
            break;
        if (!r.loads) {
            // Its cooling load typed on the duct worksheet counts as the job keeps it.
            totals.SumBTU += num::tryToDouble(r.typedCoolingLoad.text()).value_or(0.0);
            continue;
        }
        totals.SumBTU += num::singleTextValue(r.loads->BTU);
        totals.SumQW += num::singleTextValue(r.loads->QW);
        totals.SumT += num::singleTextValue(r.loads->T);
        totals.SumHHEAT += num::singleTextValue(r.loads->HHEAT);
    }
    return totals;
}

bool Job::hasLoads() const
{
    for (const Room &r : rooms)
        if (r.loads)
            return true;
    return false;
}

} // namespace hk::model
