#pragma once
// Writes CompanySettings into the settings record Table1 of the program folder's settings
// database: the first row, added when the table has none. Reads the duct size row DuctSpec of a
// settings database, as the start and the window that writes it both do.

#include "settings/SettingsRecord.h"
#include "shared/CompanySettings.h"

#include <QString>

namespace hk::settings {

// Throws AppError when the database or table cannot be opened or the row cannot be written, and
// NotADatabase, naming the file and its folder, when the database is damaged: nothing is written
// into it until it is repaired or replaced.
void saveSettingsRecord(const CompanySettings &settings, const QString &programFolder);

// The duct size row DuctSpec of the settings database `file` by the reading rule of
// readDuctSizes, a field that cannot be read reported. Throws AppError when the database or the
// table cannot be opened, or the table has no row.
DuctSizeTables readDuctSizeRow(const QString &file, const ErrorReport &report);

// What the user is told of a damaged settings database: the file, its folder, and the way out.
QString damagedSettingsText(const QString &path);

} // namespace hk::settings