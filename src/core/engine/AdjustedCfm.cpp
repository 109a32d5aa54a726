/*
 * Tells whether a room's CFM per ton departs from the job's design value; with design "400", "350"
 * differs while "400" or "0" does not.
 */
#include "engine/AdjustedCfm.h"

#include "shared/NumberText.h"

namespace hk::engine {

bool differsFromJobDesign(const model::Job &job, const model::TypedNumber &cfmPerTon)
{
    const QString &design = job.conditions.HCFM;
    if (design.isEmpty() || cfmPerTon.text() == design || cfmPerTon.leading() == 0)
        return false;
    const double designNumber = num::leadingNumber(design);
    return designNumber != 0 && cfmPerTon.leading() != designNumber;
}

} // namespace hk::engine
