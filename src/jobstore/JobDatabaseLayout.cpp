/*
 * Tells which layout a job database file has, from its user_version, and converts a file in the
 * earlier layout, where each job's rooms had a table of their own, to the current one, where all
 * rooms sit in one table keyed by job and slot. convertToCurrentLayout holds one transaction over
 * the whole conversion: it makes a dated copy, copies and verifies each job's rows, drops the old
 * tables and stamps the version, and the copy is removed unless the conversion commits.
 * openJobDatabase converts on open when it needs to and refuses newer or damaged files, and
 * conversionNotice turns an outcome into the message shown.
 */
#include "jobstore/JobDatabaseLayout.h"

#include "jobstore/RoomTableSchema.h"
#include "platform/AppError.h"
#include "platform/DatabaseMaintenance.h"
#include "platform/SqlNames.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>
#include <optional>

namespace hk::jobstore {

namespace {

const QString Title = QStringLiteral("Job Database");

int layoutVersion(const Database &db)
{
    int version = 0;
    db.forEachRow(QStringLiteral("PRAGMA user_version"), {},
                  [&](const QList<FieldValue> &row) { version = static_cast<int>(row.at(0).integer()); });
    return version;
}

JobLayout layoutFor(int version)
{
    if (version == CurrentJobLayout)
        return JobLayout::Current;
    // A negative version is grouped with newer ones, so the file is refused instead of converted.
    return version > CurrentJobLayout || version < 0 ? JobLayout::Newer : JobLayout::Earlier;
}

// The job a table of the earlier layout holds the rooms of: the name a job's number gives
// ("25L"); nullopt for any other table, which the conversion leaves as it is.
std::optional<std::int64_t> roomTableJob(const QString &table)
{
    // The name must be 1 to 18 digits followed by L or l, with no leading zero, so "25L" gives 25
    // while "025L", "L" and "25X" are skipped; 18 digits always fit in a 64-bit number.
    if (table.size() < 2 || table.size() > 19 || table.front() == QLatin1Char('0')
        || table.back().toUpper() != QLatin1Char('L'))
        return std::nullopt;
    const QString digits = table.chopped(1);
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return digits.toLongLong();
}

// A read transaction held for the whole conversion, so the dated copy is the file the conversion
// starts from; the first write takes the write lock within it. Rolled back unless committed.
class ConversionTransaction {
public:
    explicit ConversionTransaction(Database &db) : m_db(db)
    {
        m_db.execute(QStringLiteral("BEGIN"));
        m_open = true;
    }
    ~ConversionTransaction()
    {
        if (!m_open)
            return;
        try {
            m_db.execute(QStringLiteral("ROLLBACK"));
        } catch (const AppError &) {
            // The journal rolls it back on the next open.
        }
    }
    void commit()
    {
        m_db.execute(QStringLiteral("COMMIT"));
        m_open = false;
    }
    ConversionTransaction(const ConversionTransaction &) = delete;
    ConversionTransaction &operator=(const ConversionTransaction &) = delete;

private:
    Database &m_db;
    bool m_open = false;
};

// The dated copy of an unchanged file would only be in the way.
class CopyKeptOnSuccess {
public:
    explicit CopyKeptOnSuccess(QString copy) : m_copy(std::move(copy)) {}
    ~CopyKeptOnSuccess()
    {
        // Unless keep was called, the copy is deleted when the guard goes out of scope, and that
        // includes every early return and exception.
        if (!m_kept)
            QFile::remove(m_copy);
    }
    const QString &keep()
    {
        m_kept = true;
        return m_copy;
    }
    CopyKeptOnSuccess(const CopyKeptOnSuccess &) = delete;
    CopyKeptOnSuccess &operator=(const CopyKeptOnSuccess &) = delete;

private:
    QString m_copy;
    bool m_kept = false;
};

using Rows = QList<QList<FieldValue>>;

QString quotedColumn(const char *name)
{
    return sqlname::quoted(QString::fromLatin1(name));
}

// The room columns in the room table's order, as a select list.
QString roomColumnList()
{
    QStringList columns;
    for (const RoomColumn &column : roomColumns())
        columns << quotedColumn(column.name);
    return columns.join(QLatin1Char(','));
}

// A job's rows in the order the program read them from its own table: by room number, then as
// stored. A room column the table lacks reads as Null.
Rows earlierRows(const Database &db, const QString &table)
{
    // Every room column missing from the old table is selected as NULL, so each row lines up with
    // roomColumns() and with the placeholders in insertRows.
    const FieldLookup lookup(db.fields(table));
    QStringList select;
    for (const RoomColumn &column : roomColumns()) {
        const int index = lookup.indexOf(QString::fromLatin1(column.name));
        select << (index < 0 ? QStringLiteral("NULL") : quotedColumn(column.name));
    }
    // A table without RRnum keeps its stored order.
    const bool numbered = lookup.indexOf(QStringLiteral("RRnum")) >= 0;
    const QString order = numbered ? QStringLiteral("\"RRnum\" IS NULL, \"RRnum\", rowid") : QStringLiteral("rowid");
    Rows rows;
    db.forEachRow(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(select.join(QLatin1Char(',')), sqlname::quoted(table), order),
                  {}, [&](const QList<FieldValue> &row) { rows << row; });
    return rows;
}

Rows currentRows(const Database &db, std::int64_t job)
{
    Rows rows;
    db.forEachRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                      .arg(roomColumnList(), quotedColumn(RoomsTable), quotedColumn(RoomsJobColumn),
                           quotedColumn(RoomsSlotColumn)),
                  {FieldValue(static_cast<long long>(job))}, [&](const QList<FieldValue> &row) { rows << row; });
    return rows;
}

// Rows as the program reads them back: each value's text, Null apart.
QStringList asRead(const Rows &rows)
{
    QStringList read;
    for (const QList<FieldValue> &row : rows) {
        QStringList values;
        for (const FieldValue &value : row)
            values << (value.isNull() ? QStringLiteral("\x01null") : value.text());
        read << values.join(QChar(0x1f));
    }
    return read;
}

void insertRows(Database &db, std::int64_t job, const Rows &rows)
{
    const QString insert = QStringLiteral("INSERT INTO %1 (%2,%3,%4) VALUES (?,?%5)")
                               .arg(quotedColumn(RoomsTable), quotedColumn(RoomsJobColumn), quotedColumn(RoomsSlotColumn),
                                    roomColumnList(), QStringLiteral(",?").repeated(RoomColumnCount));
    // Slots are numbered from 1 in the order earlierRows gave, so a job's first room goes into
    // slot 1.
    long long slot = 0;
    for (const QList<FieldValue> &row : rows) {
        QList<FieldValue> values{FieldValue(static_cast<long long>(job)), FieldValue(++slot)};
        values << row;
        db.execute(insert, values);
    }
}

// Runs one step of the conversion on a job's table; damage (SQLite finds the file corrupt) ends
// the conversion with the job named. True when it did.
bool stoppedByDamage(LayoutConversion &result, std::int64_t job, const std::function<void()> &step)
{
    try {
        step();
        return false;
    } catch (const AppError &error) {
        // Any other error passes on to the caller, and the transaction guard then rolls back
        // whatever was written.
        if (error.number() != err::NotADatabase)
            throw;
        result.outcome = LayoutConversion::Outcome::Damaged;
        result.damagedJob = QString::number(job);
        return true;
    }
}

QString newerLayoutText(const QString &file, int layout)
{
    return QStringLiteral("The job database %1 was written by a later version of Hestwick Kelvoran (layout %2; this "
                          "version knows layout %3 and earlier).\rIt has not been changed. Use the later version, or "
                          "restore a copy saved by this one.")
        .arg(QDir::toNativeSeparators(file))
        .arg(layout)
        .arg(CurrentJobLayout);
}

} // namespace

JobLayout layoutOf(const Database &db)
{
    return layoutFor(layoutVersion(db));
}

LayoutConversion convertToCurrentLayout(const QString &path)
{
    LayoutConversion result;
    Database db = Database::open(path, OpenMode::Shared);
    result.database = db.path();
    // Every return before commit leaves the file unchanged, because the guard rolls back whatever
    // was written.
    ConversionTransaction transaction(db);
    result.fileLayout = layoutVersion(db);
    switch (layoutFor(result.fileLayout)) {
    case JobLayout::Current:
        // A current file returns before any copy is made or anything is written.
        return result;
    case JobLayout::Newer:
        result.outcome = LayoutConversion::Outcome::Newer;
        return result;
    case JobLayout::Earlier:
        break;
    }

    // The list is taken before anything is written, so it holds only the tables the file started
    // with.
    QList<std::pair<QString, std::int64_t>> tables;
    for (const QString &table : db.tableNames())
        if (const std::optional<std::int64_t> job = roomTableJob(table))
            tables.append({table, *job});

    // The copy's path is kept only through keep(), which runs after the commit; every earlier exit
    // deletes the copy.
    CopyKeptOnSuccess backup(makeDatedCopy(db, result.database));
    db.execute(roomsTableDefinition()); // the write lock, or FileInUse
    for (const auto &[table, job] : tables) {
        const bool stopped = stoppedByDamage(result, job, [&] {
            const Rows rows = earlierRows(db, table);
            insertRows(db, job, rows);
            // Each job's rows are read back from the rooms table and compared as text with what
            // its own table gave; a difference stops the conversion before any old table is
            // dropped.
            if (asRead(rows) != asRead(currentRows(db, job)))
                throw AppError(err::DatabaseFailure,
                               QStringLiteral("The rooms of job %1 do not read back the same from the room table.").arg(job));
        });
        if (stopped)
            return result;
    }
    // Dropping starts only after every job has been copied and checked, so a failure in the first
    // loop leaves all old tables in place, and the rollback undoes any drop already made.
    for (const auto &[table, job] : tables) {
        if (stoppedByDamage(result, job, [&] { db.execute(QStringLiteral("DROP TABLE ") + sqlname::quoted(table)); }))
            return result;
    }
    // The stamp is written inside the same transaction, so the new version and the converted
    // tables are committed together.
    db.execute(QStringLiteral("PRAGMA user_version = %1").arg(CurrentJobLayout));
    transaction.commit();
    result.outcome = LayoutConversion::Outcome::Converted;
    // jobs counts the converted room tables, so a job with no table of its own is not counted.
    result.jobs = tables.size();
    result.backup = backup.keep();
    return result;
}

Notice conversionNotice(const LayoutConversion &conversion)
{
    const QString file = QDir::toNativeSeparators(conversion.database);
    switch (conversion.outcome) {
    case LayoutConversion::Outcome::AlreadyCurrent:
        // An unchanged file gives empty text.
        return {QString(), Title};
    case LayoutConversion::Outcome::Converted:
        return {QStringLiteral("The job database %1 has been brought to this version's layout, which keeps the rooms "
                               "of every job in one table (jobs converted: %2).\rThe file as it was is kept as %3.")
                    .arg(file)
                    .arg(conversion.jobs)
                    .arg(QDir::toNativeSeparators(conversion.backup)),
                Title, Icon::Information};
    case LayoutConversion::Outcome::Damaged:
        return {QStringLiteral("The rooms of job %1 cannot be read from the job database %2: the file is damaged.\r"
                               "The job database has not been changed and cannot be used by this version until it "
                               "is repaired (Program Maintenance, Repair Project Database).")
                    .arg(conversion.damagedJob, file),
                Title, Icon::Exclamation};
    case LayoutConversion::Outcome::Newer:
        return {newerLayoutText(conversion.database, conversion.fileLayout), Title, Icon::Exclamation};
    }
    // Reached only for an outcome value outside the four cases.
    return {QString(), Title};
}

Database openJobDatabase(const QString &path, OpenMode mode)
{
    Database db = Database::open(path, mode);
    const int version = layoutVersion(db);
    switch (layoutFor(version)) {
    case JobLayout::Current:
        return db;
    case JobLayout::Newer:
        // A newer file is refused without conversion, and its message is raised under
        // NotADatabase, the same number a damaged file gets.
        throw AppError(err::NotADatabase, newerLayoutText(db.path(), version));
    case JobLayout::Earlier:
        break;
    }
    // The file is closed before conversion, which opens it again in Shared mode; afterwards it is
    // opened once more in the mode asked for.
    db.close();
    const LayoutConversion conversion = convertToCurrentLayout(path);
    // Converted and unchanged outcomes fall through to the reopen, while Damaged and Newer raise
    // the notice text as an error; Newer can come back here if the file's version changed between
    // the two opens.
    if (conversion.outcome == LayoutConversion::Outcome::Damaged || conversion.outcome == LayoutConversion::Outcome::Newer)
        throw AppError(err::NotADatabase, conversionNotice(conversion).text);
    return Database::open(path, mode);
}

} // namespace hk::jobstore
