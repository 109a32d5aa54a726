#pragma once
// The layout of the duct sizing worksheet and its adjustment panel, as data.

#include "shared/WorksheetViews.h"
#include "shared/widgets/ControlTable.h"

#include <span>

namespace hk::worksheets {

// The worksheet: title, the room inputs and results, the sizes, the adjustment button, the note,
// the room list, the adjustment panel and the shell's button bar with the room commands.
const ControlTable &ductControls();

// A box of the worksheet and the member of the engine's view it shows; for a box the user types
// a room into, its entry in the job document.
struct DuctBox {
    const char *name;
    QString DuctWorksheetView::*text;
    QString DuctRoomEntries::*entry = nullptr;
};

// The five boxes the user types a room into, in tab order.
std::span<const DuctBox> ductInputBoxes();
// The twenty boxes of calculated values and sizes: read-only, no tab stops.
std::span<const DuctBox> ductResultBoxes();

// Where the panels open.
inline constexpr int RoomListLeft = 1320, RoomListTop = 840;
inline constexpr int AdjustmentLeft = 2280, AdjustmentTop = 360;

} // namespace hk::worksheets
