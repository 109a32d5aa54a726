#include "jobstore/JobChanges.h"

#include "platform/AppError.h"
#include "platform/AttemptLeftovers.h"
#include "platform/DatabaseMaintenance.h"
#include "platform/SqlNames.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace hk::jobstore {

namespace {

QString changesTable()
{
    return sqlname::quoted(QLatin1StringView(JobChangesTable));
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
    const Recordset rows = db.openQuery(
        QStringLiteral("SELECT *, (SELECT \"Change\" FROM %1 WHERE \"JobNumber\" = ?1) FROM \"Projects\" "
                       "WHERE \"JobNumber\" = ?1 AND (?2 IS NULL OR rowid = ?2) ORDER BY rowid LIMIT 1")
            .arg(changesTable()),
        {FieldValue(static_cast<long long>(jobNumber)),
         rowid ? FieldValue(static_cast<long long>(*rowid)) : FieldValue()});
    if (rows.eof())
        return std::nullopt;
    StoredVersion version;
    version.jobNumber = jobNumber;
    const QStringList names = rows.fieldNames();
    const int changeColumn = int(names.size()) - 1;
    for (int i = 0; i < changeColumn; ++i)
        version.record.set(names[i], rows.field(i));
    const FieldValue change = rows.field(changeColumn);
    version.change = change.isNull() ? 0 : change.integer();
    return version;
}

std::int64_t storedChange(const Database &db, std::int64_t jobNumber)
{
    std::int64_t change = 0;
    db.forEachRow(QStringLiteral("SELECT \"Change\" FROM %1 WHERE \"JobNumber\" = ?").arg(changesTable()),
                  {FieldValue(static_cast<long long>(jobNumber))},
                  [&](const QList<FieldValue> &row) { change = row.at(0).integer(); });
    return change;
}

void storeChange(Database &db, std::int64_t jobNumber, std::int64_t change)
{
    db.execute(QStringLiteral("INSERT INTO %1 (\"JobNumber\", \"Change\") VALUES (?1, ?2) "
                              "ON CONFLICT (\"JobNumber\") DO UPDATE SET \"Change\" = excluded.\"Change\"")
                   .arg(changesTable()),
               {FieldValue(static_cast<long long>(jobNumber)), FieldValue(static_cast<long long>(change))});
}

void moveChangeOn(Database &db, std::int64_t jobNumber)
{
    storeChange(db, jobNumber, storedChange(db, jobNumber) + 1);
}

std::optional<LayoutConversion> convertFromLayoutOne(const QString &path)
{
    {
        const Database reader = Database::open(path, OpenMode::ReadOnly);
        if (fileLayout(reader) != 1)
            return std::nullopt;
    }
    // A copy an attempt cut short left of the file as it is now serves again: repeated kills
    // cost one copy, not one each.
    CopyBeforeWrite copy(path);
    LayoutConversion result;
    result.database = copy.database();
    // A kill once the file is converted leaves the note that names the copy; without a temporary
    // folder the conversion goes on all the same.
    std::optional<PrivateFolder> noted;
    try {
        noted.emplace(QStringLiteral("conversion"), QStringLiteral("the conversion's note"));
        noted->noteChange(result.database, copy.name());
    } catch (const AppError &) {
    }
    Database db = Database::open(path, OpenMode::Shared);
    Transaction transaction = db.transaction();
    copy.checkUnchanged(db);
    addJobChangesTable(db);
    db.execute(QStringLiteral("PRAGMA user_version = %1").arg(CurrentJobLayout));
    transaction.commit();
    result.backup = copy.keep();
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
