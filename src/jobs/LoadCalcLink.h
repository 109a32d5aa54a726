#pragma once
// The load worksheet as GoToWorkSheet fills it.

#include "jobs/CustomerWindowLinks.h"

namespace hk::worksheet {
class LoadCalc;
}

namespace hk {

JobWorksheetLink loadWorksheetLink(worksheet::LoadCalc &sheet);

} // namespace hk
