/*
 * Compares a damaged job database with its repaired copy and lists, job by job, the records and
 * room slots the repair lost. It also names tables in the user's words. lostJobsAndRooms reads job
 * numbers and (job, slot) pairs from the damaged file through readWhatCanBeRead, which keeps any
 * rows read before a known failure. It then reads the recovered file's records, slots and room
 * names, and walks every job number seen in ascending order, comparing the slots the job had with
 * those kept. slotList and nameList keep each line short; tableDescription stands apart.
 */
#include "jobstore/JobRepairLosses.h"

#include "jobstore/RoomTableSchema.h"
#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqlNames.h"

#include <QMap>
#include <algorithm>
#include <QSet>
#include <functional>

namespace hk::jobstore {

namespace {

using Slots = QMap<std::int64_t, QSet<std::int64_t>>; // job number: its slots

// Hands over the rows a query still gives; false when a damaged page ended them, or the file has
// no such table or column: a file of the earliest layout keeps a table of rooms a job, no `Rooms`.
bool readWhatCanBeRead(const Database &db, const QString &sql, const std::function<void(const QList<FieldValue> &)> &row)
{
    // Rows handed to `row` before a failure stay in the caller's collections. Only the three error
    // numbers below count as unreadable; any other error is thrown on.
    try {
        db.forEachRow(sql, {}, row);
        return true;
    } catch (const AppError &error) {
        if (error.number() != err::NotADatabase && error.number() != err::ObjectNotFound
            && error.number() != err::FieldNotFound)
            throw;
        return false;
    }
}

// "1 to 12, 15"
QString slotList(QList<std::int64_t> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    QStringList runs;
    // The numbers are sorted, then each run of consecutive numbers folds into one range: {15, 1,
    // 2, 3} gives "1 to 3, 15". A lone number stands alone, and an empty list gives "".
    for (qsizetype first = 0; first < numbers.size();) {
        qsizetype last = first;
        while (last + 1 < numbers.size() && numbers.at(last + 1) == numbers.at(last) + 1)
            ++last;
        runs << (last > first ? QStringLiteral("%1 to %2").arg(numbers.at(first)).arg(numbers.at(last))
                              : QString::number(numbers.at(first)));
        first = last + 1;
    }
    return runs.join(QStringLiteral(", "));
}

constexpr qsizetype RoomNamesShown = 5;

QString nameList(const QStringList &names)
{
    // Shows at most five names, then the rest as a count: seven names give five followed by " and
    // 2 more".
    QString list = names.mid(0, RoomNamesShown).join(QStringLiteral(", "));
    if (names.size() > RoomNamesShown)
        list += QStringLiteral(" and %1 more").arg(names.size() - RoomNamesShown);
    return list;
}

} // namespace

QStringList lostJobsAndRooms(const QString &damagedFile, const QString &recoveredFile)
{
    const QString rooms = sqlname::quoted(QString::fromLatin1(RoomsTable));
    const QString job = sqlname::quoted(QString::fromLatin1(RoomsJobColumn));
    const QString slot = sqlname::quoted(QString::fromLatin1(RoomsSlotColumn));

    // What the damaged file's indexes give: both queries are answered from an index alone.
    const Database damaged = Database::open(damagedFile, OpenMode::ReadOnly);
    QSet<std::int64_t> indexedJobs;
    // The result is ignored: a job list cut short by damage still adds the numbers read before the
    // damage.
    readWhatCanBeRead(damaged, QStringLiteral("SELECT JobNumber FROM Projects WHERE JobNumber IS NOT NULL ORDER BY JobNumber"),
                      [&](const QList<FieldValue> &row) { indexedJobs.insert(row.at(0).integer()); });
    Slots indexedSlots;
    // False means the slot list is partial or missing, so every job's slots are rebuilt from those
    // kept (see below).
    const bool slotsIndexed = readWhatCanBeRead(
        damaged, QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1, %2").arg(job, slot, rooms),
        [&](const QList<FieldValue> &row) { indexedSlots[row.at(0).integer()].insert(row.at(1).integer()); });

    const Database recovered = Database::open(recoveredFile, OpenMode::ReadOnly);
    QMap<std::int64_t, QString> customers;
    recovered.forEachRow(QStringLiteral("SELECT JobNumber, Customername FROM Projects WHERE JobNumber IS NOT NULL"), {},
                         [&](const QList<FieldValue> &row) { customers.insert(row.at(0).integer(), row.at(1).textOr(QString())); });
    Slots kept;
    QMap<std::int64_t, QStringList> roomNames;
    // The rooms of a file of the earliest layout, a table a job, are named by the tables the
    // repair could not read whole, not here.
    const bool roomTable = recovered.hasTable(QString::fromLatin1(RoomsTable));
    // The third column, trimmed, is kept as a room name only when it is not blank.
    if (roomTable)
        recovered.forEachRow(QStringLiteral("SELECT %1, %2, \"S\" FROM %3 ORDER BY %1, %2").arg(job, slot, rooms), {},
                             [&](const QList<FieldValue> &row) {
                                 kept[row.at(0).integer()].insert(row.at(1).integer());
                                 const QString name = row.at(2).textOr(QString()).trimmed();
                                 if (!name.isEmpty())
                                     roomNames[row.at(0).integer()] << name;
                             });

    // Every number seen anywhere (the damaged index, the recovered records, the kept rooms, the
    // indexed slots) is considered once, since the set drops duplicates, and in ascending order.
    QSet<std::int64_t> jobs = indexedJobs;
    for (auto it = customers.cbegin(); it != customers.cend(); ++it)
        jobs.insert(it.key());
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        jobs.insert(it.key());
    for (auto it = indexedSlots.cbegin(); it != indexedSlots.cend(); ++it)
        jobs.insert(it.key());
    QList<std::int64_t> ordered(jobs.cbegin(), jobs.cend());
    std::sort(ordered.begin(), ordered.end());

    QStringList lines;
    for (const std::int64_t number : ordered) {
        const QSet<std::int64_t> have = kept.value(number);
        // The slots the job had: as its index gives them, else every one up to the last kept.
        QSet<std::int64_t> had = indexedSlots.value(number);
        // When the slots were not read whole, or the index gave none for this job, the job is
        // taken to have had every slot from 1 to its highest kept one. Kept {1, 2, 5} gives had {1
        // to 5}, so slots 3 and 4 are lost. Without a room table nothing is assumed.
        if (roomTable && (!slotsIndexed || had.isEmpty())) {
            const std::int64_t last = have.isEmpty() ? 0 : *std::max_element(have.cbegin(), have.cend());
            for (std::int64_t s = 1; s <= last; ++s)
                had.insert(s);
        }
        QList<std::int64_t> lostSlots;
        for (const std::int64_t s : had)
            if (!have.contains(s))
                lostSlots << s;
        const bool recordKept = customers.contains(number);
        // A job whose record was recovered and that lost no slot gets no line.
        if (recordKept && lostSlots.isEmpty())
            continue;
        QString line = recordKept ? QStringLiteral("Job %1 (%2):").arg(number).arg(customers.value(number))
                                  : QStringLiteral("Job %1: its record (customer, address and conditions) could not be "
                                                   "recovered;")
                                        .arg(number);
        // Without a room table, the trailing colon or semicolon is cut, so the line ends at the
        // job or record text. The last two branches are reached only for a job whose record was
        // lost.
        if (!lostSlots.isEmpty())
            line += QStringLiteral(" the rooms of slots %1 could not be recovered").arg(slotList(lostSlots));
        else if (!roomTable)
            line.chop(1);
        else if (have.isEmpty())
            line += QStringLiteral(" no room of it was found");
        else
            line += QStringLiteral(" its rooms were recovered");
        // Room names are added only when the record was lost, since those rooms are what is left
        // of the job.
        if (!recordKept && !roomNames.value(number).isEmpty())
            line += QStringLiteral(" (rooms kept: %1)").arg(nameList(roomNames.value(number)));
        lines << line + QLatin1Char('.');
    }
    return lines;
}

QString tableDescription(const QString &table)
{
    // A room table's name loses its last character and the rest is shown as the job. The other
    // known names compare without case, and any other name is shown as it is.
    if (sqlname::isRoomTableName(table))
        return QStringLiteral("the rooms of job %1").arg(table.chopped(1));
    if (table.compare(QLatin1String("Projects"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("the job list");
    if (table.compare(QLatin1String("Rooms"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("the rooms of the jobs");
    if (table.compare(QLatin1String("JobNumber"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("the next job number");
    if (table.compare(QLatin1String("JobChanges"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("the jobs' change numbers");
    return QStringLiteral("the table %1").arg(table);
}

} // namespace hk::jobstore
