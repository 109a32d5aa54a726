#pragma once
// The structure totals: cooling load, heating load, tons and hydronic length of the rooms.

#include "shared/WorksheetViews.h"
#include "shared/RoomRecord.h"

namespace hk::engine {

struct StructureTotals {
    double SumBTU = 0;
    double SumQW = 0;
    double SumT = 0;
    double SumHHEAT = 0;
};

// Slots 1 to 30 up to the first name that is blank once trimmed. An empty slot ("na") and a
// named room without numeric results (never calculated, or stopped at a warning) count as 0,
// so one unfinished room cannot block the totals of all the others.
StructureTotals sumStructureTotals(const RoomList &rooms);

// Sets the four structure total captions of the load worksheet from the totals.
void showStructureTotals(LoadWorksheetView &load, const StructureTotals &totals);

// Copies the four displayed totals into every room slot 1 to 30.
void StoreTotalsInRooms(const LoadWorksheetView &load);

} // namespace hk::engine
