#pragma once
// The five room boxes of the duct worksheet as a room shows them, before anything is typed: what
// the worksheet puts in them, and what tells a value the user typed from one the room holds.

#include "model/Room.h"
#include "shared/RoomEntries.h"

namespace hk::engine {

// A number to the whole, halves to even, as the worksheet shows loads and air flows; a result as
// the job keeps it (its standard text's number).
QString wholeText(double value);
QString wholeResultText(float result);

// The room's name and sizes as typed, its cooling load to the whole BTUH (halves to even), a
// typed load that is no number as typed; nothing for an empty slot.
DuctRoomEntries ductEntriesShown(const model::Room &room);

} // namespace hk::engine
