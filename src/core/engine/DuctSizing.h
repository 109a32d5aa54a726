#pragma once
// Branch duct sizing by air-flow band: plain functions of the room's numbers and the duct size
// tables. Sizes are texts looked up in the tables, never computed.

#include "model/RoomResults.h"
#include "shared/CompanySettings.h"

#include <QString>
#include <cstdint>

namespace hk::engine {

using model::DuctPair;
using model::ReturnSizing;
using model::RoomDuctSizing;
using model::SizeOutOfRange;

// Band k (0-based) of a value: above bound k-1, at most bound k; -1 above the last bound.
int supplyBand(float cfm);
int returnBand(float cfm);
DuctPair supplySizes(float cfm, const DuctSizeTables &tables);
DuctPair returnSizes(float cfm, const DuctSizeTables &tables);

// cfmPerTon from the job or the defaults; btu, a, b, h as read strictly from the room.
RoomDuctSizing sizeRoomDucts(std::int16_t cfmPerTon, float btu, float a, float b, float h,
                             const DuctSizeTables &tables);

ReturnSizing sizeReturns(float allRoomsCFM, const DuctSizeTables &tables);

} // namespace hk::engine
