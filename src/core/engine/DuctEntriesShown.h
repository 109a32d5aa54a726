#pragma once
// The five room boxes of the duct worksheet as a room shows them, before anything is typed: what
// the worksheet puts in them, and what tells a value the user typed from one the room holds.

#include "model/Room.h"
#include "model/RoomResults.h"

#include <QString>

namespace hk::engine {

// What the duct worksheet's five room boxes hold: the room's name, length, width, height and
// cooling load, as typed or as the room shows them. The worksheet keeps what is typed until a
// command takes it into the room.
struct TypedDuctRoom {
    QString name, length, width, height, coolingLoad;
    bool operator==(const TypedDuctRoom &) const = default;
};

// A number to the whole, halves to even, as the worksheet shows loads and air flows; a result as
// the job keeps it (its standard text's number).
QString wholeText(double value);
QString wholeResultText(model::StoredNumber result);

// The room's name and sizes as typed, its cooling load to the whole BTUH (halves to even), a
// typed load that is no number as typed; nothing for an empty slot.
TypedDuctRoom ductEntriesShown(const model::Room &room);

} // namespace hk::engine
