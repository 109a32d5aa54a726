#pragma once
// One room of the open job: 119 text members in a fixed order. A member stored in the job's
// room table bears the name of its column; ROOMRETURNCFM is kept in memory only and the two
// reserved members stay empty.

#include <QString>
#include <array>

namespace hk::jobstore {

// X(number, name, stored)
#define HK_ROOM_MEMBERS(X)                                                                         \
    X(0, S, true) X(1, A, true) X(2, B, true) X(3, H, true) X(4, L1, true) X(5, L2, true)          \
    X(6, WN, true) X(7, WE, true) X(8, WW, true) X(9, W, true) X(10, WS, true) X(11, ED, true)     \
    X(12, ND, true) X(13, NP, true) X(14, LW, true) X(15, LF, true) X(16, DL, true)               \
    X(17, NM, true) X(18, HP, true) X(19, ASF, true) X(20, AL, true)                               \
    X(21, DefaultFloor, true) X(22, DefaultRoof, true) X(23, DefaultOutsideTemp, true)             \
    X(24, ROOMNOTE, true) X(25, SQFT, true) X(26, CUFT, true) X(27, ROOMCFM, true)                 \
    X(28, DUCTCFM, true) X(29, Reserved29, false) X(30, TOTALCFM, true) X(31, DUCTSIZE, true)      \
    X(32, GRILLSIZE, true) X(33, MULTIPLEDUCTSIZE, true) X(34, MULTIPLEGRILLSIZE, true)            \
    X(35, NUMSUPPLYRUNS, true) X(36, ROOMCFMPEROUTLET, true) X(37, ROOMRETURNGRILL, true)          \
    X(38, ROOMRETURNCFM, false) X(39, ROOMRETURNDUCT, true) X(40, CENTRALRETURNGRILL, true)        \
    X(41, CENTRALRETURNCFM, true) X(42, CENTRALRETURNDUCT, true) X(43, MULTIPLERETURNGRILL, true)  \
    X(44, NUMBERRETURNS, true) X(45, MULTIPLERETURNDUCT, true) X(46, MULTIPLERETURNCFM, true)      \
    X(47, Reserved47, false) X(48, DUCTNOTE, true) X(49, U1, true) X(50, U1B, true)                \
    X(51, U2, true) X(52, UR, true) X(53, URB, true) X(54, UF, true) X(55, UFB, true)              \
    X(56, UFC, true) X(57, UD, true) X(58, UG, true) X(59, UC, true) X(60, UW, true)               \
    X(61, TM, true) X(62, TMB, true) X(63, TI, true) X(64, IW, true) X(65, TN, true)               \
    X(66, A2W, true) X(67, AW, true) X(68, AWB, true) X(69, TR, true) X(70, TR2, true)             \
    X(71, RW, true) X(72, RW2, true) X(73, TF, true) X(74, TF2, true) X(75, TF3, true)             \
    X(76, TF4, true) X(77, FW, true) X(78, FW2, true) X(79, FW3, true) X(80, FW4, true)            \
    X(81, FS, true) X(82, FL, true) X(83, FI, true) X(84, DSF, true) X(85, DW, true)               \
    X(86, HW, true) X(87, HS, true) X(88, CMP, true) X(89, ACF, true) X(90, SF, true)              \
    X(91, HCFM, true) X(92, HYDR, true) X(93, WQ, true) X(94, QR, true) X(95, QF, true)            \
    X(96, QG, true) X(97, QD, true) X(98, QS, true) X(99, QT, true) X(100, ISF, true)              \
    X(101, IL, true) X(102, VS, true) X(103, VL, true) X(104, DG, true) X(105, BS, true)           \
    X(106, BL, true) X(107, BTU, true) X(108, T, true) X(109, WTL, true) X(110, SW, true)          \
    X(111, L8, true) X(112, DHL, true) X(113, QW, true) X(114, HHEAT, true) X(115, GTHG, true)     \
    X(116, GTHL, true) X(117, GTTONS, true) X(118, GTHHEAT, true)

struct RoomRecord {
#define HK_DECLARE_ROOM_MEMBER(n, name, stored) QString name;
    HK_ROOM_MEMBERS(HK_DECLARE_ROOM_MEMBER)
#undef HK_DECLARE_ROOM_MEMBER

    static constexpr int MemberCount = 119;

    struct MemberInfo {
        int number;
        const char *name;
        bool stored;
        QString RoomRecord::*member;
    };
    // The members in their fixed order, numbers 0 to 118.
    static const std::array<MemberInfo, MemberCount> &members();

    QString &operator[](int number);
    const QString &operator[](int number) const;

    // A slot is empty when its name is empty text or "na", compared exactly.
    bool isEmptySlot() const { return S.isEmpty() || S == QLatin1String("na"); }
    void erase() { *this = RoomRecord{}; }
};

// Rooms 1 to 30 are used; slots 31 to 34 stay empty. Index 0 is unused so slot n is rooms[n].
class RoomList {
public:
    static constexpr int SlotCount = 34;
    static constexpr int MaxRooms = 30;

    RoomRecord &operator[](int slot) { return m_slots.at(static_cast<size_t>(slot)); }
    const RoomRecord &operator[](int slot) const { return m_slots.at(static_cast<size_t>(slot)); }
    void erase();

private:
    std::array<RoomRecord, SlotCount + 1> m_slots{};
};

} // namespace hk::jobstore
