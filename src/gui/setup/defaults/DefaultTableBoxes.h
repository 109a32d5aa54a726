#pragma once
// The boxes of the default design data window: for each line of a default table (the table's
// rows, settings/DefaultTableRows.h), the line of its tab it stands on, its caption label and the
// box of each column, C, P, N, B (the operating costs: the one VALUE box).

#include "settings/DefaultTableRows.h"

#include <QString>
#include <array>
#include <span>

namespace hk::setup {

struct DefaultBoxLine {
    int row;                           // the table's row the line shows
    int line;                          // line of the tab, from the top, from 1
    const char *label;                 // the caption label ("lblTemperatures_0")
    std::array<const char *, 4> boxes; // the boxes of the columns C, P, N, B (VALUE: the first)
};

// A table's lines in the order of its rows (settings::DefaultTableLayout::lines), one for each.
std::span<const DefaultBoxLine> defaultBoxLines(settings::DefaultTab tab);

// A box's name: the box of a table's cell (in the order of settings::CellTexts).
QString cellBox(settings::DefaultTab tab, qsizetype cell);

} // namespace hk::setup
