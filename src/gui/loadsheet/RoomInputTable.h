#pragma once
// The 21 room input boxes of the load worksheet as the worksheet lays them out, in tab order: the
// order of the room's inputs in the room value table (model::roomInputValues(), 0 the name, 1 to
// 20 A to AL), each the box of the room value of its member.

#include "model/RoomValues.h"

#include <array>

namespace hk::loadsheet {

struct RoomInput {
    model::TypedNumber model::RoomNumbers::*member; // the room value it shows; nullptr for the name
    const char *box;
    const char *label;      // objectName of the caption label
    const char *words;      // the caption's words (a dot leader and the unit follow)
    const char *unit;       // the unit written after the dots; empty when it stands apart
    const char *prompt;     // the one-line prompt while the box has the focus
    const char *checkTitle; // title of the number check on leaving; empty for the name box
    int left, top, width;   // twips; every box is 255 high
};

inline constexpr int RoomBoxHeight = 255;
// The characters a number box takes when typed; the name box takes what the room table keeps of a
// name, so that a job whose room has a long name can still be saved.
inline constexpr int RoomNumberMaxLength = 6;

const std::array<RoomInput, model::RoomInputCount> &roomInputs();

} // namespace hk::loadsheet
