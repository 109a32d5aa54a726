#pragma once
// The 21 room input boxes of the load worksheet, in tab order, which is also the order in which the
// job file keeps the room's name and its 20 inputs (0 the name, 1 to 20 A to AL).

#include "jobstore/RoomTableSchema.h"

#include <array>

namespace hk::loadsheet {

struct RoomInput {
    const char *box;        // objectName of the text box
    const char *label;      // objectName of the caption label
    const char *words;      // the caption's words (a dot leader and the unit follow)
    const char *unit;       // the unit written after the dots; empty when it stands apart
    const char *prompt;     // the one-line prompt while the box has the focus
    const char *checkTitle; // title of the number check on leaving; empty for the name box
    int member;             // 0 for the name, 1 to 20 for the input A to AL
    int left, top, width;   // twips; every box is 255 high
};

inline constexpr int RoomInputCount = 21;
inline constexpr int RoomBoxHeight = 255;
// The room name box takes no more than the room table keeps of a name, so a job whose room
// has a long name can still be saved.
inline constexpr int RoomNameMaxLength = jobstore::RoomNameLength;
inline constexpr int RoomNumberMaxLength = 6;

const std::array<RoomInput, RoomInputCount> &roomInputs();

} // namespace hk::loadsheet
