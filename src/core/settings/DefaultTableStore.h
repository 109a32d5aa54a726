#pragma once
// Loading and saving one default table of the design-data database for the default design data
// window: the texts of its cells in, the rows by position, each table written whole in one
// transaction.

#include "settings/DesignData.h"
#include "settings/DefaultTableRows.h"

#include <QString>
#include <optional>

namespace hk::settings {

// The text a cell stores under its row's rule, or nullopt when the rule refuses it. The typed
// text is trimmed; an empty cell stores "0"; a complete number the row allows is stored as it
// stands after trimming ("072", ".5", "-12"), except that zero stores "0" on the rows that keep
// values above zero.
std::optional<QString> storedText(const QString &typed, ValueRule rule);

// A cell whose text its row refuses.
struct RefusedCell {
    qsizetype cell; // in the order of CellTexts
    QString title;  // the cell as messages name it (boxTitle)
    QString reason; // why: the box's range (rangeRefusal), or the room's width; empty for a row of no range
};

// The first cell, in the order the table is written, whose text its row refuses: no number the
// row takes, or longer than the rooms of a new job keep of the value it goes into.
std::optional<RefusedCell> firstRefusedCell(const DefaultTableLayout &table, const CellTexts &texts);

// The text of every cell the window shows, as stored (a Null cell gives an empty text).
// Throws settings::DefaultsError naming the table when the database or the table cannot be read,
// or the table lacks a column or rows; AppError(FileInUse) when another program holds the file.
CellTexts loadDefaultTable(const QString &databasePath, const DefaultTableLayout &table);
// The same from a database already open, so several tables are read with one wait for the file.
CellTexts loadDefaultTable(const Database &db, const DefaultTableLayout &table);

// Writes every cell's text, in one transaction: either all are stored or none. Returns the
// refused cell, with nothing written, when a text fails its row's rule; throws
// settings::DefaultsError naming the table when the database refuses the write, AppError(FileInUse)
// with nothing written when another program holds the file.
std::optional<RefusedCell> saveDefaultTable(const QString &databasePath, const DefaultTableLayout &table,
                                            const CellTexts &texts);
std::optional<RefusedCell> saveDefaultTable(Database &db, const DefaultTableLayout &table, const CellTexts &texts);

} // namespace hk::settings