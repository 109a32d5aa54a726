#pragma once
// Loading and saving one default table of the design-data database for the default design data
// window: the boxes' texts in, the rows by position, each table written whole in one transaction.

#include "settings/DesignData.h"
#include "settings/DefaultTableLayout.h"

#include <QHash>
#include <QString>
#include <optional>

namespace hk::settings {

// The text of each box of a table, by the box's name.
using BoxTexts = QHash<QString, QString>;

// The text a box stores under its row's rule, or nullopt when the rule refuses it. The typed
// text is trimmed; an empty box stores "0"; a complete number the row allows is stored as it
// stands after trimming ("072", ".5", "-12"), except that zero stores "0" on the rows that keep
// values above zero.
std::optional<QString> storedText(const QString &typed, ValueRule rule);

// A box whose text its row refuses.
struct RefusedBox {
    QString box;
    QString title;  // the box as messages name it (boxTitle)
    QString reason; // why, when not for being no number the row takes
};

// The first box, in the order the table is written, whose text its row refuses: no number the
// row takes, or longer than the rooms of a new job keep of the value it goes into.
std::optional<RefusedBox> firstRefusedBox(const DefaultTableLayout &table, const BoxTexts &texts);

// Every box of the table with the text of its cell, as stored (a Null cell gives an empty box).
// Throws settings::DefaultsError naming the table when the database or the table cannot be read,
// or the table lacks a column or rows; AppError(FileInUse) when another program holds the file.
BoxTexts loadDefaultTable(const QString &databasePath, const DefaultTableLayout &table);
// The same from a database already open, so several tables are read with one wait for the file.
BoxTexts loadDefaultTable(const Database &db, const DefaultTableLayout &table);

// Writes every box of the table into its cell, in one transaction: either all are stored or
// none. Returns the refused box, with nothing written, when a text fails its row's rule; throws
// settings::DefaultsError naming the table when the database refuses the write, AppError(FileInUse)
// with nothing written when another program holds the file.
std::optional<RefusedBox> saveDefaultTable(const QString &databasePath, const DefaultTableLayout &table,
                                           const BoxTexts &texts);
std::optional<RefusedBox> saveDefaultTable(Database &db, const DefaultTableLayout &table, const BoxTexts &texts);

} // namespace hk::settings