#pragma once
// The load worksheet's room, as typed, into the open job's current room; and what a room shown
// there takes of the room before it.

#include "model/JobDocument.h"

namespace hk::engine {

// The current room with the document's room entries (what the load worksheet's room boxes hold)
// as its name and inputs, each read once into its number (model::TypedNumber): an entry the room
// holds already keeps the number it was read as, so only what was typed since is read.
model::Room roomWithEntries(const model::JobDocument &document);
// That room in place of the current one.
void SaveRoomInputs(model::JobDocument &document);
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
