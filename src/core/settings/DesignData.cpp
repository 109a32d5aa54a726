/*
 * Reads the default tables and reference lists of the design-data database, and turns failures
 * into errors or notices that name the table. openDefaultTable is the shared gate: it opens a
 * table, checks its row count and columns, and leaves it on the first row. Both readColumn here
 * and the window's loader and saver start from it. readDefaultTables reads one column of each of
 * the four tables in a fixed order. readReferenceTable and readReferenceList copy whole tables as
 * text, and readReferenceList turns a failure into a notice and an empty list.
 */
#include "settings/DesignData.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FilePaths.h"
#include "shared/NumberText.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace hk::settings {

namespace {

// Reads the rows of one column in stored order; a row listed in `unused` is passed over.
template <size_t N>
void readColumn(const Database &db, const QString &table, const QString &column,
                std::initializer_list<int> unused, std::array<QString, N> &rows)
{
    Recordset rs = openDefaultTable(db, table, int(N), {column});
    // Every row from 1 to N is stepped through, used or not, because rows are taken by position;
    // the slots of unused rows stay empty.
    for (size_t row = 1; row <= N; ++row) {
        if (std::find(unused.begin(), unused.end(), int(row)) == unused.end()) {
            const FieldValue value = rs.field(column);
            if (value.isNull())
                throw DefaultsError{table, QStringLiteral("row %1 of column %2 holds no value")
                                               .arg(row)
                                               .arg(column)};
            rows[row - 1] = defaultCellText(value);
        }
        if (row < N)
            rs.moveNext();
    }
}

} // namespace

QString designDataPath(const QString &programFolder)
{
    return joinPath(programFolder, dbfile::designData());
}

bool DefaultsError::fileDamaged() const
{
    // True only when the recorded error number is NotADatabase.
    return error == err::NotADatabase;
}

QString withErrorNumber(const QString &text, const AppError &error)
{
    return text + QStringLiteral(" (error%1)").arg(num::errorNumberText(error.number()));
}

QString defaultCellText(const FieldValue &value)
{
    // Real values are formatted by doubleText; every other kind is taken as its text.
    if (value.kind() == FieldValue::Kind::Real)
        return num::doubleText(value.number());
    return value.text();
}

Recordset openDefaultTable(const Database &db, const QString &table, int rows, const QStringList &columns,
                           RecordsetKind kind)
{
    Recordset rs;
    try {
        rs = db.openTable(table, kind);
    } catch (const AppError &error) {
        throw DefaultsError{table, withErrorNumber(QStringLiteral("the table cannot be opened"), error), error.number()};
    }
    // Rows are read by position, so fewer rows than the layout needs is an error; extra rows are
    // allowed and never read.
    if (rs.recordCount() < rows)
        throw DefaultsError{table, QStringLiteral("it has %1 rows where %2 are needed").arg(rs.recordCount()).arg(rows)};
    // Column names are matched ignoring case.
    for (const QString &column : columns)
        if (!rs.fieldNames().contains(column, Qt::CaseInsensitive))
            throw DefaultsError{table, QStringLiteral("it has no column %1").arg(column)};
    // Callers read the current row at once and then only move forward, so the recordset must start
    // on row 1.
    rs.moveFirst();
    return rs;
}

QList<QStringList> readReferenceTable(const QString &databasePath, const QString &table)
{
    return readReferenceTable(Database::open(databasePath, OpenMode::ReadOnly), table);
}

QList<QStringList> readReferenceTable(const Database &db, const QString &table)
{
    Recordset rs = db.openTable(table, RecordsetKind::Snapshot);
    QList<QStringList> rows;
    // An empty table returns at once, before any move.
    if (rs.recordCount() == 0)
        return rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList row;
        for (int column = 0; column < rs.fieldCount(); ++column)
            row << rs.field(column).textOr(QString());
        rows << row;
    }
    return rows;
}

namespace {
QList<QStringList> referenceListOrNotice(const std::function<QList<QStringList>()> &read, const QString &designData,
                                         const QString &table, const QString &what, const QString &title,
                                         Notices &told)
{
    try {
        return read();
    } catch (const AppError &error) {
        // The list stays empty; the boxes beside it can still be typed into. The failure is named
        // with its file and what to do, as every message about that file names it.
        told << Notice{QStringLiteral("Error reading the %1 %2:%3")
                           .arg(what, table, num::errorNumberText(explainedFailure(error, designData, table))),
                       title};
        return {};
    }
}
} // namespace

QList<QStringList> readReferenceList(const QString &designData, const QString &table, const QString &what,
                                     const QString &title, Notices &told)
{
    return referenceListOrNotice([&] { return readReferenceTable(designData, table); }, designData, table, what,
                                 title, told);
}

QList<QStringList> readReferenceList(const Database &db, const QString &table, const QString &what,
                                     const QString &title, Notices &told)
{
    return referenceListOrNotice([&] { return readReferenceTable(db, table); }, db.path(), table, what, title,
                                 told);
}

QString qualityColumn(model::ConstructionQuality quality)
{
    switch (quality) {
    case model::ConstructionQuality::Custom:
        return QStringLiteral("C");
    case model::ConstructionQuality::Poor:
        return QStringLiteral("P");
    case model::ConstructionQuality::Best:
        return QStringLiteral("B");
    case model::ConstructionQuality::Normal:
        break;
    }
    // Normal, and any value the switch does not name, both end here and map to column N.
    return QStringLiteral("N");
}

QString defaultCfmPerTonText(const QString &databasePath, const QString &column)
{
    const Database db = Database::open(databasePath, OpenMode::ReadOnly);
    Recordset rs = db.openTable(QStringLiteral("DEFCONDITIONS"), RecordsetKind::Snapshot);
    // The row is found by its ID field, not by position; ID 11 is the row whose line
    // ConditionLines calls Air Handler Design CFM per Ton.
    const bool found = rs.findFirst(QStringLiteral("ID"), FieldValue(11));
    // The database and table are opened before the column is checked, so an empty column still
    // throws when the file cannot be opened. Once opened, it returns empty text without needing
    // the row to exist.
    if (column.isEmpty())
        return QString();
    if (!found)
        throw AppError(err::NoCurrentRecord, QStringLiteral("DEFCONDITIONS has no row with ID 11"));
    return defaultCellText(rs.field(column));
}

DefaultTables readDefaultTables(const QString &databasePath, const QString &column)
{
    Database db;
    try {
        db = Database::open(databasePath, OpenMode::ReadOnly);
    } catch (const AppError &error) {
        throw DefaultsError{QStringLiteral("DEFTEMPERATURE"),
                            withErrorNumber(QStringLiteral("the design-data database %1 cannot be opened")
                                                .arg(databasePath),
                                            error),
                            error.number()};
    }
    DefaultTables tables;
    // Each read assigns table first, so the handler below names the table that was being read when
    // it failed.
    QString table;
    try {
        // The unused rows passed here are the same rows the window steps over; the operating costs
        // are always read from VALUE, whatever column is passed in.
        readColumn(db, table = QStringLiteral("DEFTEMPERATURE"), column, {6, 13, 15, 16}, tables.temperatures);
        readColumn(db, table = QStringLiteral("DEFUFACTORS"), column, {8}, tables.uFactors);
        readColumn(db, table = QStringLiteral("DEFCONDITIONS"), column, {}, tables.conditions);
        readColumn(db, table = QStringLiteral("DEFOPCOST"), QStringLiteral("VALUE"), {}, tables.operatingCosts);
    } catch (const AppError &error) {
        // A row that fails to read (a damaged page past the table's first) names its table too.
        throw DefaultsError{table, withErrorNumber(QStringLiteral("its rows cannot be read"), error), error.number()};
    }
    return tables;
}

} // namespace hk::settings
