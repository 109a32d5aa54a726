#pragma once
// The layout of the load worksheet, its Room Details panel and the room parameter dialog, as data.

#include "loadsheet/LayoutRow.h"

#include <QRect>
#include <array>

namespace hk::loadsheet {

// The worksheet: room inputs and their captions, commands, results, prompt line, room list, notes.
const ControlTable &worksheetControls();
// The Room Details panel with its four tabs and the apply panel.
const ControlTable &roomDetailsControls();
// The room parameter dialog.
const ControlTable &roomParamControls();

// Where the title wraps a long customer name: from the window's top down to the List button and
// the first row of the right-hand column, as wide as its one line (pixels).
QRect titleWrapArea();

// Twips of the fixed windows.
inline constexpr int WorksheetWidth = 9600, WorksheetHeight = 7200;
inline constexpr int RoomParametersDialogWidth = 3915, RoomParametersDialogHeight = 4365;

} // namespace hk::loadsheet
