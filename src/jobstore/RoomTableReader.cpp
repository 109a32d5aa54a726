/*
 * Reads a job's room table into room records, one per row, copying each stored column's text into
 * the RoomRecord member that members() pairs with it.
 */
#include "jobstore/RoomTableReader.h"

#include "jobstore/RoomTableSchema.h"
#include "platform/SqlNames.h"

namespace hk::jobstore {

QList<RoomRecord> readRoomRows(const Database &db, int jobNumber)
{
    Recordset rows = db.openTable(sqlname::roomTableName(QString::number(jobNumber)), RecordsetKind::Snapshot);
    QList<RoomRecord> rooms;
    if (rows.recordCount() == 0)
        return rooms;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        RoomRecord room;
        for (const auto &info : RoomRecord::members())
            if (info.stored)
                room.*info.member = rows.field(QString::fromLatin1(info.name)).text();
        rooms.push_back(room);
    }
    return rooms;
}

} // namespace hk::jobstore
