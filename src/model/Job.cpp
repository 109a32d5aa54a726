#include "model/Job.h"

#include "shared/NumberText.h"

namespace hk::model {

StructureTotals Job::structureTotals() const
{
    StructureTotals totals;
    for (const Room &r : rooms) {
        if (r.name.trimmed().isEmpty())
            break;
        if (!r.loads)
            continue;
        totals.SumBTU += num::singleTextValue(r.loads->BTU);
        totals.SumQW += num::singleTextValue(r.loads->QW);
        totals.SumT += num::singleTextValue(r.loads->T);
        totals.SumHHEAT += num::singleTextValue(r.loads->HHEAT);
    }
    return totals;
}

} // namespace hk::model
