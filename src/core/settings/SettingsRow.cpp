/*
 * Reads chosen fields of a table's first row into text, collecting failures instead of throwing,
 * and writes texts back into that row inside one transaction. openFirstRow positions both on the
 * row and refuses an empty table.
 */
#include "settings/SettingsRow.h"

#include "platform/files/AppError.h"
#include "platform/replacement/DamagedDatabase.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"

namespace hk::settings {

namespace {

Recordset openFirstRow(const Database &db, const QString &table)
{
    Recordset rs = db.openTable(table);
    // An empty table throws NoCurrentRecord, which loadFirstRow records and saveFirstRow lets
    // through.
    if (rs.recordCount() == 0)
        throw AppError(err::NoCurrentRecord, QStringLiteral("the table %1 has no row").arg(table));
    rs.moveFirst();
    return rs;
}

} // namespace

LoadedRow loadFirstRow(const QString &databasePath, const QString &table, const QStringList &fields)
{
    LoadedRow loaded;
    // Every failing field is listed, but only the first failure's number and description are kept.
    const auto failed = [&loaded](const QStringList &unread, const AppError &error, const QString &what) {
        loaded.unread << unread;
        if (loaded.errorNumber == 0) {
            loaded.errorNumber = error.number();
            loaded.failure = what;
        }
    };
    Recordset rs;
    try {
        const Database db = Database::open(databasePath, OpenMode::ReadOnly);
        rs = openFirstRow(db, table);
    } catch (const AppError &error) {
        // If the file or the row cannot be opened, every field asked for counts as unread.
        failed(fields, error, QString::fromStdString(error.what()));
        return loaded;
    }
    for (const QString &field : fields) {
        try {
            loaded.values << FieldText{field, rs.field(field).textOr(QString())};
        } catch (const AppError &error) {
            failed({field}, error, QStringLiteral("the table %1 has no field %2").arg(table, field));
        }
    }
    return loaded;
}

void saveFirstRow(const QString &databasePath, const QString &table, const QList<FieldText> &values)
{
    if (values.isEmpty())
        return;
    Database db = Database::open(databasePath, OpenMode::Shared);
    Transaction transaction = db.transaction();
    // The damage check runs inside the transaction and before any edit, and commit is the last
    // step, so a throw anywhere above it leaves nothing committed.
    refuseWritingIfDamaged(db);
    Recordset rs = openFirstRow(db, table);
    rs.edit();
    for (const FieldText &value : values)
        rs.setField(value.field, value.text);
    rs.update();
    transaction.commit();
}

} // namespace hk::settings
