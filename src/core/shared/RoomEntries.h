#pragma once
// What the room boxes of the load worksheet hold as typed: kept by the job document until the
// room takes it (Calculate, a step to another room), so never the job's and never unsaved.
// Members are named as the room's values they become.

#include <QString>

namespace hk {

// The 20 numbers of a room the load worksheet's boxes take, in their tab order.
#define HK_ROOM_INPUT_NUMBERS(X)                                                                   \
    X(A) X(B) X(H) X(L1) X(L2) X(WN) X(WE) X(WW) X(W) X(WS) X(ED) X(ND) X(NP) X(LW) X(LF) X(DL)    \
    X(NM) X(HP) X(ASF) X(AL)
// The room's name and those numbers.
#define HK_ROOM_INPUTS(X) X(S) HK_ROOM_INPUT_NUMBERS(X)

struct RoomInputEntries {
#define HK_DECLARE_ENTRY(member) QString member;
    HK_ROOM_INPUTS(HK_DECLARE_ENTRY)
#undef HK_DECLARE_ENTRY
    bool operator==(const RoomInputEntries &) const = default;
};

} // namespace hk
