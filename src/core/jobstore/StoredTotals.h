#pragma once
// The structure totals a job's rows keep, read as numbers: what Print Reports prints for a stored
// job, whose rows may have been written otherwise than the program writes them.

#include "jobstore/RoomRecord.h"
#include "jobstore/RoomTexts.h"
#include "model/KeptTotals.h"

#include <optional>

namespace hk::jobstore {

// The structure totals as numbers, rounded as kept (model/KeptTotals.h).
using model::TotalValues;

// The row's loads are worked out: tons above 0 or a heat loss, as the row's texts lead with them.
bool loadsWorkedOut(const RoomRecord &row);

// The totals of the rows, by the job's rule (model::addUpStructureTotals): slots 1 to 30 up to the
// first name that is blank once trimmed. An empty slot ("na") and a named room without numeric
// results (never calculated, or stopped at a warning) count as 0, so one unfinished room cannot
// block the totals of all the others.
model::StructureTotals sumStructureTotals(const RoomList &rows);

// The totals the rows keep as a job keeps them (keptTotals of a job): the structure totals once a
// row has its loads worked out, none before.
StructureTotalTexts keptTotals(const RoomList &rows);

// The totals as numbers, as the rows keep them (slot 1's, or the slot given): where the slot keeps
// what the rows give (keptTotals), the rows' total as its text stands for it, rounded as kept; a
// total the rows do not explain (a row written otherwise) is read from its stored text, once;
// none when that is no number.
TotalValues keptTotalValues(const RoomList &rows, int slot = 1);

} // namespace hk::jobstore
