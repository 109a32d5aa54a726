#pragma once
// Applying the Room Details values the user changed to the job and to every room, and every
// room worked out again with them.

#include "engine/SizeDucts.h"
#include "shared/ChangedConditions.h"
#include "shared/CompanySettings.h"
#include "model/JobDocument.h"
#include "shared/Notice.h"

namespace hk::engine {

// Copies each Room Details value of `edited` (the current room with its Room Details edit) that
// the user changed (`changed`, as the worksheet tells) into the job's conditions and into rooms
// 1 to 30. The three below-floor temperatures of a season share one flag.
void ApplyChangesToAllRooms(model::JobDocument &document, const model::Room &edited, const ChangedConditions &changed);

// Every named room, from room 1 up to the first empty slot, calculated again once the changes
// are in, with the design data read once for all the rooms. A room whose loads are worked out
// again has its air flow, its supply and return sizes and the job's returns follow them, as
// Calculate does; a room entered on the duct worksheet alone keeps the load typed there and its
// sizes, unless the air handler's CFM per ton changed: then every named room is sized again.
// Returns 0 with the room that was current made current again; or the first room that could not be
// calculated or sized (its notice added to `told`), where the caller puts the job back as it was.
int RecalculateAllRooms(model::JobDocument &document, DuctDesign &design, bool cfmPerTonChanged, Notices &told);

} // namespace hk::engine
