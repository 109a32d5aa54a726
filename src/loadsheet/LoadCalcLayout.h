#pragma once
// The layout of the load worksheet, its Room Details panel and the room parameter dialog, as data.

#include "loadsheet/LayoutRow.h"

#include <array>

namespace hk::loadsheet {

// The worksheet: room inputs and their captions, commands, results, prompt line, room list, notes.
const ControlTable &worksheetControls();
// The Room Details panel with its four tabs and the apply panel.
const ControlTable &roomDetailsControls();
// The room parameter dialog.
const ControlTable &roomParamControls();

struct MenuEntry {
    const char *name;
    const char *caption;
    const char *target; // the window a switch opens; empty for Main Menu and Help
};
const std::array<MenuEntry, 7> &menuEntries();

// Twips of the fixed windows.
inline constexpr int WorksheetWidth = 9600, WorksheetHeight = 7200;
inline constexpr int RoomParamWidth = 3915, RoomParamHeight = 4365;

} // namespace hk::loadsheet
