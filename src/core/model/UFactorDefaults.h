#pragma once
// Where the reading of a stored job takes the U-factors its record may hold none of: U1B, UFB and
// UFC, which a record writes at the job's first save only. They are the defaults of the job's
// construction quality, as a new job of that quality gets them. The job store reads the job; the
// design data that holds the defaults lies above it, so whoever reads a job hands the source in.

#include "model/ConstructionQuality.h"
#include "shared/Notice.h"

#include <QString>
#include <functional>
#include <optional>

namespace hk::model {

struct UnheldUFactors {
    QString U1B; // exposed walls below ground
    QString UFB; // floor on a concrete slab
    QString UFC; // floor between conditioned spaces
};

// The defaults of a quality; none when they cannot be read, with what the user is to be told of
// it added to `told`. Asked only for a job whose record lacks one of the three.
using UFactorDefaults = std::function<std::optional<UnheldUFactors>(ConstructionQuality quality, Notices &told)>;

} // namespace hk::model
