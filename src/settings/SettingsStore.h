#pragma once
// Writes CompanySettings into the settings record Table1 of the program folder's settings
// database: the first row, added when the table has none.

#include "shared/CompanySettings.h"

#include <QString>

namespace hk::settings {

// Throws AppError when the database or table cannot be opened or the row cannot be written.
void saveSettingsRecord(const CompanySettings &settings, const QString &programFolder);

} // namespace hk::settings