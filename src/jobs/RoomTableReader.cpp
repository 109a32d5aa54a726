/*
 * Reads one job's rooms from that job's own room table into the slots of a RoomList, in room
 * number order with unnumbered rows last and then in stored order. Each stored member is copied as
 * text, so a Null field reads as an empty string. The result tells how many slots were filled and
 * carries any failure instead of throwing it.
 */
#include "jobs/RoomTableReader.h"

#include "platform/Database.h"
#include "platform/SqlNames.h"

namespace hk {

namespace {

// The runtime's number for an index past the end of an array: a table with more rows than slots.
constexpr int SubscriptOutOfRange = 9;

void readRow(const Recordset &row, RoomRecord &room)
{
    for (const auto &member : RoomRecord::members()) {
        if (member.stored)
            room.*member.member = row.field(QLatin1StringView(member.name)).textOr(QString());
    }
    if (room.S == QLatin1StringView("na"))
        room.S.clear();
    // The return airflow is not read from the table; it starts equal to the room's airflow.
    room.ROOMRETURNCFM = room.ROOMCFM;
}

} // namespace

RoomTableRead readRoomTable(const QString &databasePath, std::int64_t jobNumber, RoomList &rooms)
{
    // Rooms is emptied first, so after a failure it holds just the rows read before the error, and
    // slotsFilled counts them.
    rooms.erase();
    RoomTableRead result;
    try {
        const QString table = sqlname::quoted(sqlname::roomTableName(QString::number(jobNumber)));
        Database db = Database::open(databasePath, OpenMode::ReadOnly);
        Recordset rows = db.openQuery(
            QStringLiteral("SELECT * FROM %1 ORDER BY \"RRnum\" IS NULL, \"RRnum\", rowid").arg(table), {});
        if (rows.eof())
            throw AppError(err::NoCurrentRecord, QStringLiteral("The room table %1 has no rows.").arg(table));
        for (; !rows.eof(); rows.moveNext()) {
            // Rows go into slots 1 to SlotCount, since the count is raised before each read; a row
            // beyond SlotCount fails the read instead of being stored.
            if (result.slotsFilled == RoomList::SlotCount)
                throw AppError(SubscriptOutOfRange, QStringLiteral("The room table %1 has too many rows.").arg(table));
            ++result.slotsFilled;
            readRow(rows, rooms[result.slotsFilled]);
        }
    } catch (const AppError &error) {
        result.failure = error;
    }
    return result;
}

} // namespace hk
