#pragma once
// What a room's calculation and duct sizing give, as numbers; sizes are texts looked up in the
// duct size tables. The stored and shown texts are made from these where they are stored or shown.

#include <QString>
#include <cstdint>

namespace hk::model {

// The 22 load results in the order they are stored.
#define HK_ROOM_RESULTS(X)                                                                         \
    X(WQ) X(QR) X(QF) X(QG) X(QD) X(QS) X(QT) X(ISF) X(IL) X(VS) X(VL) X(DG) X(BS) X(BL) X(BTU)    \
    X(T) X(WTL) X(SW) X(L8) X(DHL) X(QW) X(HHEAT)

// Each result as the calculation worked it out, in single precision. What the job keeps is its
// standard text; a later step that reads the result reads that text's number
// (num::singleTextValue), as reading the stored job back would.
struct RoomLoadResults {
#define HK_DECLARE_RESULT(name) float name = 0.0f;
    HK_ROOM_RESULTS(HK_DECLARE_RESULT)
#undef HK_DECLARE_RESULT
    bool operator==(const RoomLoadResults &) const = default;
};

// The text of a size beyond the last band of a table.
inline const QString SizeOutOfRange = QStringLiteral("out of range");

struct DuctPair {
    QString duct;
    QString grille;
    bool operator==(const DuctPair &) const = default;
};

struct RoomDuctSizing {
    float floorArea = 0;
    float volume = 0;
    float roomCFM = 0;         // a whole number
    DuctPair singleRun;        // supply duct and grille for one run
    std::int16_t runs = 1;
    float cfmPerRun = 0;       // 0 for a single run
    DuctPair perRun;           // empty for a single run
    DuctPair roomReturn;
    bool operator==(const RoomDuctSizing &) const = default;
};

// The most air one return of several takes.
inline constexpr float MaxCFMPerReturn = 1000;

// The job's central returns, sized from the air flow of all its rooms.
struct ReturnSizing {
    float allRoomsCFM = 0;
    DuctPair central;          // one central return
    std::int16_t count = 0;    // several central returns; 0 when none fits
    float cfmPerReturn = 0;
    DuctPair multiple;
    bool overThousand = false; // allRoomsCFM above MaxCFMPerReturn: each return must stay under it
    bool operator==(const ReturnSizing &) const = default;
};

} // namespace hk::model
