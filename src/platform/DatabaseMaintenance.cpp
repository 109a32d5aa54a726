#include "platform/DatabaseMaintenance.h"

#include "platform/Database.h"
#include "platform/FilePaths.h"
#include "platform/SqlNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace hk {

namespace {

constexpr int MostCopiesADay = 999;

QString existingFile(const QString &path)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        throw AppError(err::PathNotFound, QStringLiteral("'%1' isn't a valid path.").arg(path));
    const QString actual = findFileNoCase(path);
    if (actual.isEmpty())
        throw AppError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    return actual;
}

// The dated copy of a schema of `db`, under the first name of the day that nobody has taken.
QString makeDatedCopy(const Database &db, const QString &file, const QString &schema = QStringLiteral("main"))
{
    const QDate today = QDate::currentDate();
    for (int number = 1; number <= MostCopiesADay; ++number) {
        const QString name = datedCopyName(file, today, number);
        if (!findFileNoCase(name).isEmpty())
            continue;
        try {
            db.copyTo(name, schema);
            return name;
        } catch (const AppError &error) {
            if (error.number() != err::DatabaseExists) // another machine took the name meanwhile
                throw;
        }
    }
    throw AppError(err::CannotOpen, QStringLiteral("No name is left for a copy of '%1' today.").arg(file));
}

// The file change counter of the database header, which every committed write moves on.
std::uint32_t changeCounter(const QString &file)
{
    QFile database(file);
    QByteArray header;
    if (database.open(QIODevice::ReadOnly))
        header = database.read(28);
    if (header.size() < 28)
        throw AppError(err::CannotOpen, QStringLiteral("Cannot read '%1'.").arg(file));
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(header[i])); };
    return byte(24) << 24 | byte(25) << 16 | byte(26) << 8 | byte(27);
}

// ---- Recovering rows -------------------------------------------------------------------------

// Damage reads as SQLITE_CORRUPT; anything else (an I/O error, a lock) is a failure that must stop
// the repair, or rows that are merely hard to read would be taken for lost.
bool isDamage(const AppError &error)
{
    return error.number() == err::NotADatabase;
}

// How the rows of a table are copied. The rowid goes along, so rows keep their order and their
// keys, unless a column is the rowid itself.
struct CopyColumns {
    QStringList names;
    bool rowidIsColumn = false;
    QString read() const { return QStringLiteral("rowid, ") + names.join(QLatin1String(", ")); }
    QString stored() const { return rowidIsColumn ? names.join(QLatin1String(", ")) : read(); }
    qsizetype storedCount() const { return names.size() + (rowidIsColumn ? 0 : 1); }
};

CopyColumns copyColumns(const Database &fresh, const QString &table)
{
    CopyColumns columns;
    int keys = 0, integerKeys = 0;
    fresh.forEachRow(QStringLiteral("PRAGMA main.table_info(%1)").arg(sqlname::quoted(table)), {},
                     [&](const QList<FieldValue> &row) {
                         columns.names << sqlname::quoted(row.at(1).text());
                         if (row.at(5).integer() > 0) {
                             ++keys;
                             if (row.at(2).textOr(QString()).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                                 ++integerKeys;
                         }
                     });
    columns.rowidIsColumn = keys == 1 && integerKeys == 1;
    return columns;
}

// The first rowid after `after` that a seek still reaches, stepping ever further past damage;
// nullopt when no row lies beyond or none can be reached.
std::optional<std::int64_t> nextReachableRow(const Database &damaged, const QString &table, std::int64_t after)
{
    const QString seek = QStringLiteral("SELECT rowid FROM %1 WHERE rowid >= ? ORDER BY rowid LIMIT 1")
                             .arg(sqlname::quoted(table));
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t step = 1; after <= Largest - step; step = step > Largest / 2 ? Largest : step * 2) {
        try {
            std::optional<std::int64_t> found;
            damaged.forEachRow(seek, {FieldValue(static_cast<long long>(after + step))},
                             [&](const QList<FieldValue> &row) { found = row.at(0).integer(); });
            return found;
        } catch (const AppError &error) {
            if (!isDamage(error))
                throw;
        }
        if (step == Largest)
            break;
    }
    return std::nullopt;
}

// A write into the new file failed: the recovery cannot go on.
struct RecoveryWriteFailed {
    AppError error;
};

// Copies every row of a table that can be read from the damaged file into the new one, in stored
// order. A damaged stretch is stepped over; the rows on either side are kept.
TableRecovery recoverTable(const Database &damaged, Database &fresh, const QString &table)
{
    TableRecovery recovery;
    recovery.table = table;
    const QString name = sqlname::quoted(table);
    const CopyColumns columns = copyColumns(fresh, table);
    const QString read = QStringLiteral("SELECT %1 FROM %2 WHERE rowid > ? ORDER BY rowid").arg(columns.read(), name);
    const QString write = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(name, columns.stored(), QStringList(columns.storedCount(), QStringLiteral("?")).join(QLatin1Char(',')));
    std::int64_t after = std::numeric_limits<std::int64_t>::min();
    for (;;) {
        const std::int64_t passStart = after;
        try {
            damaged.forEachRow(read, {FieldValue(static_cast<long long>(after))}, [&](const QList<FieldValue> &row) {
                after = row.at(0).integer();
                try {
                    fresh.execute(write, columns.rowidIsColumn ? row.mid(1) : row);
                    ++recovery.rowsRecovered;
                } catch (const AppError &error) {
                    if (error.number() != err::DuplicateKey)
                        throw RecoveryWriteFailed{error};
                    ++recovery.rowsRefused;
                }
            });
            return recovery;
        } catch (const RecoveryWriteFailed &failed) {
            throw failed.error;
        } catch (const AppError &error) {
            if (!isDamage(error))
                throw;
            recovery.readWhole = false;
        }
        const std::optional<std::int64_t> next = nextReachableRow(damaged, table, after);
        if (!next)
            return recovery;
        // A row that a seek finds but that cannot be read is given up.
        after = (after == passStart && *next - 1 == after) ? *next : *next - 1;
    }
}

struct SchemaObject {
    QString type, name, sql;
};

QList<SchemaObject> schemaOf(const Database &damaged)
{
    QList<SchemaObject> objects;
    try {
        damaged.forEachRow(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                        "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"),
                         {}, [&](const QList<FieldValue> &row) {
                             objects.append({row.at(0).text(), row.at(1).text(), row.at(2).text()});
                         });
    } catch (const AppError &error) {
        if (!isDamage(error))
            throw;
        throw AppError(err::NotADatabase, QStringLiteral("Its list of tables cannot be read: %1").arg(QString::fromUtf8(error.what())));
    }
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

QString datedCopyName(const QString &database, const QDate &date, int number)
{
    const QFileInfo info(database);
    QString name = info.completeBaseName() + QStringLiteral("-backup-") + date.toString(QStringLiteral("yyyy-MM-dd"));
    if (number > 1)
        name += QStringLiteral("-%1").arg(number);
    if (!info.suffix().isEmpty())
        name += QLatin1Char('.') + info.suffix();
    return info.dir().filePath(name);
}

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
    result.backup = makeDatedCopy(db, result.database);
    try {
        db.execute(QStringLiteral("VACUUM"));
    } catch (const AppError &) {
        // The compaction rolled back; the copy of an unchanged file would only be in the way.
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

RecoveredCopy::RecoveredCopy() = default;
RecoveredCopy::~RecoveredCopy()
{
    if (!m_backup.isEmpty())
        QFile::remove(m_backup); // never applied: the database was not touched
}
RecoveredCopy::RecoveredCopy(RecoveredCopy &&other) noexcept
    : m_report(std::move(other.m_report)), m_folder(std::move(other.m_folder)), m_recovered(std::move(other.m_recovered)),
      m_backup(std::exchange(other.m_backup, QString())), m_changeCounter(other.m_changeCounter)
{
}
RecoveredCopy &RecoveredCopy::operator=(RecoveredCopy &&other) noexcept
{
    if (this != &other) {
        if (!m_backup.isEmpty())
            QFile::remove(m_backup);
        m_report = std::move(other.m_report);
        m_folder = std::move(other.m_folder);
        m_recovered = std::move(other.m_recovered);
        m_backup = std::exchange(other.m_backup, QString());
        m_changeCounter = other.m_changeCounter;
    }
    return *this;
}

RecoveredCopy recoverDatabase(const QString &path, const QStringList &positionalTables)
{
    RecoveredCopy copy;
    copy.m_report.database = existingFile(path);
    const QString file = copy.m_report.database;
    Database damaged = Database::open(file, OpenMode::Shared);
    // A read transaction for the whole recovery: nobody commits to the file while it is read, so
    // the recovered rows and the dated copy hold it as it stands. (A write lock would keep the
    // backup API from reading it.)
    damaged.execute(QStringLiteral("BEGIN"));
    copy.m_report.problems = damaged.integrityProblems();
    if (copy.m_report.sound())
        return copy;
    copy.m_changeCounter = changeCounter(file);

    copy.m_folder = std::make_unique<QTemporaryDir>();
    if (!copy.m_folder->isValid())
        throw AppError(err::CannotOpen, QStringLiteral("No private folder for the recovered copy can be made."));
    copy.m_recovered = copy.m_folder->filePath(QStringLiteral("recovered.db"));
    Database fresh = Database::create(copy.m_recovered);
    // The new file takes the old one's page size before it holds anything.
    damaged.forEachRow(QStringLiteral("PRAGMA page_size"), {}, [&](const QList<FieldValue> &row) {
        fresh.execute(QStringLiteral("PRAGMA page_size = %1").arg(row.at(0).integer()));
    });

    const QList<SchemaObject> schema = schemaOf(damaged);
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
        copy.m_report.tables << recoverTable(damaged, fresh, object.name);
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
    reasons << checkRecovered(damaged, fresh, copy.m_report.tables, positionalTables);
    if (!reasons.isEmpty())
        throw RepairRefused(copy.m_report, reasons);

    copy.m_backup = makeDatedCopy(damaged, file);
    return copy;
}

RepairReport applyRecoveredCopy(RecoveredCopy &&copy)
{
    RepairReport report = copy.m_report;
    if (report.sound())
        return report;
    const Database recovered = Database::open(copy.m_recovered, OpenMode::ReadOnly);
    Database target = Database::open(report.database, OpenMode::Shared);
    const std::uint32_t counter = copy.m_changeCounter;
    const QString file = report.database;
    bool writing = false;
    try {
        target.overwriteWith(recovered, [&] {
            if (changeCounter(file) != counter)
                throw AppError(err::FileInUse,
                               QStringLiteral("'%1' was changed by another user while it was being repaired.").arg(file));
            writing = true;
        });
    } catch (const AppError &) {
        // Once the file may have been written, its damaged state is kept: the copy stays.
        if (writing && changeCounter(file) != counter)
            copy.m_backup.clear();
        throw;
    }
    // From here on the copy of the damaged file is the user's to keep.
    report.backup = std::exchange(copy.m_backup, QString());
    report.replaced = true;
    report.stillFound = target.integrityProblems();
    return report;
}

RepairReport repairDatabase(const QString &path, const QStringList &positionalTables)
{
    return applyRecoveredCopy(recoverDatabase(path, positionalTables));
}

} // namespace hk
