#pragma once
// Moving the current room between its record and the duct worksheet.

#include "engine/WorksheetViews.h"

namespace hk::engine {

// The current room's sizes and loads in the duct worksheet's boxes.
void ShowDuctRoom(DuctWorksheetView &duct);
// The five boxes the user may type into back into the current room, while the worksheet shows.
void SaveDuctRoom(const DuctWorksheetView &duct);
// The named rooms from slot 1 up to the first empty slot, with their slot numbers.
void FillDuctRoomList(DuctWorksheetView &duct);

} // namespace hk::engine
