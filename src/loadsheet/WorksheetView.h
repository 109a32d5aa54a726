#pragma once
// The worksheet's fields as the engine's view of them, taken from the widgets and put back.

#include "engine/WorksheetViews.h"
#include "loadsheet/WorksheetLinks.h"

namespace hk::loadsheet {

class LoadCalc;

engine::LoadWorksheetView captureView(const LoadCalc &sheet);
void showView(LoadCalc &sheet, const engine::LoadWorksheetView &view);

engine::DuctWorksheetView captureDuct(const WorksheetLinks &links);
void showDuct(const WorksheetLinks &links, const engine::DuctWorksheetView &duct);
engine::QualityOptions qualityOptions(const WorksheetLinks &links);

} // namespace hk::loadsheet
