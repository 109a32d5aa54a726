/*
 * Gives a room's cooling load, and builds a room's inputs from its stored record.
 */
#include "model/Room.h"

#include "shared/NumberText.h"

namespace hk::model {

std::optional<float> Room::coolingLoad() const
{
    // Calculated loads give their BTU text as a number; without them the load typed on the duct
    // worksheet is used, which may be absent.
    if (loads)
        return static_cast<float>(num::singleTextValue(loads->BTU));
    return typedCoolingLoad.single();
}

Room roomInputsOf(const RoomRecord &record)
{
    Room room;
    room.name = record.S;
// One assignment for each member that HK_ROOM_NUMBERS names.
#define HK_READ_NUMBER(member) room.numbers.member = TypedNumber(record.member);
    HK_ROOM_NUMBERS(HK_READ_NUMBER)
#undef HK_READ_NUMBER
    room.floor = floorChoiceOf(record.DefaultFloor);
    room.ceiling = ceilingChoiceOf(record.DefaultRoof);
    room.walls = wallChoiceOf(record.DefaultOutsideTemp);
    room.note = record.ROOMNOTE;
    room.ductNote = record.DUCTNOTE;
    room.typedCoolingLoad = TypedNumber(record.BTU);
    return room;
}

} // namespace hk::model
