#pragma once
// The room's typed numbers are the shared TypedNumber, which the job's cost conditions hold too.

#include "shared/TypedNumber.h"

namespace hk::model {

using TypedNumber = hk::TypedNumber;

} // namespace hk::model
