#pragma once
// The four default tables of the design-data database as the default design data window edits
// them: which rows it shows, how each row is named in messages, the rule a value must meet before
// it is stored and what a new job makes of it. Rows are counted from 1 in stored order; rows that
// no line shows (temperatures 6, 13, 15, 16; U-factors 8) are stepped over but must exist. Where
// a row stands on the window and which box shows each cell are the window's
// (setup/defaults/DefaultTableBoxes.h).

#include "model/RoomValues.h"
#include "shared/ValueRanges.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

namespace hk::settings {

enum class DefaultTab { Temperatures = 0, UFactors = 1, Conditions = 2, OperatingCosts = 3 };
inline constexpr int DefaultTabCount = 4;

// What a cell may hold. Every rule takes the trimmed text of one complete number (no blanks
// inside, no thousands separator, nothing after it); an empty cell stores "0".
enum class ValueRule {
    AboveZero,   // no sign; zero stores "0"
    SignAllowed, // a leading minus allowed; zero stores "0"
    Factor,      // no sign; stored as typed, zero included (the operating-cost factors)
};

// The season of a design temperature; the other tables have none.
enum class Season { None, Summer, Winter };

// One row the window edits, in each of the table's columns.
struct DefaultLine {
    int row;             // row of the table, from 1
    Season season;
    const char *caption; // the line's caption, dot leader included
    ValueRule rule;
    // The member of every room of a new job that takes the value; none for the operating costs.
    const char *roomMember = nullptr;
    // What an operating cost is, for its range; a room's value is what its member is.
    std::optional<ValueKind> costKind = std::nullopt;

    std::optional<ValueKind> kind() const { return roomMember ? model::roomValueKind(roomMember) : costKind; }
};

struct DefaultTableLayout {
    DefaultTab tab;
    const char *table;     // "DEFTEMPERATURE"
    int rows;              // rows the table must hold
    bool bySet;            // columns C, P, N, B; otherwise the one column VALUE
    std::span<const DefaultLine> lines; // in row order, the order they are written

    QStringList columns() const;
    int columnCount() const { return bySet ? 4 : 1; }
    int cellCount() const { return static_cast<int>(lines.size()) * columnCount(); }
    // Where a line's cell stands among the table's cells (CellTexts): line after line, each
    // line's columns in order.
    qsizetype cellIndex(qsizetype line, int column) const { return line * columnCount() + column; }
    // The same by the row the line shows; -1 for a row no line shows.
    qsizetype cellOfRow(int row, int column) const;
};

const DefaultTableLayout &defaultTableLayout(DefaultTab tab);
const std::array<DefaultTab, DefaultTabCount> &defaultTabs();

// The texts of a table's cells, in the order of cellIndex.
using CellTexts = QStringList;

// How messages name a cell: its line's caption without the dot leader, the season on the
// Temperatures tab and the set ("Outside Temperature (Above Ground), Winter, Custom").
QString boxTitle(const DefaultTableLayout &table, const DefaultLine &line, int column);

} // namespace hk::settings
