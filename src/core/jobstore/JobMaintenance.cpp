#include "jobstore/JobMaintenance.h"

#include "jobstore/JobChanges.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobWriter.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqlNames.h"

namespace hk::jobstore {

namespace {

const QString CounterTable = QStringLiteral("JobNumber");
const QString CounterField = QStringLiteral("JobNumber");

// The highest stored job number, each read as a whole number (a text by its leading digits, a
// fraction cut towards zero, Null left out). A number's whole part never falls as the number
// rises, so of the numbers stored as numbers only the largest counts, which the job number's
// index gives at once; texts and blobs, which sort after every number and which this program
// never stores, are each read. A file without the index is read whole, as before.
std::optional<std::int64_t> highestJobNumber(const Database &db)
{
    Recordset highest = db.openQuery(QStringLiteral(
        "SELECT max(Whole) FROM ("
        "SELECT CAST(JobNumber AS INTEGER) AS Whole FROM "
        "(SELECT JobNumber FROM Projects WHERE JobNumber < '' COLLATE BINARY ORDER BY JobNumber DESC LIMIT 1) "
        "UNION ALL SELECT CAST(JobNumber AS INTEGER) FROM Projects WHERE JobNumber >= '' COLLATE BINARY)"));
    if (highest.eof() || highest.field(0).isNull())
        return std::nullopt;
    return highest.field(0).integer();
}

QString counterText(Recordset &counter)
{
    if (counter.eof())
        return {};
    counter.moveFirst();
    return counter.field(CounterField).textOr(QString());
}

// The number a text of digits names, with its leading zeros dropped; nullopt for any other text.
// Numbers too long for the counter come back as one past the largest.
std::optional<std::int64_t> wholeNumber(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    QString digits = text;
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    if (digits.size() > 10)
        return LargestNextJobNumber + 1;
    return digits.toLongLong();
}

// Deletes the record at `rowid`, which holds `jobNumber`, and the number's rows of the room table
// when no other record keeps the number; the number's change moves on. Within the caller's
// transaction.
DeletedJob deleteRecord(Database &db, std::int64_t rowid, std::int64_t jobNumber)
{
    DeletedJob deleted;
    deleted.recordDeleted =
        db.execute(QStringLiteral("DELETE FROM Projects WHERE rowid = ?"), {FieldValue(static_cast<long long>(rowid))}) > 0;
    const bool numberKept =
        db.openQuery(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Projects WHERE JobNumber = ?)"),
                     {FieldValue(static_cast<long long>(jobNumber))})
            .field(0)
            .integer()
        != 0;
    if (!numberKept)
        deleted.roomsDeleted = db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                              .arg(sqlname::quoted(QLatin1StringView(RoomsTable)),
                                                   sqlname::quoted(QLatin1StringView(RoomsJobColumn))),
                                          {FieldValue(static_cast<long long>(jobNumber))})
                               > 0;
    // A deletion is a change too: a number given out again later goes on counting from here.
    moveChangeOn(db, jobNumber);
    return deleted;
}

} // namespace

NextJobNumber readNextJobNumber(const QString &jobsDatabase)
{
    const Database db = openJobDatabase(jobsDatabase, OpenMode::ReadOnly);
    Recordset counter = db.openTable(CounterTable, RecordsetKind::Snapshot);
    return {counterText(counter), highestJobNumber(db)};
}

NextNumberResult setNextJobNumber(const QString &jobsDatabase, const QString &shownText, const QString &typedText)
{
    NextNumberResult result;
    const QString typed = typedText.trimmed();
    if (typed == shownText.trimmed()) {
        result.stored = shownText;
        return result;
    }

    Database db = openJobDatabase(jobsDatabase, OpenMode::Shared);
    Transaction transaction = db.transaction();
    Recordset counter = db.openTable(CounterTable);
    result.stored = counterText(counter);
    result.highestJob = highestJobNumber(db);

    const std::optional<std::int64_t> number = wholeNumber(typed);
    if (!number)
        result.outcome = NextNumberOutcome::NotAWholeNumber;
    else if (*number > LargestNextJobNumber)
        result.outcome = NextNumberOutcome::TooLarge;
    else if (*number < 1 || (result.highestJob && *number <= *result.highestJob))
        result.outcome = NextNumberOutcome::NotAboveJobs;
    else
        result.outcome = NextNumberOutcome::Written;
    if (result.outcome != NextNumberOutcome::Written)
        return result;

    if (counter.eof()) {
        counter.addNew();
    } else {
        counter.moveFirst();
        counter.edit();
    }
    counter.setField(CounterField, FieldValue(static_cast<long long>(*number)));
    counter.update();
    transaction.commit();
    result.stored = QString::number(*number);
    return result;
}

DeletedJob deleteJob(const QString &jobsDatabase, std::int64_t jobNumber)
{
    Database db = openJobDatabase(jobsDatabase, OpenMode::Shared);
    Transaction transaction = db.transaction();
    QList<std::int64_t> places;
    db.forEachRow(QStringLiteral("SELECT rowid FROM Projects WHERE JobNumber = ? ORDER BY rowid LIMIT 2"),
                  {FieldValue(static_cast<long long>(jobNumber))},
                  [&](const QList<FieldValue> &row) { places.append(row.at(0).integer()); });
    if (places.size() != 1) {
        // None: deleted meanwhile elsewhere, or never saved, and its rooms are not this job's to
        // delete.
        DeletedJob refused;
        if (places.size() > 1)
            refused.refused = DeletionRefusal::NumberShared;
        return refused;
    }
    const DeletedJob deleted = deleteRecord(db, places.first(), jobNumber);
    transaction.commit();
    return deleted;
}

DeletedJob deleteJob(const QString &jobsDatabase, const ListedJob &job)
{
    if (!job.number)
        return {};
    Database db = openJobDatabase(jobsDatabase, OpenMode::Shared);
    Transaction transaction = db.transaction();
    if (listedJobAt(db, job.rowid) != job) {
        DeletedJob refused;
        refused.refused = DeletionRefusal::NotAsListed;
        return refused;
    }
    const DeletedJob deleted = deleteRecord(db, job.rowid, *job.number);
    transaction.commit();
    return deleted;
}

QList<RenumberedRecord> giveSharedNumberOwnNumbers(const QString &jobsDatabase, std::int64_t jobNumber)
{
    Database db = openJobDatabase(jobsDatabase, OpenMode::Shared);
    Transaction transaction = db.transaction();
    struct Record {
        std::int64_t rowid;
        QString customer;
    };
    QList<Record> records;
    db.forEachRow(QStringLiteral("SELECT rowid, Customername FROM Projects WHERE JobNumber = ? ORDER BY rowid"),
                  {FieldValue(static_cast<long long>(jobNumber))},
                  [&](const QList<FieldValue> &row) { records.append({row.at(0).integer(), row.at(1).textOr(QString())}); });
    QList<RenumberedRecord> renumbered;
    if (records.size() < 2)
        return renumbered;
    QStringList columns{sqlname::quoted(QLatin1StringView(RoomsSlotColumn))};
    for (const RoomColumn &column : roomColumns())
        columns << sqlname::quoted(QLatin1StringView(column.name));
    const QString copyRooms = QStringLiteral("INSERT INTO %1 (%2, %3) SELECT ?, %3 FROM %1 WHERE %2 = ? ORDER BY %4")
                                  .arg(sqlname::quoted(QLatin1StringView(RoomsTable)),
                                       sqlname::quoted(QLatin1StringView(RoomsJobColumn)), columns.join(QLatin1Char(',')),
                                       sqlname::quoted(QLatin1StringView(RoomsSlotColumn)));
    for (qsizetype i = 1; i < records.size(); ++i) {
        const std::int64_t number = takeJobNumber(db);
        db.execute(QStringLiteral("UPDATE Projects SET JobNumber = ? WHERE rowid = ?"),
                   {FieldValue(static_cast<long long>(number)), FieldValue(static_cast<long long>(records.at(i).rowid))});
        db.execute(copyRooms, {FieldValue(static_cast<long long>(number)), FieldValue(static_cast<long long>(jobNumber))});
        moveChangeOn(db, number);
        renumbered.append({records.at(i).customer, number});
    }
    moveChangeOn(db, jobNumber);
    transaction.commit();
    return renumbered;
}

} // namespace hk::jobstore
