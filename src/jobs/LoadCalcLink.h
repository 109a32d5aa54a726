#pragma once
// The load worksheet as GoToWorkSheet fills it.

#include "jobs/CustomerWindowLinks.h"

#include <functional>

namespace hk::loadsheet {
class LoadCalc;
}

namespace hk {

// The worksheet is asked for at each use, so it may be made after the customer window.
JobWorksheetLink loadWorksheetLink(std::function<loadsheet::LoadCalc *()> sheet);

} // namespace hk
