#pragma once
// Removing the current room: the rooms after it move up, the last slot is emptied and both
// worksheets are recalculated and shown again.

#include "shared/WorksheetViews.h"

namespace hk::engine {

void DeleteRoom(LoadWorksheetView &load, DuctWorksheetView &duct, const QualityOptions &options);

} // namespace hk::engine
