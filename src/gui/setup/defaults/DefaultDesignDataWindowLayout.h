#pragma once
// The default design data window's controls: the background, the tab control with its four
// tabs, each tab's panel of default boxes with its captions, and the reference panels (the state
// list with the city grid, the U-factor list buttons with their grid).

#include "settings/DefaultTableRows.h"
#include "shared/widgets/ControlTable.h"

namespace hk::setup {

const ControlTable &lsetup2Controls();

// The page of the tab control that holds a tab's controls.
QString tabPageName(settings::DefaultTab tab);

} // namespace hk::setup
