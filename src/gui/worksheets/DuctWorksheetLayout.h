#pragma once
// The layout of the duct sizing worksheet and its adjustment panel, as data.

#include "engine/DuctRoomCommands.h"
#include "worksheets/DuctWorksheetDisplay.h"
#include "shared/widgets/ControlTable.h"

#include <QRect>
#include <span>

namespace hk::worksheets {

// The worksheet: title, the room inputs and results, the sizes, the adjustment button, the note,
// the room list, the adjustment panel and the shell's button bar with the room commands.
const ControlTable &ductControls();

// Where the title wraps a long customer name: from the window's top down to the column headings,
// as wide as its one line (pixels).
QRect ductTitleWrapArea();

// A box the user types a room into, and the room value it holds as typed.
struct DuctInputBox {
    const char *name;
    QString engine::TypedDuctRoom::*entry;
};
// A box of calculated values or sizes, and what it shows of the room.
struct DuctResultBox {
    const char *name;
    QString DuctRoomShown::*shown;
};

// The five boxes the user types a room into, in tab order.
std::span<const DuctInputBox> ductInputBoxes();
// The twenty boxes of calculated values and sizes: read-only, no tab stops.
std::span<const DuctResultBox> ductResultBoxes();

// Where the panels open.
inline constexpr int RoomListLeft = 1320, RoomListTop = 840;
inline constexpr int AdjustmentLeft = 2280, AdjustmentTop = 360;

} // namespace hk::worksheets
