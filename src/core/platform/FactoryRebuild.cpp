/*
 * Finds which of the factory copy's tables and columns a database lacks, and rebuilds such a
 * database from the factory copy while keeping the user's rows. missingParts compares the two
 * layouts, and missingPartsText, rebuildQuestion and rebuiltNotice turn its result and the
 * rebuild's report into dialog text with lines separated by CR. rebuildFromFactory copies the
 * factory file into a temporary folder and, in one transaction, carries each of its tables' rows
 * over from the old file (carryTable, one savepoint per table). It then checks the result, makes
 * the old file's dated copy, and only after that writes the new contents over the old file.
 */
#include "platform/FactoryRebuild.h"

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/DatabaseMaintenance.h"
#include "platform/FilePaths.h"
#include "platform/SqlNames.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

namespace hk {

namespace {

QStringList columnNames(const Database &db, const QString &table)
{
    QStringList names;
    for (const FieldDef &field : db.fields(table))
        names << field.name;
    return names;
}

bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// The table of that name without regard to case, as Database::findTable finds one: SQLite folds
// the case of ASCII letters only, so a name in ASCII is never another name with other letters.
const Database::TableColumnNames *sameTable(const QList<Database::TableColumnNames> &tables, const QString &name)
{
    // An ASCII name is compared only with ASCII table names, because Qt's case-insensitive
    // comparison folds more than ASCII letters. A non-ASCII name is compared with every table by
    // Qt's folding.
    const bool ascii = isAscii(name);
    for (const Database::TableColumnNames &table : tables) {
        if ((!ascii || isAscii(table.table)) && table.table.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

QString listed(const QStringList &items)
{
    // An empty list gives empty text and one item gives that item alone.
    if (items.size() < 2)
        return items.value(0);
    // For example, {a, b, c} gives "a, b and c".
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

// A few tables by name, many by their count: a design-data file holds a table for each state.
QString tablesText(const QStringList &tables)
{
    return tables.size() <= 4 ? listed(tables) : QStringLiteral("%1 tables").arg(tables.size());
}

QString shownFolder(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// Every row of the columns named, or nothing when the table cannot be read whole: rows half read
// would put a positional table's meanings in the wrong places.
std::optional<QList<QList<FieldValue>>> readWhole(const Database &db, const QString &table, const QStringList &columns)
{
    // The statement reads ORDER BY rowid, so the rows come in stored order, which a positional
    // table's carry depends on.
    QStringList quoted;
    for (const QString &column : columns)
        quoted << sqlname::quoted(column);
    QList<QList<FieldValue>> rows;
    try {
        // Any AppError from the read gives nullopt rather than the rows read so far.
        db.forEachRow(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quoted.join(QLatin1String(", ")), sqlname::quoted(table)),
                      {}, [&](const QList<FieldValue> &row) { rows << row; });
    } catch (const AppError &) {
        return std::nullopt;
    }
    return rows;
}

QString insertStatement(const QString &table, const QStringList &columns)
{
    // The statement has one "?" per column, in the order given, so a row's values bind in that
    // order.
    QStringList quoted, marks;
    for (const QString &column : columns) {
        quoted << sqlname::quoted(column);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(sqlname::quoted(table), quoted.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

// The old file's columns the factory table has too, under the factory's names.
QStringList sharedColumns(const QStringList &factoryColumns, const QStringList &oldColumns)
{
    // The loop goes over the factory's list, so both the names and the order come from the factory
    // table; the old file's spelling of a name is matched case-insensitively.
    QStringList shared;
    for (const QString &column : factoryColumns)
        if (oldColumns.contains(column, Qt::CaseInsensitive))
            shared << column;
    return shared;
}

// Whole: every factory column came from the old table. ByPosition: only some did. No: the table
// stays as shipped.
enum class Carried { Whole, ByPosition, No };

// One table of the new file takes the old file's rows: all of them when the old table has every
// column (the user's own cities and defaults as they were), else the columns it has, row by row
// in stored order over the factory rows (a default table means its values by their place).
Carried carryTable(const Database &old, Database &rebuilt, const QString &table)
{
    // An empty name means the old file has no such table; its columns or rows failing to read also
    // fall back to the factory rows.
    const QString oldTable = old.findTable(table);
    if (oldTable.isEmpty())
        return Carried::No;
    const QStringList factoryColumns = columnNames(rebuilt, table);
    QStringList oldColumns;
    try {
        oldColumns = columnNames(old, oldTable);
    } catch (const AppError &) {
        return Carried::No;
    }
    const QStringList shared = sharedColumns(factoryColumns, oldColumns);
    if (shared.isEmpty())
        return Carried::No;
    const std::optional<QList<QList<FieldValue>>> rows = readWhole(old, oldTable, shared);
    if (!rows)
        return Carried::No;
    // A savepoint inside the rebuild's transaction lets one table's failure undo just that table's
    // changes.
    rebuilt.execute(QStringLiteral("SAVEPOINT carry"));
    try {
        if (shared.size() == factoryColumns.size()) {
            // When every column is shared, the factory rows are dropped and the old rows replace
            // them one for one.
            rebuilt.execute(QStringLiteral("DELETE FROM %1").arg(sqlname::quoted(table)));
            const QString insert = insertStatement(table, shared);
            for (const QList<FieldValue> &row : *rows)
                rebuilt.execute(insert, row);
        } else {
            // The factory rowids are collected in order, so row i of the old table overwrites the
            // i-th factory row.
            QList<FieldValue> rowids;
            rebuilt.forEachRow(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(sqlname::quoted(table)), {},
                               [&](const QList<FieldValue> &row) { rowids << row.front(); });
            QStringList assignments;
            for (const QString &column : shared)
                assignments << sqlname::quoted(column) + QStringLiteral(" = ?");
            const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                       .arg(sqlname::quoted(table), assignments.join(QLatin1String(", ")));
            const QString insert = insertStatement(table, shared);
            // For example, with 3 factory rows and 5 old rows, rows 0 to 2 update the factory
            // rowids and rows 3 and 4 are inserted. With 5 factory rows and 3 old rows, the last 2
            // factory rows keep their shipped values.
            for (qsizetype row = 0; row < rows->size(); ++row) {
                if (row < rowids.size())
                    rebuilt.execute(update, rows->at(row) + QList<FieldValue>{rowids.at(row)});
                else
                    rebuilt.execute(insert, rows->at(row));
            }
        }
        rebuilt.execute(QStringLiteral("RELEASE carry"));
    } catch (const AppError &) {
        // Rows the factory table refuses (a key twice, a value too long) leave it as shipped.
        rebuilt.execute(QStringLiteral("ROLLBACK TO carry"));
        rebuilt.execute(QStringLiteral("RELEASE carry"));
        // The savepoint is rolled back and then released, so the outer transaction goes on with
        // this table as shipped.
        return Carried::No;
    }
    return shared.size() == factoryColumns.size() ? Carried::Whole : Carried::ByPosition;
}

} // namespace

QString MissingParts::description() const
{
    // empty is set by missingParts when the file has no tables at all.
    if (empty)
        return QStringLiteral("no table at all");
    QStringList parts;
    // More than four tables are shortened to three names and a count; for example, six tables give
    // "A, B, C and 3 more".
    if (!tables.isEmpty())
        parts << (tables.size() == 1 ? QStringLiteral("the table ") : QStringLiteral("the tables "))
                     + (tables.size() > 4 ? QStringList(tables.mid(0, 3)).join(QStringLiteral(", "))
                                                + QStringLiteral(" and %1 more").arg(tables.size() - 3)
                                          : listed(tables));
    QStringList columnParts;
    // Each entry is "table.column". The text before the first dot is the table and the rest is the
    // column.
    for (const QString &column : columns)
        columnParts << QStringLiteral("the column %1 of %2").arg(column.section(QLatin1Char('.'), 1), column.section(QLatin1Char('.'), 0, 0));
    // More than three columns keep the first three and a count of the others, which listed then
    // joins with the table part.
    if (columnParts.size() > 3)
        columnParts = QStringList(columnParts.mid(0, 3)) << QStringLiteral("%1 more columns").arg(columns.size() - 3);
    parts << columnParts;
    return listed(parts);
}

MissingParts missingParts(const QString &path, const QString &factoryCopy)
{
    const Database factory = Database::open(factoryCopy, OpenMode::ReadOnly);
    const Database db = Database::open(path, OpenMode::ReadOnly);
    MissingParts missing;
    // Both layouts read whole, once each: the start compares two files of 68 tables before the
    // main menu shows.
    const QList<Database::TableColumnNames> tables = db.tablesWithColumns();
    // A file with no tables is reported as empty and not compared column by column.
    missing.empty = tables.isEmpty();
    if (missing.empty)
        return missing;
    // Table names are found case-insensitively, and so are column names.
    for (const Database::TableColumnNames &wanted : factory.tablesWithColumns()) {
        const Database::TableColumnNames *found = sameTable(tables, wanted.table);
        if (!found) {
            missing.tables << wanted.table;
            continue;
        }
        for (const QString &column : wanted.columns)
            if (!found->columns.contains(column, Qt::CaseInsensitive))
                missing.columns << wanted.table + QLatin1Char('.') + column;
    }
    return missing;
}

RebuildReport rebuildFromFactory(const QString &path, const QString &factoryCopy)
{
    // The old file is opened Shared because other connections may hold it. The factory file is
    // only read, by copying it.
    Database old = Database::open(path, OpenMode::Shared);
    const Database factory = Database::open(factoryCopy, OpenMode::ReadOnly);
    RebuildReport report;
    report.database = old.path();

    // The new file is built in a temporary folder, which is removed when `folder` goes out of
    // scope, after the rebuilt connection's block has closed.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw AppError(err::CannotOpen, QStringLiteral("No private folder for the new file could be made."),
                       QStringLiteral("The folder for temporary files (%1) cannot be written: make room there or set TMPDIR to a folder you may write.")
                           .arg(QDir::toNativeSeparators(QDir::tempPath())));
    // The new file keeps the old file's name inside the temporary folder.
    const QString newFile = joinPath(folder.path(), QFileInfo(path).fileName());
    factory.copyTo(newFile);
    {
        // All carrying happens in one transaction on an exclusive connection, so the new file is
        // never seen half carried.
        Database rebuilt = Database::open(newFile, OpenMode::Exclusive);
        Transaction transaction = rebuilt.transaction();
        for (const QString &table : rebuilt.tableNames()) {
            switch (carryTable(old, rebuilt, table)) {
            case Carried::Whole:
                report.carried << table;
                break;
            case Carried::ByPosition:
                report.partlyCarried << table;
                break;
            case Carried::No:
                report.fromFactory << table;
                break;
            }
        }
        // The integrity check runs on the committed file. A failure throws before the dated copy
        // is made or the old file is touched.
        transaction.commit();
        if (!rebuilt.integrityProblems().isEmpty())
            throw AppError(err::NotADatabase, QStringLiteral("The rebuilt copy of '%1' fails its check.").arg(path));

        // The dated copy is the file as it was read: a change by another program since then
        // leaves the file alone, as a repair does.
        const qint64 size = old.fileSize();
        // The old file's size and its first 100 bytes (the SQLite header, whose change counter
        // moves on each commit) are recorded before the copy. The check passed to overwriteWith
        // throws FileInUse when either differs.
        const QByteArray header = old.fileBytes(0, 100);
        // The dated copy is made before anything is written over the old file.
        report.backup = makeDatedCopy(old, report.database);
        old.overwriteWith(rebuilt, [&] {
            if (old.fileSize() != size || old.fileBytes(0, 100) != header)
                throw AppError(err::FileInUse, QStringLiteral("'%1' was changed by another program while it was being rebuilt.").arg(path));
        });
    }
    return report;
}

QString missingPartsText(const QString &path, const MissingParts &missing)
{
    const QFileInfo file(path);
    if (missing.empty)
        return QStringLiteral("The database %1 in %2 is empty: it holds none of the tables the program needs.")
            .arg(file.fileName(), shownFolder(path));
    return QStringLiteral("The database %1 in %2 lacks %3, which the program needs.")
        .arg(file.fileName(), shownFolder(path), missing.description());
}

QString rebuildQuestion(const QString &path, const MissingParts &missing, const QString &factoryCopy)
{
    // The name shown is the day's first dated name; makeDatedCopy may take a later one ("-2" and
    // on) when that name exists.
    return QStringList{missingPartsText(path, missing),
                       QString(),
                       QStringLiteral("Rebuild it from the factory copy (%1)?").arg(QDir::toNativeSeparators(factoryCopy)),
                       QStringLiteral("Your own rows are carried over wherever they can still be read; the file as it "
                                      "is now is kept beside it under a dated name (%1).")
                           .arg(QFileInfo(datedCopyName(path, QDate::currentDate())).fileName()),
                       QStringLiteral("No leaves it as it is.")}
        .join(QLatin1Char('\r'));
}

QString rebuiltNotice(const RebuildReport &report)
{
    // A line is added only for each non-empty list, but the line naming the dated copy always
    // follows.
    QStringList lines{QStringLiteral("%1 was rebuilt from the factory copy.").arg(QDir::toNativeSeparators(report.database))};
    if (!report.carried.isEmpty())
        lines << QStringLiteral("Your rows were carried over: %1.").arg(tablesText(report.carried));
    if (!report.partlyCarried.isEmpty())
        lines << QStringLiteral("Your values were carried over where the columns were still there: %1.").arg(tablesText(report.partlyCarried));
    if (!report.fromFactory.isEmpty())
        lines << QStringLiteral("Taken from the factory copy as shipped: %1.").arg(tablesText(report.fromFactory));
    lines << QStringLiteral("The file as it was is kept as %1.").arg(QDir::toNativeSeparators(report.backup));
    return lines.join(QLatin1Char('\r'));
}

} // namespace hk
