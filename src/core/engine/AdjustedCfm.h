#pragma once
// Whether a room's CFM per ton is one the system-size adjustment gave it, as the duct worksheet
// captions it and the duct sizing report prints it.

#include "model/Job.h"

namespace hk::engine {

// A CFM per ton other than the job's design one (its conditions' HCFM, which Setup gave it and
// Apply New CFM leaves): an adjustment gives every room the same value as its own design one, so
// the room alone cannot tell. A job whose conditions keep none has no design to differ from; 0
// is none. The same text is the same number and is not read.
bool differsFromJobDesign(const model::Job &job, const model::TypedNumber &cfmPerTon);

} // namespace hk::engine
