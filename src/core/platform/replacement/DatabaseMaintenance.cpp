#include "platform/replacement/DatabaseMaintenance.h"

#include "platform/replacement/AttemptLeftovers.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/replacement/DamagedDatabase.h"
#include "platform/sqlite/Database.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FilePaths.h"
#include "platform/sqlite/PageRecovery.h"
#include "platform/sqlite/SqlNames.h"
#include "platform/sqlite/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <functional>
#include <utility>

namespace hk {

namespace {

QString existingFile(const QString &path)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        throw AppError(err::PathNotFound, QStringLiteral("'%1' isn't a valid path.").arg(path));
    const QString actual = findFileNoCase(path);
    if (actual.isEmpty())
        throw AppError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    return actual;
}

} // namespace

namespace {

// ---- Recovering rows -------------------------------------------------------------------------

// Damage reads as SQLITE_CORRUPT; anything else (an I/O error, a lock) is a failure that must stop
// the repair, or rows that are merely hard to read would be taken for lost.
bool isDamage(const AppError &error)
{
    return error.number() == err::NotADatabase;
}

// How the rows of a table are written into the new file. The rowid goes along, so rows keep their
// order and their keys; a column that is the rowid itself takes it in place of the Null stored.
struct CopyColumns {
    QStringList names;
    qsizetype rowidColumn = -1;
};

CopyColumns copyColumns(const Database &fresh, const QString &table)
{
    CopyColumns columns;
    int keys = 0;
    qsizetype integerKey = -1;
    fresh.forEachRow(QStringLiteral("PRAGMA main.table_info(%1)").arg(sqlname::quoted(table)), {},
                     [&](const QList<FieldValue> &row) {
                         if (row.at(5).integer() > 0) {
                             ++keys;
                             if (row.at(2).textOr(QString()).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                                 integerKey = columns.names.size();
                         }
                         columns.names << sqlname::quoted(row.at(1).text());
                     });
    if (keys == 1)
        columns.rowidColumn = integerKey;
    return columns;
}

} // namespace

QList<SchemaObject> readableSchema(PageReader &pages, bool *whole)
{
    QList<SchemaObject> objects;
    const bool read = pages.forEachRow(1, [&](std::int64_t, const QList<FieldValue> &row) {
        // type, name, tbl_name, rootpage, sql
        if (row.size() != 5 || row.at(4).isNull() || row.at(0).kind() != FieldValue::Kind::Text
            || row.at(1).kind() != FieldValue::Kind::Text)
            return;
        const QString name = row.at(1).text();
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            return;
        objects.append({row.at(0).text(), name, row.at(4).text(),
                        row.at(3).kind() == FieldValue::Kind::Integer ? row.at(3).integer() : 0});
    });
    if (whole)
        *whole = read;
    return objects;
}

TableRecovery recoverTable(PageReader &pages, Database &fresh, const QString &table, std::int64_t rootPage)
{
    TableRecovery recovery;
    recovery.table = table;
    const QString name = sqlname::quoted(table);
    const CopyColumns columns = copyColumns(fresh, table);
    // A row written before columns were added holds fewer values: the others take their defaults.
    const auto insert = [&](qsizetype count) {
        const QStringList named = columns.names.mid(0, count);
        return columns.rowidColumn >= 0 && columns.rowidColumn < count
                   ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(name, named.join(QLatin1String(", ")), QStringList(count, QStringLiteral("?")).join(QLatin1Char(',')))
                   : QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (?, %3)")
                         .arg(name, named.join(QLatin1String(", ")), QStringList(count, QStringLiteral("?")).join(QLatin1Char(',')));
    };
    recovery.readWhole = pages.forEachRow(rootPage, [&](std::int64_t rowid, const QList<FieldValue> &read) {
        if (read.isEmpty() || read.size() > columns.names.size()) {
            recovery.readWhole = false; // a row of another table, or rubbish
            return;
        }
        QList<FieldValue> values = read;
        if (columns.rowidColumn >= 0 && columns.rowidColumn < values.size())
            values[columns.rowidColumn] = FieldValue(static_cast<long long>(rowid));
        else
            values.prepend(FieldValue(static_cast<long long>(rowid)));
        try {
            fresh.execute(insert(read.size()), values);
            ++recovery.rowsRecovered;
        } catch (const AppError &error) {
            if (error.number() != err::DuplicateKey)
                throw;
            ++recovery.rowsRefused;
        }
    }) && recovery.readWhole;
    return recovery;
}

namespace {

// The tables and indexes of the file, from the pages of its list of them (the tree on page 1).
QList<SchemaObject> schemaOf(PageReader &pages)
{
    bool whole = false;
    QList<SchemaObject> objects = readableSchema(pages, &whole);
    if (!whole)
        throw AppError(err::NotADatabase, QStringLiteral("Its list of tables cannot be read."));
    return objects;
}

// The rows of a table in stored order, with their rowids, as text.
QStringList rowsInOrder(const Database &db, const QString &table)
{
    QStringList rows;
    db.forEachRow(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(sqlname::quoted(table)), {},
                     [&](const QList<FieldValue> &row) {
                         QStringList values;
                         for (const FieldValue &value : row)
                             values << (value.isNull() ? QStringLiteral("\x01null") : value.text());
                         rows << values.join(QChar(0x1f));
                     });
    return rows;
}

bool isPositional(const QString &table, const QStringList &positionalTables)
{
    return std::any_of(positionalTables.begin(), positionalTables.end(),
                       [&](const QString &name) { return name.compare(table, Qt::CaseInsensitive) == 0; });
}

// Why the recovered file must not replace the damaged one; empty when it may.
QStringList checkRecovered(const Database &damaged, const Database &fresh, const QList<TableRecovery> &tables,
                           const QStringList &positionalTables)
{
    QStringList reasons;
    for (const QString &problem : fresh.integrityProblems(QStringLiteral("main")))
        reasons << QStringLiteral("The recovered copy fails its own check: %1").arg(problem);
    for (const TableRecovery &table : tables) {
        if (!isPositional(table.table, positionalTables))
            continue;
        const QString unreadable =
            QStringLiteral("%1 cannot be read whole, and its rows mean what they mean by their place.").arg(table.table);
        if (table.lostRows()) {
            reasons << unreadable;
            continue;
        }
        try {
            if (rowsInOrder(damaged, table.table) != rowsInOrder(fresh, table.table))
                reasons << QStringLiteral("%1 would not keep the same rows in the same order.").arg(table.table);
        } catch (const AppError &error) {
            if (!isDamage(error))
                throw;
            reasons << unreadable;
        }
    }
    return reasons;
}

} // namespace

CompactResult compactDatabase(const QString &path)
{
    CompactResult result;
    result.database = existingFile(path);
    Database db = Database::open(result.database, OpenMode::Shared);
    // Compacting copies what it can read: damage would go into the compacted file unseen.
    const QStringList problems = db.integrityProblems(QStringLiteral("main"), 1);
    if (!problems.isEmpty())
        throw AppError(err::NotADatabase, QStringLiteral("'%1' is damaged: %2").arg(result.database, problems.first()));
    result.sizeBefore = QFileInfo(result.database).size();
    DatedCopy backup;
    {
        // The comparison with the copies there and the copy itself read the file under one read
        // lock, as another program may be writing it.
        Database reader = Database::open(result.database, OpenMode::ReadOnly);
        Transaction read = reader.transaction();
        backup = datedCopyOfUnchanged(reader, result.database);
    }
    result.backup = backup.name;
    try {
        db.execute(QStringLiteral("VACUUM"));
    } catch (const AppError &) {
        // The compaction rolled back; the copy of an unchanged file would only be in the way.
        if (backup.made)
            QFile::remove(result.backup);
        throw;
    }
    db.close();
    result.sizeAfter = QFileInfo(result.database).size();
    return result;
}

RepairRefused::RepairRefused(RepairReport report, QStringList reasons)
    : AppError(err::NotADatabase, reasons.join(QLatin1Char(' '))), m_report(std::move(report)), m_reasons(std::move(reasons))
{
}

namespace {

// Every row the damaged file's pages still give, recovered into the new file `recovered` and
// checked; throws RepairRefused when the recovered file must not replace the damaged one.
void recoverInto(const Database &damaged, const QString &recovered, const QStringList &positionalTables,
                 RepairReport &report)
{
    Database fresh = Database::create(recovered);
    // The new file takes the old one's page size before it holds anything.
    damaged.forEachRow(QStringLiteral("PRAGMA page_size"), {}, [&](const QList<FieldValue> &row) {
        fresh.execute(QStringLiteral("PRAGMA page_size = %1").arg(row.at(0).integer()));
    });

    PageReader pages(damaged);
    const QList<SchemaObject> schema = schemaOf(pages);
    Transaction writing = fresh.transaction();
    QStringList reasons;
    for (const SchemaObject &object : schema) {
        if (object.type != QLatin1String("table"))
            continue;
        try {
            fresh.execute(object.sql);
        } catch (const AppError &) {
            reasons << QStringLiteral("The table %1 cannot be made again.").arg(object.name);
            continue;
        }
        report.tables << recoverTable(pages, fresh, object.name, object.rootPage);
    }
    // Indexes after the rows, so they are built from what was recovered.
    for (const SchemaObject &object : schema) {
        if (object.type == QLatin1String("table"))
            continue;
        try {
            fresh.execute(object.sql);
        } catch (const AppError &) {
            reasons << QStringLiteral("The %1 %2 cannot be made again.").arg(object.type, object.name);
        }
    }
    damaged.forEachRow(QStringLiteral("PRAGMA user_version"), {}, [&](const QList<FieldValue> &row) {
        fresh.execute(QStringLiteral("PRAGMA user_version = %1").arg(row.at(0).integer()));
    });
    writing.commit();
    reasons << checkRecovered(damaged, fresh, report.tables, positionalTables);
    if (!reasons.isEmpty())
        throw RepairRefused(report, reasons);
}

} // namespace

RepairReport repairDatabase(const QString &path, const QStringList &positionalTables, const RecoveryAmendment &amend)
{
    RepairReport report;
    // Something SQLite cannot read as a database at all is no file a repair can read rows from:
    // named with what was found of it.
    report.database = existingFile(path);
    try {
        report.database = Database::open(report.database, OpenMode::Shared).path();
    } catch (const AppError &error) {
        if (error.number() != err::NotADatabase)
            throw;
        report.problems = {damageFound(report.database)};
        throw RepairRefused(report, {QStringLiteral("No row of it can be recovered: its list of tables cannot be read.")});
    }
    ContentsChange change;
    change.kind = QStringLiteral("repair");
    change.purpose = QStringLiteral("the recovered copy");
    change.build = [&](const Database &damaged, const PrivateFolder &folder) -> std::optional<Database> {
        report.problems = damaged.integrityProblems();
        if (report.sound())
            return std::nullopt;
        const QString recovered = folder.filePath(QStringLiteral("recovered.db"));
        recoverInto(damaged, recovered, positionalTables, report);
        if (amend)
            amend(recovered, report);
        return Database::open(recovered, OpenMode::ReadOnly);
    };
    const std::optional<ReplacedContents> replaced = replaceContents(report.database, change);
    if (replaced) {
        report.backup = replaced->backup;
        report.replaced = true;
        report.stillFound = Database::open(report.database, OpenMode::Shared).integrityProblems();
    }
    // Found sound, or mended: the damage an earlier read noted is not held against it any more.
    if (report.sound() || (report.replaced && report.stillFound.isEmpty()))
        forgetDamage(report.database);
    return report;
}

} // namespace hk
