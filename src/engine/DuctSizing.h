#pragma once
// Branch duct sizing by air-flow band: plain functions of the room's numbers and the duct size
// tables. Sizes are texts looked up in the tables, never computed.

#include "shared/CompanySettings.h"

#include <QString>
#include <cstdint>

namespace hk::engine {

// The text of a size beyond the last band of a table.
inline const QString SizeOutOfRange = QStringLiteral("out of range");

struct DuctPair {
    QString duct;
    QString grille;
    bool operator==(const DuctPair &) const = default;
};

// Band k (0-based) of a value: above bound k-1, at most bound k; -1 above the last bound.
int supplyBand(float cfm);
int returnBand(float cfm);
DuctPair supplySizes(float cfm, const DuctSizeTables &tables);
DuctPair returnSizes(float cfm, const DuctSizeTables &tables);

struct RoomDuctSizing {
    float floorArea = 0;
    float volume = 0;
    float roomCFM = 0;         // a whole number
    DuctPair singleRun;        // supply duct and grille for one run
    std::int16_t runs = 1;
    float cfmPerRun = 0;       // 0 for a single run
    DuctPair perRun;           // empty for a single run
    DuctPair roomReturn;
};

// cfmPerTon from the job or the defaults; btu, a, b, h as read strictly from the room.
RoomDuctSizing sizeRoomDucts(std::int16_t cfmPerTon, float btu, float a, float b, float h,
                             const DuctSizeTables &tables);

struct ReturnSizing {
    float allRoomsCFM = 0;
    DuctPair central;          // one central return
    std::int16_t count = 0;    // several central returns; 0 when none fits
    float cfmPerReturn = 0;
    DuctPair multiple;
    bool overThousand = false; // returns must stay under 1000 CFM each
};

ReturnSizing sizeReturns(float allRoomsCFM, const DuctSizeTables &tables);

} // namespace hk::engine
