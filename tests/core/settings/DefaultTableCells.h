#pragma once
// Default tables whose every cell holds a text of its own, so that a box showing the wrong row
// or column shows.

#include "platform/sqlite/Database.h"
#include "settings/DefaultTableRows.h"

namespace hk::test {

// The text of a cell: its row and column, "r7N", "r13VALUE".
inline QString cellText(int row, const QString &column)
{
    return QStringLiteral("r%1%2").arg(row).arg(column);
}

// Gives every cell of the table, and of one more row after its layout's, its own text.
inline void fillDistinctCells(const QString &designDatabase, const settings::DefaultTableLayout &table)
{
    Database db = Database::open(designDatabase);
    db.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QLatin1String(table.table)));
    for (int row = 1; row <= table.rows + 1; ++row)
        for (const QString &column : table.columns())
            db.execute(QStringLiteral("UPDATE %1 SET \"%2\" = ? WHERE rowid = ?").arg(QLatin1String(table.table), column),
                       {cellText(row, column), row});
}

} // namespace hk::test
