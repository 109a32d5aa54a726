#pragma once
// What a room shown on the load worksheet takes of the room before it, and what its parameter
// line and results show of it.

#include "model/JobDocument.h"

namespace hk::engine {

// A room whose below-floor choice is not made takes the three choices of the room before it, as it
// is shown: a fill, so stepping through the rooms leaves nothing to save. The current room, or
// room `slot` before it becomes current.
void takeChoicesOfRoomBefore(model::JobDocument &document);
void takeChoicesOfRoomBefore(model::JobDocument &document, int slot);
// Whether the room's parameters are chosen: its below-floor choice made (4 characters or more),
// the one its calculation cannot do without. The parameter line shows the choices from then on,
// and the load worksheet offers the room's calculation.
bool roomParametersChosen(const model::Room &room);
// A room's hydronic baseboard length as its results show it: in feet with two decimals
// ("######,###.00"), as the structure total; empty before its loads are worked out.
QString roomHydronicText(const model::Room &room);

} // namespace hk::engine
