#pragma once
// Calculating the current room on the worksheets: the room's loads into the job's typed room,
// shown with the structure totals the job works out from its rooms.

#include "model/JobDocument.h"
#include "shared/Notice.h"

#include <optional>

namespace hk::engine {

enum class CalculateOutcome {
    NoRoom,     // room 1 has no name: both worksheets cleared
    NotReady,   // no name or no below-floor choice: the hint is shown
    Calculated, // results stored and shown, totals updated
    Stopped,    // a warning or a value that is not a number: nothing stored
};

// Calculates the document's current room (stepping back over "na" slots to the room it then makes
// current) into its results, an edit of the job. A stop adds its notice to `told` and stores
// nothing.
CalculateOutcome CalculateRoom(model::JobDocument &document, Notices &told);
// The same for a job just opened, its results worked out again to be shown: a fill, which leaves
// what is unsaved as it was.
CalculateOutcome CalculateOpenedRoom(model::JobDocument &document, Notices &told);
// Calculates `typed` (the current room as the load worksheet read it: its boxes and Room Details
// as typed) and puts it into the job with its results, as one edit. A stop adds its notice to
// `told` and leaves the job as it was; a room whose parameters are not chosen goes into the job
// without results.
CalculateOutcome CalculateTypedRoom(model::JobDocument &document, const model::Room &typed, Notices &told);

// A room whose loads the load worksheet worked out: it has its results, its tons (never below
// 0.001 once calculated) or its heat loss. A room entered on the duct worksheet alone has none,
// whatever choices it took over from the room before it when the load worksheet showed it: its
// cooling load is the one typed there, which no recalculation of the job replaces.
bool loadsWorkedOut(const model::Room &room);

// The rooms that are named from room 1 up to the first empty slot.
int namedRoomCount(const model::Job &job);

// The job as a calculation of the room in `slot` would leave it, with nothing shown, stored or
// said: the room with its results (the structure totals are the job's, model::Job::structureTotals).
// nullopt when the calculation would stop (its warning is the calculation's own to give).
std::optional<model::Job> calculatedJob(model::Job job, int slot);

} // namespace hk::engine
