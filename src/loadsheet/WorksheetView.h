#pragma once
// The worksheet's fields as the engine's view of them, taken from the widgets and put back.

#include "engine/WorksheetViews.h"

namespace hk::loadsheet {

class LoadCalc;

engine::LoadWorksheetView captureView(const LoadCalc &sheet);
void showView(LoadCalc &sheet, const engine::LoadWorksheetView &view);

} // namespace hk::loadsheet
