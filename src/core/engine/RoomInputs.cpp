#include "engine/RoomInputs.h"

#include "shared/NumberText.h"
#include "shared/RoomEntries.h"

namespace hk::engine {

void SaveRoomInputs(model::JobDocument &document)
{
    const int slot = document.currentRoom();
    const RoomInputEntries &entries = document.roomEntries();
    model::Room room = document.room(slot);
    room.name = entries.S;
#define HK_SAVE_ENTRY(member) room.numbers.member = model::TypedNumber(entries.member);
    HK_ROOM_INPUT_NUMBERS(HK_SAVE_ENTRY)
#undef HK_SAVE_ENTRY
    document.setRoom(slot, room);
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
    return num::format(num::singleTextValue(room.loads->HHEAT), QStringLiteral("######,###.00"));
}

} // namespace hk::engine
