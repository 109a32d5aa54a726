/*
 * Turns the job's structure totals into numbers rounded as the job store keeps them; a job without
 * loads gives empty values.
 */
#include "engine/StructureTotals.h"

namespace hk::engine {

TotalValues keptTotalValues(const model::Job &job)
{
    if (!job.hasLoads())
        return {};
    const StructureTotals sums = job.structureTotals();
    return {jobstore::keptTotalValue(sums.SumBTU, 0, false), jobstore::keptTotalValue(sums.SumQW, 0, false),
            jobstore::keptTotalValue(sums.SumT, 3, false), jobstore::keptTotalValue(sums.SumHHEAT, 2, true)};
}

} // namespace hk::engine
