#pragma once
// The duct size table DuctSpec of the settings database and the 64 boxes of the duct
// specifications window: one row, a duct and a grille size per air-flow band, stored exactly as
// typed (blanks included, at most 20 characters).

#include "settings/SettingsRow.h"

#include <QList>

namespace hk::setup {

inline constexpr int DuctSizeLength = 20;

// SDSize1..9 (txtSupplyDuct1..9), SGSize1..9 (txtSupplyGrill1..9), RDSize1..23
// (txtReturnDuct1..23), RGSize1..23 (txtReturnGrill1..23): the order of reading and writing.
const QList<settings::RowField> &ductSpecBoxes();

} // namespace hk::setup
