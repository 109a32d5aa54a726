#pragma once
// Reads a U-factor list table of the design-data database: insulation, construction type and
// U-factor of each row, as text, in stored order.

#include <QString>
#include <array>
#include <vector>

namespace hk::loadsheet {

using UFactorRows = std::vector<std::array<QString, 3>>;

// A table that cannot be read gives no rows and a message naming it.
UFactorRows readUFactorTable(const QString &table);

} // namespace hk::loadsheet
