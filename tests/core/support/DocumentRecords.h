#pragma once
// The open job's rooms as the rows of the file keep them, for tests that set up and check rooms by
// their stored texts: a slot's row made from the document's room, and a row edited and put back as
// the document's room through its setters, so that every change signals.

#include "jobstore/RoomRecord.h"
#include "jobstore/RoomTexts.h"
#include "model/JobDocument.h"
#include "shared/NumberText.h"

namespace hk::test {

using jobstore::RoomList;
using jobstore::RoomRecord;

// The room in `slot` as the file would keep it, the job's returns included; its structure totals
// are the job's (jobstore::keptTotals), never read from a room.
inline RoomRecord roomRecord(const model::JobDocument &document, int slot)
{
    return jobstore::slotRecordOf(document.job(), slot, false);
}

inline RoomRecord currentRoomRecord(const model::JobDocument &document)
{
    return roomRecord(document, document.currentRoom());
}

// All 30 rooms as the file would keep them.
inline RoomList roomRecords(const model::JobDocument &document)
{
    return jobstore::roomRecordsOf(document.job());
}

// The record's room into `slot`. A cooling load whose text the record did not change stays the
// room's as it was typed.
inline void storeRoomRecord(model::JobDocument &document, int slot, const RoomRecord &record)
{
    model::Room room = jobstore::roomOf(record);
    const model::Room &held = document.room(slot);
    const QString heldLoad = held.loads ? num::singleText(held.loads->BTU.single()) : held.typedCoolingLoad.text();
    if (record.BTU == heldLoad)
        room.typedCoolingLoad = held.typedCoolingLoad;
    document.setRoom(slot, room);
}

// Every slot's room from the records, and the job's returns from slot 1's.
inline void storeRoomRecords(model::JobDocument &document, const RoomList &records)
{
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
        storeRoomRecord(document, slot, records[slot]);
    document.setReturns(jobstore::returnsOf(records[1]));
}

// The room in `slot` changed as its record.
template <class Edit>
void editRoomRecord(model::JobDocument &document, int slot, Edit edit)
{
    RoomRecord record = roomRecord(document, slot);
    edit(record);
    storeRoomRecord(document, slot, record);
}

} // namespace hk::test
