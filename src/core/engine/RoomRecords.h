#pragma once
// The open job's rooms as records of texts, as the file keeps them: a slot's
// record made from the document's room (jobstore::slotRecordOf), and a record edited and put back
// as the document's room (jobstore::roomOf), through the document's setters, so that every
// change signals.

#include "model/JobDocument.h"
#include "shared/RoomRecord.h"

namespace hk::engine {

// The room in `slot` as the file would keep it, the job's returns included; its structure totals
// are the job's (jobstore::keptTotals), never read from a room.
RoomRecord roomRecord(const model::JobDocument &document, int slot);
// The current room's record.
RoomRecord currentRoomRecord(const model::JobDocument &document);
// All 30 rooms as the file would keep them.
RoomList roomRecords(const model::JobDocument &document);

// The record's room into `slot`. A cooling load whose text the record did not change stays the
// room's as it was typed.
void storeRoomRecord(model::JobDocument &document, int slot, const RoomRecord &record);
// Every slot's room from the records, and the job's returns from slot 1's.
void storeRoomRecords(model::JobDocument &document, const RoomList &records);

// The room in `slot` changed as its record.
template <class Edit>
void editRoomRecord(model::JobDocument &document, int slot, Edit edit)
{
    RoomRecord record = roomRecord(document, slot);
    edit(record);
    storeRoomRecord(document, slot, record);
}

} // namespace hk::engine
