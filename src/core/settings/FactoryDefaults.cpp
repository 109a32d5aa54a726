/*
 * Copies the factory rows of the four default tables from the settings database over the same
 * positions in the design-data database, and checks each one. restoredTables() fixes the tables,
 * columns and row counts. readRows() fetches those rows, with their rowids, from either file.
 * restoreFactoryDefaults() pairs the rows by position, then updates and reads back each working
 * row inside the edit that replaceContents() applies. It gathers every problem into one
 * DefaultsNotRestored.
 */
#include "settings/FactoryDefaults.h"

#include "platform/files/AppError.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/sqlite/Database.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/sqlite/SqlNames.h"
#include "shared/NumberText.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace hk::settings {

namespace {

// One table's leading rows from one file: the stored table name, the quoted stored column names,
// and each row's rowid and values at the same index.
struct TableRows {
    QString table; // as stored
    QStringList columns;
    QList<FieldValue> rowids;
    QList<QList<FieldValue>> values;
};

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The first rows of a table that the restore pairs, with their rowids; a reason for each thing
// missing (the table, a column, rows).
std::optional<TableRows> readRows(const Database &db, const RestoredTable &wanted, QStringList &reasons)
{
    const QString name = QString::fromLatin1(wanted.table);
    const QString file = fileName(db.path());
    TableRows rows;
    rows.table = db.findTable(name);
    if (rows.table.isEmpty()) {
        reasons << QStringLiteral("%1 has no table %2.").arg(file, name);
        return std::nullopt;
    }
    const QList<FieldDef> fields = db.fields(rows.table);
    bool complete = true;
    // Every wanted column is checked before giving up, so all missing ones are reported together;
    // matching ignores case, and the file's own spelling is what gets quoted for the SQL.
    for (const QString &column : wanted.columns) {
        const auto found = std::find_if(fields.begin(), fields.end(), [&](const FieldDef &field) {
            return field.name.compare(column, Qt::CaseInsensitive) == 0;
        });
        if (found == fields.end()) {
            reasons << QStringLiteral("%1: the table %2 has no column %3.").arg(file, name, column);
            complete = false;
        } else {
            rows.columns << sqlname::quoted(found->name);
        }
    }
    if (!complete)
        return std::nullopt;
    // rowid is selected first and split off below, so the values line up with `columns`; ORDER BY
    // rowid gives the position order by which both files are paired, and LIMIT keeps only the
    // restored rows.
    db.forEachRow(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid LIMIT %3")
                      .arg(rows.columns.join(QLatin1String(", ")), sqlname::quoted(rows.table))
                      .arg(wanted.rows),
                  {}, [&](const QList<FieldValue> &row) {
                      rows.rowids << row.front();
                      rows.values << row.mid(1);
                  });
    // Too few rows fails the table: for DEFUFACTORS (6 rows), a file holding 5 adds "... has 5
    // rows; its first 6 are restored."
    if (rows.values.size() < wanted.rows) {
        reasons << QStringLiteral("%1: the table %2 has %3 rows; its first %4 are restored.")
                       .arg(file, name)
                       .arg(rows.values.size())
                       .arg(wanted.rows);
        return std::nullopt;
    }
    return rows;
}

// A value as the restore compares it: the database may store a number given as text as text.
QString comparable(const FieldValue &value)
{
    // A Null becomes a fixed marker text, so two Nulls compare equal and a Null never equals an
    // empty text.
    return value.isNull() ? QStringLiteral("\x01null") : value.text();
}

QString openFailure(const QString &what, const QString &path, const AppError &error)
{
    const QString explained = error.explanation().isEmpty() ? QString() : QLatin1Char('\r') + error.explanation();
    return QStringLiteral("The %1 %2 cannot be opened (error%3).").arg(what, path, num::errorNumberText(error.number())) + explained;
}

} // namespace

const QList<RestoredTable> &restoredTables()
{
    static const QStringList qualities = {QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("N"), QStringLiteral("B")};
    // DEFOPCOST restores only VALUE; the others restore all four quality columns. That gives 13 +
    // 12 + 18 + 6 = 49 rows and 13×1 + (12 + 18 + 6)×4 = 157 values, the totals RestoredDefaults
    // reaches on success.
    static const QList<RestoredTable> tables = {
        {"DEFOPCOST", {QStringLiteral("VALUE")}, 13},
        {"DEFCONDITIONS", qualities, 12},
        {"DEFTEMPERATURE", qualities, 18},
        {"DEFUFACTORS", qualities, 6},
    };
    return tables;
}

DefaultsNotRestored::DefaultsNotRestored(QStringList reasons, int errorNumber, QString backup)
    : std::runtime_error(reasons.join(QLatin1Char(' ')).toStdString()), m_reasons(std::move(reasons)),
      m_errorNumber(errorNumber), m_backup(std::move(backup))
{
}

RestoredDefaults restoreFactoryDefaults(const QString &settingsDatabase, const QString &designDatabase)
{
    QStringList reasons;
    int errorNumber = 0;
    Database factory, working;
    // Both files are tried before failing, so one DefaultsNotRestored can name both; errorNumber
    // keeps the number of the later failure.
    try {
        factory = Database::open(settingsDatabase, OpenMode::ReadOnly);
    } catch (const AppError &error) {
        reasons << openFailure(QStringLiteral("settings database"), settingsDatabase, error);
        errorNumber = error.number();
    }
    try {
        working = Database::open(designDatabase, OpenMode::Shared);
    } catch (const AppError &error) {
        reasons << openFailure(QStringLiteral("design-data database"), designDatabase, error);
        errorNumber = error.number();
    }
    if (!reasons.isEmpty())
        throw DefaultsNotRestored(reasons, errorNumber);

    RestoredDefaults restored;
    restored.settingsDatabase = factory.path();
    restored.designDatabase = working.path();
    const QString designFile = fileName(working.path());
    try {
        // The contractor's own defaults are kept first, the restore's way back, and the rows
        // paired under the write lock are the rows written (replaceContents).
        ContentsChange change;
        change.kind = QStringLiteral("restore");
        change.purpose = QStringLiteral("the restore's note");
        change.edit = [&](Database &file) {
            QList<std::pair<TableRows, TableRows>> pairs;
            for (const RestoredTable &table : restoredTables()) {
                // Both sides are read for every table, even after a failure, so `reasons` lists
                // everything missing in either file before anything is written.
                std::optional<TableRows> from = readRows(factory, table, reasons);
                std::optional<TableRows> to = readRows(file, table, reasons);
                if (from && to)
                    pairs.append({*from, *to});
            }
            // DefaultsNotRestored is not an AppError, so throwing it here or below passes the
            // catch at the end untouched and reaches the caller with its own reasons and error
            // number 0.
            if (!reasons.isEmpty())
                throw DefaultsNotRestored(reasons, 0);

            for (const auto &[from, to] : pairs) {
                QStringList assignments;
                for (const QString &column : to.columns)
                    assignments << column + QStringLiteral(" = ?");
                // There is one UPDATE and one read-back per table. Factory row i's values bind to
                // the SET placeholders in column order, and working row i's rowid binds last,
                // whatever rowids either file uses.
                const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                           .arg(sqlname::quoted(to.table), assignments.join(QLatin1String(", ")));
                const QString readBack = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                             .arg(to.columns.join(QLatin1String(", ")), sqlname::quoted(to.table));
                for (qsizetype row = 0; row < from.values.size(); ++row) {
                    file.execute(update, from.values.at(row) + QList<FieldValue>{to.rowids.at(row)});
                    // Success means every row holds its factory values, so each is read back.
                    bool holds = false;
                    file.forEachRow(readBack, {to.rowids.at(row)}, [&](const QList<FieldValue> &written) {
                        holds = std::equal(written.begin(), written.end(), from.values.at(row).begin(),
                                           from.values.at(row).end(),
                                           [](const FieldValue &a, const FieldValue &b) { return comparable(a) == comparable(b); });
                    });
                    // A mismatch is recorded and the loop goes on, so the message names every
                    // failing row, counted from 1.
                    if (!holds)
                        reasons << QStringLiteral("%1: row %2 of %3 does not hold its factory values.")
                                       .arg(designFile)
                                       .arg(row + 1)
                                       .arg(to.table);
                    restored.rows += 1;
                    restored.values += static_cast<int>(to.columns.size());
                }
            }
            if (!reasons.isEmpty())
                throw DefaultsNotRestored(reasons, 0);
        };
        restored.backup = replaceContents(working.path(), change).value().backup;
    } catch (const AppError &error) {
        // A read-only file gets its own message; any other database failure is reported as a copy
        // that could not be made.
        const QString reason =
            error.number() == err::ReadOnly
                ? QStringLiteral("%1 cannot be written (error%2).").arg(working.path(), num::errorNumberText(error.number()))
                : QStringLiteral("The factory defaults cannot be copied from %1 into %2 (error%3).")
                      .arg(factory.path(), working.path(), num::errorNumberText(error));
        // Only a ReplacementFailed that did not leave the file as it was adds a second reason
        // about the file's state and passes on its backup; otherwise the exception carries no
        // backup.
        const auto *failed = dynamic_cast<const ReplacementFailed *>(&error);
        if (failed && !failed->leftAsItWas())
            throw DefaultsNotRestored({reason, howTheFileWasLeft(error, working.path())}, error.number(), failed->backup());
        throw DefaultsNotRestored({reason}, error.number());
    }
    return restored;
}

} // namespace hk::settings
