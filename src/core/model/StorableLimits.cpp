/*
 * Checks the four structure totals, in the form the job keeps them, against the bounds the job
 * store works out from its columns.
 */
#include "model/StorableLimits.h"

#include "model/KeptTotals.h"

namespace hk::model {

namespace {

bool beyond(double sum, const TotalForm &form, const StorableRange &range)
{
    const std::optional<double> kept = keptTotalValue(sum, form);
    // A total with no kept value is never beyond its bounds; holds leaves out the bounds
    // themselves.
    return kept && !range.holds(*kept);
}

} // namespace

bool TotalsBeyond::addsTo(const TotalsBeyond &before) const
{
    // True only for a total newly beyond its bounds.
    return (gain && !before.gain) || (loss && !before.loss) || (tons && !before.tons)
           || (hydronic && !before.hydronic);
}

TotalsBeyond totalsBeyond(const std::optional<StructureTotals> &totals, const StorableLimits &limits)
{
    if (!totals)
        return {};
    return {beyond(totals->SumBTU, GainForm, limits.gain), beyond(totals->SumQW, LossForm, limits.loss),
            beyond(totals->SumT, TonsForm, limits.tons), beyond(totals->SumHHEAT, HydronicForm, limits.hydronic)};
}

} // namespace hk::model
