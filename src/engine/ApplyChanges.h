#pragma once
// Applying the Room Details values the user changed to the job and to every room.

#include "shared/WorksheetViews.h"

namespace hk::engine {

// Copies each Room Details box whose change flag is "Yes" into the job's conditions and into
// rooms 1 to 30. The three below-floor temperatures of a season share one flag.
void ApplyChangesToAllRooms(const LoadWorksheetView &load);

} // namespace hk::engine
