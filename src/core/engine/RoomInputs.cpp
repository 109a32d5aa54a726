#include "engine/RoomInputs.h"

#include "shared/NumberText.h"
#include "shared/RoomEntries.h"

namespace hk::engine {

model::Room roomWithEntries(const model::JobDocument &document)
{
    const RoomInputEntries &entries = document.roomEntries();
    model::Room room = document.room(document.currentRoom());
    room.name = entries.S;
#define HK_TAKE_ENTRY(member)                                                                      \
    if (entries.member != room.numbers.member.text())                                              \
        room.numbers.member = model::TypedNumber(entries.member);
    HK_ROOM_INPUT_NUMBERS(HK_TAKE_ENTRY)
#undef HK_TAKE_ENTRY
    return room;
}

void SaveRoomInputs(model::JobDocument &document)
{
    document.setRoom(document.currentRoom(), roomWithEntries(document));
}

void takeChoicesOfRoomBefore(model::JobDocument &document)
{
    const int current = document.currentRoom();
    if (document.room(1).isEmptySlot() || current == 1)
        return;
    model::Room room = document.room(current);
    const QString floor = room.floorText();
    if (!floor.isEmpty() && floor != QLatin1String("na"))
        return;
    const model::Room &previous = document.room(current - 1);
    room.floor = previous.floor;
    room.ceiling = previous.ceiling;
    room.walls = previous.walls;
    room.otherChoices = previous.otherChoices;
    const bool roomsUnsaved = document.unsaved().testFlag(model::JobPart::Rooms);
    document.setRoom(current, room);
    if (!roomsUnsaved)
        document.markSaved(model::JobPart::Rooms);
}

bool roomParametersChosen(const model::Room &room)
{
    return room.floorText().size() >= 4;
}

QString roomHydronicText(const model::Room &room)
{
    if (!room.loads)
        return {};
    return num::format(room.loads->HHEAT.value(), QStringLiteral("######,###.00"));
}

} // namespace hk::engine
