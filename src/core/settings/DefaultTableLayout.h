#pragma once
// The four default tables of the design-data database as the default design data window shows
// them: which box holds which row and column, where the box stands on its tab, and the rule a
// value must meet before it is stored. Rows are counted from 1 in stored order; rows that no box
// shows (temperatures 6, 13, 15, 16; U-factors 8) are stepped over but must exist.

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

// What a box may hold. Every rule takes the trimmed text of one complete number (no blanks
// inside, no thousands separator, nothing after it); an empty box stores "0".
enum class ValueRule {
    AboveZero,   // no sign; zero stores "0"
    SignAllowed, // a leading minus allowed; zero stores "0"
    Factor,      // no sign; stored as typed, zero included (the operating-cost factors)
};

// One line of boxes: the row it holds and its place on the tab.
struct DefaultLine {
    int row;                           // row of the table, from 1
    int line;                          // line of the tab, from the top, from 1
    int half;                          // Temperatures: 0 the summer boxes, 1 the winter boxes
    const char *label;                 // the line's caption label ("lblTemperatures_0")
    const char *caption;               // its caption, dot leader included
    std::array<const char *, 4> boxes; // the boxes of the columns C, P, N, B (VALUE: the first)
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
    int boxCount() const { return static_cast<int>(lines.size()) * (bySet ? 4 : 1); }
};

const DefaultTableLayout &defaultTableLayout(DefaultTab tab);
const std::array<DefaultTab, DefaultTabCount> &defaultTabs();

// How messages name a box: its line's caption without the dot leader, the season on the
// Temperatures tab and the set ("Outside Temperature (Above Ground), Winter, Custom").
QString boxTitle(const DefaultTableLayout &table, const DefaultLine &line, int column);

} // namespace hk::settings