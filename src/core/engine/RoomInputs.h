#pragma once
// The load worksheet's room, as typed, into the open job's current room; and what a room shown
// there takes of the room before it.

#include "model/JobDocument.h"
#include "model/RoomValues.h"

namespace hk::engine {

// The texts typed for the current room's name and inputs (the load worksheet's room boxes, as the
// window read them) into the room, each read once (model::withTypedInputs): an edit of the job.
void SaveRoomInputs(model::JobDocument &document, const model::RoomInputTexts &typed);
// A room whose below-floor choice is not made takes the three choices of the room before it, as it
// is shown: a fill, so stepping through the rooms leaves nothing to save.
void takeChoicesOfRoomBefore(model::JobDocument &document);
// Whether the room's parameters are chosen: its below-floor choice made (4 characters or more),
// the one its calculation cannot do without. The parameter line shows the choices from then on,
// and the load worksheet offers the room's calculation.
bool roomParametersChosen(const model::Room &room);
// A room's hydronic baseboard length as its results show it: in feet with two decimals
// ("######,###.00"), as the structure total; empty before its loads are worked out.
QString roomHydronicText(const model::Room &room);

} // namespace hk::engine
