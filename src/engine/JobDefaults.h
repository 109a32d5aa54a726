#pragma once
// A new job's design conditions and operating-cost values from the default tables of its
// construction quality, copied into every room.

#include "shared/JobConditions.h"
#include "shared/RoomRecord.h"

#include <QString>
#include <array>

namespace hk::engine {

// The rows of the four default tables in their stored order, as text; rows the defaults do not
// use stay empty.
struct DefaultTables {
    std::array<QString, 20> temperatures;   // DEFTEMPERATURE, the quality's column
    std::array<QString, 10> uFactors;       // DEFUFACTORS, the quality's column
    std::array<QString, 12> conditions;     // DEFCONDITIONS, the quality's column
    std::array<QString, 14> operatingCosts; // DEFOPCOST, column VALUE
};

// A default table that cannot be read: which one, and why.
struct DefaultsError {
    QString table;
    QString detail;
};

// Reads the four tables from the design-data database; throws DefaultsError.
DefaultTables readDefaultTables(const QString &databasePath, const QString &column);

// The job's conditions with the defaults in place (UC and UW copied from UR and UF); members
// the tables do not fill keep their values from `conditions`. Throws DefaultsError when a cost
// value is beyond the single-precision range.
JobConditions conditionsFromDefaults(const DefaultTables &tables, JobConditions conditions);

// Copies the job's design values into rooms 1 to 30 and clears their room parameter choices.
void copyDefaultsIntoRooms(const JobConditions &conditions, RoomList &rooms);

// Reads the defaults of the job's ConstructionQuality and applies them to the job and all 30
// rooms. When a table cannot be read it says which in a message and changes nothing.
bool ApplyJobDefaults();

} // namespace hk::engine
