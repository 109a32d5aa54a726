#include "jobstore/JobChanges.h"

#include "platform/files/AppError.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/sqlite/SqlNames.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>
#include <optional>

namespace hk::jobstore {

namespace {

QString changesTable()
{
    return sqlname::quoted(QLatin1StringView(JobChangesTable));
}

// The table's damage as the user reads it, with the way back: a change number that is not one
// would otherwise end a save or an opening on a bare number, or take a job nobody changed for
// one changed elsewhere.
[[noreturn]] void throwDamagedChanges(const Database &db, const QString &what)
{
    const QString text =
        QStringLiteral("The job database %1 holds a damaged table of change numbers (JobChanges): %2.\rNothing "
                       "was written. Repair it (Setup, Program Maintenance: Repair Project Database): the change "
                       "numbers are made again, after a dated copy of the file.")
            .arg(QDir::toNativeSeparators(db.path()), what);
    throw AppError(err::DatabaseFailure, text, text);
}

bool hasChangeColumn(const Database &db)
{
    const QList<FieldDef> fields = db.fields(QString::fromLatin1(JobChangesTable));
    return std::any_of(fields.cbegin(), fields.cend(), [](const FieldDef &field) {
        return field.name.compare(QLatin1String("Change"), Qt::CaseInsensitive) == 0;
    });
}

// The job's change number as the table keeps it: one row, a whole number.
std::int64_t changeOf(const Database &db, std::int64_t jobNumber, std::int64_t rows, const FieldValue &change)
{
    if (rows > 1)
        throwDamagedChanges(db, QStringLiteral("it lists job %1 %2 times").arg(jobNumber).arg(rows));
    if (rows == 0)
        return 0;
    if (change.isNull())
        throwDamagedChanges(db, QStringLiteral("it holds no change number for job %1").arg(jobNumber));
    if (change.kind() != FieldValue::Kind::Integer)
        throwDamagedChanges(db, QStringLiteral("the change number of job %1, \"%2\", is not a whole number")
                                    .arg(jobNumber)
                                    .arg(change.textOr(QString())));
    return change.integer();
}

void requireChangeColumn(const Database &db)
{
    if (!hasChangeColumn(db))
        throwDamagedChanges(db, QStringLiteral("it lacks its column Change"));
}

int fileLayout(const Database &db)
{
    int version = 0;
    db.forEachRow(QStringLiteral("PRAGMA user_version"), {},
                  [&](const QList<FieldValue> &row) { version = static_cast<int>(row.at(0).integer()); });
    return version;
}

} // namespace

void addJobChangesTable(Database &db, const QString &schema)
{
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (\"JobNumber\" INTEGER PRIMARY KEY, \"Change\" INTEGER NOT NULL)")
                   .arg(sqlname::quoted(schema), changesTable()));
}

std::optional<StoredVersion> readStoredVersion(const Database &db, std::int64_t jobNumber,
                                               std::optional<std::int64_t> rowid)
{
    requireChangeColumn(db);
    const Recordset rows = db.openQuery(
        QStringLiteral("SELECT *, (SELECT count(*) FROM %1 WHERE \"JobNumber\" = ?1), "
                       "(SELECT \"Change\" FROM %1 WHERE \"JobNumber\" = ?1) FROM \"Projects\" "
                       "WHERE \"JobNumber\" = ?1 AND (?2 IS NULL OR rowid = ?2) ORDER BY rowid LIMIT 1")
            .arg(changesTable()),
        {FieldValue(static_cast<long long>(jobNumber)),
         rowid ? FieldValue(static_cast<long long>(*rowid)) : FieldValue()});
    if (rows.eof())
        return std::nullopt;
    StoredVersion version;
    version.jobNumber = jobNumber;
    const QStringList names = rows.fieldNames();
    const int countColumn = int(names.size()) - 2;
    for (int i = 0; i < countColumn; ++i)
        version.record.set(names[i], rows.field(i));
    version.change = changeOf(db, jobNumber, rows.field(countColumn).integer(), rows.field(countColumn + 1));
    return version;
}

std::int64_t storedChange(const Database &db, std::int64_t jobNumber)
{
    requireChangeColumn(db);
    std::int64_t rows = 0;
    FieldValue change;
    db.forEachRow(QStringLiteral("SELECT count(*), max(\"Change\") FROM %1 WHERE \"JobNumber\" = ?").arg(changesTable()),
                  {FieldValue(static_cast<long long>(jobNumber))}, [&](const QList<FieldValue> &row) {
                      rows = row.at(0).integer();
                      change = row.at(1);
                  });
    return changeOf(db, jobNumber, rows, change);
}

void storeChange(Database &db, std::int64_t jobNumber, std::int64_t change)
{
    // An update, else an insert: a table that lost its key (which the repair gives back) still
    // takes a save, as it lists each job once.
    const QList<FieldValue> values{FieldValue(static_cast<long long>(jobNumber)), FieldValue(static_cast<long long>(change))};
    if (db.execute(QStringLiteral("UPDATE %1 SET \"Change\" = ?2 WHERE \"JobNumber\" = ?1").arg(changesTable()), values) == 0)
        db.execute(QStringLiteral("INSERT INTO %1 (\"JobNumber\", \"Change\") VALUES (?1, ?2)").arg(changesTable()), values);
}

std::int64_t nextChange(std::int64_t change)
{
    // The number after the largest is the smallest: every number the job held since it last was
    // is behind it, so no reader holds it (this program counts up from 0, and never stores a
    // number below 0 but here).
    return change == std::numeric_limits<std::int64_t>::max() ? std::numeric_limits<std::int64_t>::min() : change + 1;
}

void moveChangeOn(Database &db, std::int64_t jobNumber)
{
    storeChange(db, jobNumber, nextChange(storedChange(db, jobNumber)));
}

QStringList changeTableFaults(const Database &db)
{
    QStringList faults;
    if (db.findTable(QString::fromLatin1(JobChangesTable)).isEmpty() || !hasChangeColumn(db))
        return faults; // named as a missing part
    bool keyed = false;
    db.forEachRow(QStringLiteral("SELECT 1 FROM pragma_table_info(?1) WHERE name = 'JobNumber' COLLATE NOCASE AND pk = 1 "
                                 "AND (SELECT count(*) FROM pragma_table_info(?1) WHERE pk > 0) = 1 "
                                 "AND type = 'INTEGER' COLLATE NOCASE"),
                  {FieldValue(QString::fromLatin1(JobChangesTable))}, [&](const QList<FieldValue> &) { keyed = true; });
    if (!keyed) {
        faults << QStringLiteral("it had lost its key");
        db.forEachRow(QStringLiteral("SELECT \"JobNumber\", count(*) FROM %1 GROUP BY \"JobNumber\" HAVING count(*) > 1 "
                                     "ORDER BY \"JobNumber\"")
                          .arg(changesTable()),
                      {}, [&](const QList<FieldValue> &row) {
                          faults << QStringLiteral("it listed job %1 %2 times")
                                        .arg(row.at(0).textOr(QString()))
                                        .arg(row.at(1).integer());
                      });
    }
    QStringList jobs;
    db.forEachRow(QStringLiteral("SELECT \"JobNumber\" FROM %1 WHERE typeof(\"Change\") <> 'integer' OR "
                                 "typeof(\"JobNumber\") <> 'integer' ORDER BY \"JobNumber\"")
                      .arg(changesTable()),
                  {}, [&](const QList<FieldValue> &row) { jobs << row.at(0).textOr(QStringLiteral("(none)")); });
    if (!jobs.isEmpty())
        faults << QStringLiteral("it held no whole change number for job%1 %2")
                      .arg(jobs.size() == 1 ? QString() : QStringLiteral("s"), jobs.join(QStringLiteral(", ")));
    return faults;
}

QString mendChangeTable(Database &db)
{
    const QStringList faults = changeTableFaults(db);
    if (faults.isEmpty())
        return {};
    // Each job once with a whole number; a job whose number was not one, or was listed more than
    // once, goes on from the highest it had, so another computer that read it before the repair
    // reads it again before saving over it.
    const QString mended = QStringLiteral("JobChanges_mended");
    db.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(sqlname::quoted(mended)));
    db.execute(QStringLiteral("CREATE TABLE %1 (\"JobNumber\" INTEGER PRIMARY KEY, \"Change\" INTEGER NOT NULL)")
                   .arg(sqlname::quoted(mended)));
    db.execute(QStringLiteral("INSERT INTO %1 (\"JobNumber\", \"Change\") SELECT CAST(\"JobNumber\" AS INTEGER) AS job, "
                              "CASE WHEN count(*) = 1 AND typeof(max(\"Change\")) = 'integer' THEN max(\"Change\") "
                              "ELSE coalesce(max(CASE WHEN typeof(\"Change\") = 'integer' THEN \"Change\" END), 0) + 1 END "
                              "FROM %2 WHERE \"JobNumber\" IS NOT NULL AND CAST(\"JobNumber\" AS INTEGER) > 0 GROUP BY job")
                   .arg(sqlname::quoted(mended), changesTable()));
    db.execute(QStringLiteral("DROP TABLE %1").arg(changesTable()));
    db.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(sqlname::quoted(mended), changesTable()));
    return QStringLiteral("The table JobChanges (the jobs' change numbers) was damaged (%1): it was made again, "
                          "one whole change number a job.")
        .arg(faults.join(QStringLiteral("; ")));
}

std::optional<LayoutConversion> convertFromLayoutOne(const QString &path)
{
    {
        const Database reader = Database::open(path, OpenMode::ReadOnly);
        if (fileLayout(reader) != 1)
            return std::nullopt;
    }
    // The change numbers added where the file lies (replaceContents: a copy an attempt cut short
    // left of the file as it is now serves again, and a kill once the file is converted leaves the
    // note that names the copy).
    LayoutConversion result;
    ContentsChange change;
    change.kind = QStringLiteral("conversion");
    change.purpose = QStringLiteral("the conversion's note");
    change.edit = [](Database &db) {
        addJobChangesTable(db);
        db.execute(QStringLiteral("PRAGMA user_version = %1").arg(CurrentJobLayout));
    };
    const ReplacedContents replaced = replaceContents(path, change).value();
    result.database = replaced.database;
    result.backup = replaced.backup;
    result.outcome = LayoutConversion::Outcome::Converted;
    result.fileLayout = 1;
    return result;
}

Notice layoutOneConversionNotice(const LayoutConversion &conversion)
{
    return {QStringLiteral("The job database %1 has been brought to this version's layout, which keeps a change "
                           "number with every job: a save now notices a job that was changed or deleted on another "
                           "computer and asks before writing over it.\rThe file as it was is kept as %2.")
                .arg(QDir::toNativeSeparators(conversion.database), QDir::toNativeSeparators(conversion.backup)),
            QStringLiteral("Job Database"), Icon::Information};
}

} // namespace hk::jobstore
