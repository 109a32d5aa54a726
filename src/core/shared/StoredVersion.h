#pragma once
// The job as the job database kept it when this program last read or saved it: what a save
// compares the stored job with before writing over it, and what it writes whole again when
// another machine deleted the job meanwhile.

#include "shared/JobRecord.h"

#include <cstdint>

namespace hk {

struct StoredVersion {
    std::int64_t jobNumber = 0;
    std::int64_t change = 0; // the job's change number then: every save and every deletion raises it
    JobRecord record;        // its Projects record then
};

} // namespace hk
