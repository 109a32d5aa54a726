/*
 * Opens the design-data database read-only from the program folder, walks the named table in
 * stored order and copies the first three fields of each record, as text, into one row. Any
 * AppError shows a message naming the table and gives back no rows.
 */
#include "loadsheet/UFactorTables.h"

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/DatabaseFiles.h"
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/NumberText.h"

namespace hk::loadsheet {

UFactorRows readUFactorTable(const QString &table)
{
    UFactorRows rows;
    try {
        Database db = Database::open(appState().ProgramFolder + dbfile::designData(), OpenMode::ReadOnly);
        Recordset rs = db.openTable(table, RecordsetKind::Snapshot);
        for (int row = 0; row < rs.recordCount(); ++row) {
            // The first pass moves to the first record and each later pass moves on by one; a
            // table of zero records never enters the loop and gives an empty list.
            row == 0 ? rs.moveFirst() : rs.moveNext();
            std::array<QString, 3> values;
            // A record with fewer than three fields leaves the remaining strings of its row empty.
            for (int column = 0; column < 3 && column < rs.fieldCount(); ++column)
                values[static_cast<size_t>(column)] = rs.field(column).text();
            rows.push_back(values);
        }
    } catch (const AppError &error) {
        // The list stays empty; the boxes can still be typed into.
        showMessage(QStringLiteral("Error reading the U-factor list ") + table + QStringLiteral(":") +
                        num::errorNumberText(error.number()),
                    Buttons::OK, QStringLiteral("U-Factors"));
        return {};
    }
    return rows;
}

} // namespace hk::loadsheet
