#pragma once
// The loads of one room: summer gain with its duct gain, cooling load in BTUH and tons, winter
// loss and hydronic baseboard length. A plain function of the room's numbers and choices.

#include "model/Room.h"

#include <QString>

namespace hk::engine {

using model::RoomLoadResults;

enum class LoadStop {
    None,              // calculated
    ZeroLoad,          // BTU = 0
    ZeroHumidity,      // HS = 0
    EqualTemperatures, // outside summer temperature = inside
    PassLimit,         // the duct gain never became positive
    InvalidValue,      // a member is not a number, or a value went out of range
};

struct RoomLoadOutcome {
    LoadStop stop = LoadStop::None;
    RoomLoadResults results; // meaningful only when stop is None
    // For InvalidValue: the member whose text is not a number (badText holds it), or, when
    // computed is true, the value that could not be calculated from the room's numbers.
    QString badMember;
    QString badText;
    bool computed = false;
};

// The calculation proper, over the numbers the room's texts were read as. The room's floor must be
// chosen (Room::loadReady); the caller decides whether the room is ready. A member whose text is
// no number stops the calculation only where it is needed.
RoomLoadOutcome calculateRoomLoads(const model::Room &room);

// The message box text for a warning stop (ZeroLoad .. PassLimit).
QString loadStopText(LoadStop stop);

} // namespace hk::engine
