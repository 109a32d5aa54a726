#pragma once
// Removing the current room: the rooms after it move up, the last slot is emptied and the
// room then current is recalculated.

#include "engine/SizeDucts.h"
#include "shared/CompanySettings.h"
#include "model/JobDocument.h"
#include "shared/Notice.h"

namespace hk::engine {

// What the calculation and the sizing of the room then current have to say is added to `told`.
// The room after it, then current, takes the choices of the room before it
// (takeChoicesOfRoomBefore), as the load worksheet shows it. Under a hold: each room changed,
// the current room and the returns say so once, when the room is gone.
void DeleteRoom(model::JobDocument &document, DuctDesign &design, Notices &told);

} // namespace hk::engine
