/*
 * Moves the job document's rooms to and from text records through the job store, writing rooms
 * back through the document's setters.
 */
#include "engine/RoomRecords.h"

#include "jobstore/RoomTexts.h"
#include "shared/NumberText.h"

namespace hk::engine {

namespace {

// The BTU text a record shows for a room: the calculated load when the room has loads, else the
// text the user typed.
QString coolingLoadText(const model::Room &room)
{
    return room.loads ? num::singleText(room.loads->BTU) : room.typedCoolingLoad.text();
}

} // namespace

RoomRecord roomRecord(const model::JobDocument &document, int slot)
{
    return jobstore::slotRecordOf(document.job(), slot, false);
}

RoomRecord currentRoomRecord(const model::JobDocument &document)
{
    return roomRecord(document, document.currentRoom());
}

RoomList roomRecords(const model::JobDocument &document)
{
    return jobstore::roomRecordsOf(document.job());
}

void storeRoomRecord(model::JobDocument &document, int slot, const RoomRecord &record)
{
    model::Room room = jobstore::roomOf(record);
    const model::Room &held = document.room(slot);
    // When the record's BTU text is unchanged, the load is kept exactly as typed, not as roomOf
    // read it back from that text.
    if (record.BTU == coolingLoadText(held))
        room.typedCoolingLoad = held.typedCoolingLoad;
    document.setRoom(slot, room);
}

void storeRoomRecords(model::JobDocument &document, const RoomList &records)
{
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
        storeRoomRecord(document, slot, records[slot]);
    // The job's returns come from slot 1's record only.
    document.setReturns(jobstore::returnsOf(records[1]));
}

} // namespace hk::engine
