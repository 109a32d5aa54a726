#pragma once
// The box that shows each room value a user types, found by the value's member: the load
// worksheet's room boxes (roomInputs()) for the name and the 20 inputs, Room Details' boxes
// (detailBoxes()) for the design values. The core's room value table names no box.

#include "model/RoomValues.h"

namespace hk::loadsheet {

// The object name of the box of `value`; nullptr when no box shows it.
const char *roomValueBox(const model::RoomValue &value);

} // namespace hk::loadsheet
