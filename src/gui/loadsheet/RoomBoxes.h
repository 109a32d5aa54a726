#pragma once
// The parameter line's hint. Each room box's value, caption and width are the room value table's
// (model/RoomValues.h).

#include <QString>

namespace hk::loadsheet {

// The one text the parameter line shows while a room has no room parameters.
inline const QString RoomParametersHint = QStringLiteral(
    "Click on ROOM PARAMETERS to specify air temperatures and UFactors that affect this room");

} // namespace hk::loadsheet
