/*
 * Checks typed cell texts against each row's rule and range, then reads and writes a default
 * table's rows by position. storedText turns one typed text into what the table stores.
 * firstRefusedCell applies it, the value's range and the room width to every cell in written
 * order. Both saveDefaultTable overloads run that check before anything is written, then edit the
 * rows one by one inside one transaction, and loadDefaultTable fills the same cell order back from
 * the rows. Opening failures other than a file in use become a DefaultsError naming the table.
 */
#include "settings/DefaultTableStore.h"

#include "model/RoomValues.h"
#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "shared/NumberText.h"

#include <cmath>
#include <limits>

namespace hk::settings {

using settings::DefaultsError;

std::optional<QString> storedText(const QString &typed, ValueRule rule)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QStringLiteral("0");
    const std::optional<double> number = num::completeNumber(text);
    // New jobs compute in single precision: a value beyond it would stop every one of them.
    if (!number || std::fabs(*number) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    // A leading '+' counts as a sign too, so it is refused wherever a minus is. The sign test
    // comes before the zero test, so "-0" is refused on an AboveZero row but stores "0" on a
    // SignAllowed row.
    const bool signedText = text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+');
    if (signedText && rule != ValueRule::SignAllowed)
        return std::nullopt;
    // Zero is normalised on AboveZero and SignAllowed rows, so "0.00" stores "0" there, while a
    // Factor row keeps "0.00" as typed.
    if (*number == 0.0 && rule != ValueRule::Factor)
        return QStringLiteral("0");
    return text;
}

std::optional<RefusedCell> firstRefusedCell(const DefaultTableLayout &table, const CellTexts &texts)
{
    // Lines and columns are walked in cellIndex order, so the refusal returned is the one earliest
    // in the table. A text list shorter than cellCount reads empty through value(), and an empty
    // text stores "0".
    for (qsizetype index = 0; index < static_cast<qsizetype>(table.lines.size()); ++index) {
        const DefaultLine &line = table.lines[static_cast<size_t>(index)];
        for (int column = 0; column < table.columnCount(); ++column) {
            const qsizetype cell = table.cellIndex(index, column);
            const std::optional<QString> stored = storedText(texts.value(cell), line.rule);
            // A text, a sign the row keeps none of or a number beyond any range is refused as a
            // number outside the range is: by the box's title and its range.
            if (!stored)
                return RefusedCell{cell, boxTitle(table, line, column),
                                   line.kind() ? rangeRefusal(*line.kind(), boxTitle(table, line, column)) : QString()};
            // Every new job, its rooms and its operating costs start from these values.
            if (const std::optional<ValueKind> kind = line.kind())
                if (std::optional<QString> refused = outOfRange(*kind, num::toDouble(*stored), boxTitle(table, line, column)))
                    return RefusedCell{cell, boxTitle(table, line, column), *refused};
            // Every new job copies the value into its rooms: one they cannot keep would make
            // every new job unsavable.
            const model::RoomValue *member = line.roomMember ? model::roomValue(line.roomMember) : nullptr;
            // A width of zero, or a line with no room member, sets no limit.
            const int kept = member ? member->storedWidth : 0;
            if (kept > 0 && stored->size() > kept)
                return RefusedCell{cell, boxTitle(table, line, column),
                                   QStringLiteral("%1 has %2 characters; the rooms of a job keep at most %3.")
                                       .arg(boxTitle(table, line, column))
                                       .arg(stored->size())
                                       .arg(kept)};
        }
    }
    return std::nullopt;
}

namespace {

Database openDesignData(const QString &databasePath, const QString &table, OpenMode mode)
{
    try {
        return Database::open(databasePath, mode);
    } catch (const AppError &error) {
        if (error.number() == err::FileInUse)
            throw; // the caller may try again
        // Every other open failure is wrapped, with its error number, as a DefaultsError naming
        // the table.
        throw DefaultsError{table, settings::withErrorNumber(
                                       QStringLiteral("the design-data database %1 cannot be opened").arg(databasePath),
                                       error)};
    }
}

} // namespace

CellTexts loadDefaultTable(const QString &databasePath, const DefaultTableLayout &table)
{
    return loadDefaultTable(openDesignData(databasePath, QLatin1String(table.table), OpenMode::ReadOnly), table);
}

CellTexts loadDefaultTable(const Database &db, const DefaultTableLayout &table)
{
    const QString name = QLatin1String(table.table);
    const QStringList columns = table.columns();
    Recordset rs = settings::openDefaultTable(db, name, table.rows, columns);
    CellTexts texts(table.cellCount());
    for (int row = 1; row <= table.rows; ++row) {
        for (int column = 0; column < columns.size(); ++column) {
            const qsizetype cell = table.cellOfRow(row, column);
            // A row that no line shows gives -1 for every column, so the first column already ends
            // the inner loop and the row is only stepped over.
            if (cell < 0)
                break;
            // A cell without a value shows as an empty box, which the next save repairs.
            const FieldValue value = rs.field(columns.at(column));
            texts[cell] = value.isNull() ? QString() : settings::defaultCellText(value);
        }
        // There is no move after the last needed row; because rows are taken by position, the
        // recordset advances exactly once between rows.
        if (row < table.rows)
            rs.moveNext();
    }
    return texts;
}

std::optional<RefusedCell> saveDefaultTable(const QString &databasePath, const DefaultTableLayout &table,
                                            const CellTexts &texts)
{
    // The texts are checked before the database is opened, so a refused text never waits on the
    // file; the Database overload checks again for callers that reach it directly.
    if (std::optional<RefusedCell> refused = firstRefusedCell(table, texts))
        return refused;
    Database db = openDesignData(databasePath, QLatin1String(table.table), OpenMode::Shared);
    return saveDefaultTable(db, table, texts);
}

std::optional<RefusedCell> saveDefaultTable(Database &db, const DefaultTableLayout &table, const CellTexts &texts)
{
    if (std::optional<RefusedCell> refused = firstRefusedCell(table, texts))
        return refused;
    const QString name = QLatin1String(table.table);
    const QStringList columns = table.columns();
    try {
        Transaction transaction = db.transaction();
        Recordset rs = settings::openDefaultTable(db, name, table.rows, columns, RecordsetKind::Dynaset);
        for (int row = 1; row <= table.rows; ++row) {
            if (const qsizetype first = table.cellOfRow(row, 0); first >= 0) {
                // The first cell of a row divided by the column count gives its line: temperature
                // row 8 has first cell 24, and 24 / 4 = 6.
                const DefaultLine &line = table.lines[static_cast<size_t>(first / table.columnCount())];
                rs.edit();
                for (int column = 0; column < columns.size(); ++column)
                    rs.setField(columns.at(column), *storedText(texts.value(first + column), line.rule));
                rs.update();
            }
            if (row < table.rows)
                rs.moveNext();
        }
        // The commit is reached only after every shown row is updated; an error before it skips
        // the commit and goes to the handler below.
        transaction.commit();
    } catch (const AppError &error) {
        if (error.number() == err::FileInUse)
            throw; // nothing was written; the caller may try again
        throw DefaultsError{name, settings::withErrorNumber(QStringLiteral("it cannot be written"), error)};
    }
    return std::nullopt;
}

} // namespace hk::settings
