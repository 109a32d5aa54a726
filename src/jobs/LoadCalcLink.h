#pragma once
// The load worksheet as GoToWorkSheet fills it.

#include "jobs/CustomerWindowLinks.h"

#include <functional>

namespace hk::worksheet {
class LoadCalc;
}

namespace hk {

// The worksheet is asked for at each use, so it may be made after the customer window.
JobWorksheetLink loadWorksheetLink(std::function<worksheet::LoadCalc *()> sheet);

} // namespace hk
