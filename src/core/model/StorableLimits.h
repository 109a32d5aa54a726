#pragma once
// How large the structure totals may grow before the job file can no longer keep them. Every row
// of the room table keeps the totals in columns of fixed width, as the texts their patterns make
// (model/KeptTotals.h): a total beyond its bounds would make a job that can no longer be saved.
// The job store works the bounds out from its columns (jobstore::storableLimits) and the windows
// hand them to the engine's check of a calculation (engine/StorableValues.h). A room's results
// need none: the file keeps each as its standard single text, which its column keeps whatever
// the number.

#include "model/Job.h"

#include <limits>

namespace hk::model {

// The totals a column keeps: those the pattern shows above `above` and below `below`.
struct StorableRange {
    double above = -std::numeric_limits<double>::infinity();
    double below = std::numeric_limits<double>::infinity();
    bool holds(double kept) const { return kept > above && kept < below; }
};

struct StorableLimits {
    StorableRange gain, loss, tons, hydronic;
};

// Which of the totals a job keeps the file could not keep.
struct TotalsBeyond {
    bool gain = false, loss = false, tons = false, hydronic = false;
    // Some total beyond its bounds here that is not beyond them in `before`.
    bool addsTo(const TotalsBeyond &before) const;
};
// The totals as the job keeps them (keptTotalValue), held against the limits. `totals` is none
// for a job without loads, which keeps no totals.
TotalsBeyond totalsBeyond(const std::optional<StructureTotals> &totals, const StorableLimits &limits);

} // namespace hk::model
