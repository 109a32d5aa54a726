#pragma once
// The structure totals: cooling load, heating load, tons and hydronic length of the rooms.

#include "jobstore/RoomTexts.h"
#include "model/Job.h"
#include "shared/RoomRecord.h"

#include <optional>

namespace hk::engine {

using model::StructureTotals;

// The totals of the open job's room records, by the job's rule (model::addUpStructureTotals): slots
// 1 to 30 up to the first name that is blank once trimmed. An empty slot ("na") and a named room
// without numeric results (never calculated, or stopped at a warning) count as 0, so one
// unfinished room cannot block the totals of all the others.
StructureTotals sumStructureTotals(const RoomList &rooms);

// The totals as the worksheet shows them and every room keeps them, made by the job store.
using jobstore::StructureTotalTexts;
using jobstore::structureTotalTexts;
// The totals the records keep, as jobstore::keptTotals keeps a job's: the structure totals once a
// room has its loads worked out (loadsWorkedOut), none before.
StructureTotalTexts keptTotals(const RoomList &rooms);

// The structure totals as numbers, as a job's rows keep them (slot 1's, or the slot given), for
// every reader of the totals: where the slot keeps what the rooms give (keptTotals), the rooms'
// total as its text stands for it, rounded as kept; none where nothing is kept. A total the rooms
// do not explain (a row written otherwise) is read from its stored text, once, here; none when
// that is no number.
struct TotalValues {
    std::optional<double> gain, loss, tons, hydronic;
};
TotalValues keptTotalValues(const RoomList &rooms, int slot = 1);
// The same for a job: the totals it keeps (jobstore::keptTotals) as numbers, rounded as kept;
// none before a room has its loads worked out.
TotalValues keptTotalValues(const model::Job &job);

} // namespace hk::engine
