#pragma once
// The loads of one room: summer gain with its duct gain, cooling load in BTUH and tons, winter
// loss and hydronic baseboard length. A plain function of the room's record.

#include "shared/RoomRecord.h"

#include <QString>

namespace hk::engine {

// The 22 results in the order they are stored.
#define HK_ROOM_RESULTS(X)                                                                         \
    X(WQ) X(QR) X(QF) X(QG) X(QD) X(QS) X(QT) X(ISF) X(IL) X(VS) X(VL) X(DG) X(BS) X(BL) X(BTU)    \
    X(T) X(WTL) X(SW) X(L8) X(DHL) X(QW) X(HHEAT)

struct RoomLoadResults {
#define HK_DECLARE_RESULT(name) float name = 0.0f;
    HK_ROOM_RESULTS(HK_DECLARE_RESULT)
#undef HK_DECLARE_RESULT
};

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

// The calculation proper. The room's choices must be made (DefaultFloor of 4 or more characters);
// the caller decides whether the room is ready.
RoomLoadOutcome calculateRoomLoads(const RoomRecord &room);

// Writes the 22 results into the record in their single-precision text form.
void storeRoomLoadResults(RoomRecord &room, const RoomLoadResults &results);

// The message box text for a warning stop (ZeroLoad .. PassLimit).
QString loadStopText(LoadStop stop);

} // namespace hk::engine
