#pragma once
// The structure totals: cooling load, heating load, tons and hydronic length of the rooms.

#include "jobstore/RoomTexts.h"
#include "jobstore/StoredTotals.h"
#include "model/Job.h"

namespace hk::engine {

using model::StructureTotals;

// The totals as the worksheet shows them and every room keeps them, made by the job store.
using jobstore::StructureTotalTexts;
using jobstore::structureTotalTexts;

// The structure totals as numbers, for every reader of the totals (jobstore::TotalValues).
using jobstore::TotalValues;
// The totals a job keeps (jobstore::keptTotals) as numbers, rounded as kept; none before a room
// has its loads worked out.
TotalValues keptTotalValues(const model::Job &job);

} // namespace hk::engine
