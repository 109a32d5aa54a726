#pragma once
// A new job's design conditions and operating-cost values from the default tables of its
// construction quality, copied into every room.

#include "model/ConstructionQuality.h"
#include "settings/DesignData.h"
#include "shared/JobConditions.h"
#include "shared/Notice.h"
#include "model/JobDocument.h"
#include "model/Job.h"

#include <array>


namespace hk::engine {

// The job's conditions with the defaults in place (UC and UW copied from UR and UF); members
// the tables do not fill keep their values from `conditions`. Throws DefaultsError when a cost
// value is beyond the single-precision range.
JobConditions conditionsFromDefaults(const settings::DefaultTables &tables, JobConditions conditions);

// Copies the job's design values into rooms 1 to 30 and clears their room parameter choices.
void copyDefaultsIntoRooms(const JobConditions &conditions, std::array<model::Room, model::Job::MaxRooms> &rooms);

// Empties the job's cooling and heating loads (COOLBTUH, HEATBTUH) in `conditions`, then reads
// the defaults of `quality` and applies them to the conditions and rooms 1 to 30. When a table
// cannot be read it adds a notice naming it to `told` and applies no default.
bool ApplyJobDefaults(JobConditions &conditions, std::array<model::Room, model::Job::MaxRooms> &rooms,
                      model::ConstructionQuality quality,
                      const QString &designData, Notices &told);
// The same on the open job: its conditions and rooms take the defaults of its quality as it
// starts, which leaves nothing unsaved.
bool ApplyJobDefaults(model::JobDocument &document, const QString &designData, Notices &told);

// A stored job whose record held no U1B, UFB or UFC (empty after reading, as those are written at
// a job's first save only) takes those of the defaults of its quality, as a new job gets them.
// When the tables cannot be read the job keeps them empty and false is returned.
bool fillUnheldUFactors(model::Job &job, const QString &designData);

} // namespace hk::engine
