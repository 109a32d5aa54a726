#pragma once
// Reads of the design-data database ("LOADDATA.MDB") that the engine needs.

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

// The column of the default tables for a construction quality: "Custom" C, "Poor" P, "Best" B,
// anything else N (the comparison is exact).
QString qualityColumn(const QString &constructionQuality);

// The air-handler CFM per ton of the defaults: the given column of DEFCONDITIONS in the row
// whose ID is 11, as text. Throws AppError when the file, the table, the row or the field
// cannot be read.
QString defaultCfmPerTonText(const QString &databasePath, const QString &column);

} // namespace hk::engine
