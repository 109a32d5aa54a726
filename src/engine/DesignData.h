#pragma once
// Reads of the design-data database ("LOADDATA.MDB") that the engine needs.

#include <QString>

namespace hk::engine {

// The column of the default tables for a construction quality: "Custom" C, "Poor" P, "Best" B,
// anything else N (the comparison is exact).
QString qualityColumn(const QString &constructionQuality);

// The air-handler CFM per ton of the defaults: the given column of DEFCONDITIONS in the row
// whose ID is 11, as text. Throws AppError when the file, the table, the row or the field
// cannot be read.
QString defaultCfmPerTonText(const QString &databasePath, const QString &column);

} // namespace hk::engine
