/*
 * Saves the company settings into the first row of Table1 within one transaction, reads the first
 * row of DuctSpec into the duct size tables, and builds the message shown for a damaged settings
 * file. The save opens the file in the program folder that it is given, and checks for damage
 * before it touches any table.
 */
#include "settings/SettingsStore.h"

#include "settings/SettingsRecord.h"
#include "platform/replacement/DamagedDatabase.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FilePaths.h"

namespace hk::settings {

void saveSettingsRecord(const CompanySettings &settings, const QString &programFolder)
{
    Database database = Database::open(joinPath(programFolder, dbfile::settings()), OpenMode::Shared);
    Transaction transaction = database.transaction();
    // The damage check comes after the transaction starts and before Table1 is opened, so a
    // damaged file throws before any row is changed.
    refuseWritingIfDamaged(database);
    Recordset table1 = database.openTable(QStringLiteral("Table1"));
    // An empty table gets its first row added; otherwise only the first row is edited, and any
    // later rows are left as they stand.
    if (table1.bof() || table1.eof()) {
        table1.addNew();
    } else {
        table1.moveFirst();
        table1.edit();
    }
    // The fields written are exactly those settingsFieldNames lists, each taking the value
    // settingsMember gives for it.
    for (const QString &field : settingsFieldNames())
        table1.setField(field, settingsMember(settings, field));
    // The row is written before the commit; an exception thrown earlier leaves the commit
    // unreached.
    table1.update();
    transaction.commit();
}

DuctSizeTables readDuctSizeRow(const QString &file, const ErrorReport &report)
{
    Database data = Database::open(file, OpenMode::Shared);
    // Opened as a snapshot because the row is only read.
    Recordset ductSpec = data.openTable(QStringLiteral("DuctSpec"), RecordsetKind::Snapshot);
    if (ductSpec.recordCount() == 0) // one message for the missing row, not one per field
        throw AppError(err::NoCurrentRecord, QStringLiteral("DuctSpec has no row"));
    ductSpec.moveFirst();
    DuctSizeTables sizes;
    readDuctSizes(
        [&ductSpec](const QString &field) -> std::optional<QString> {
            const FieldValue value = ductSpec.field(field);
            // A Null field becomes none, while an empty text stays an empty text, so
            // DuctSizeTables can tell the two apart.
            if (value.isNull())
                return std::nullopt;
            return value.text();
        },
        sizes, report);
    return sizes;
}

QString damagedSettingsText(const QString &path)
{
    // The "\r" starts a new line in the message, as the program's other message texts do.
    return damagedFileText(path)
           + QStringLiteral("\rNothing is written into it until it is repaired (Setup, Program Maintenance: "
                            "Repair Program Data Database) or replaced by a sound copy.");
}

} // namespace hk::settings
