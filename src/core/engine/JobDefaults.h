#pragma once
// A new job's design conditions and operating-cost values from the default tables of its
// construction quality, copied into every room.

#include "model/ConstructionQuality.h"
#include "settings/DesignData.h"
#include "shared/JobConditions.h"
#include "shared/Notice.h"
#include "model/JobDocument.h"
#include "model/Job.h"
#include "model/UFactorDefaults.h"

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

// The U-factors a stored job's record may hold none of (U1B, UFB, UFC), from the default tables of
// the design data at `designData`, for the job store's reading of a job (jobstore::readJob). A
// table that cannot be read gives none and is named to the user, with what the job is left without.
model::UFactorDefaults designUFactorDefaults(const QString &designData);

} // namespace hk::engine
