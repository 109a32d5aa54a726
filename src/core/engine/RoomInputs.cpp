/*
 * Works on model::Room directly: takeChoicesOfRoomBefore copies the floor, ceiling, wall and other
 * choices of the previous room into a room lacking a floor choice, stored as a fill, and the two
 * display helpers read a room's floor text and loads.
 */
#include "engine/RoomInputs.h"

#include "shared/NumberText.h"

namespace hk::engine {

void takeChoicesOfRoomBefore(model::JobDocument &document)
{
    takeChoicesOfRoomBefore(document, document.currentRoom());
}

void takeChoicesOfRoomBefore(model::JobDocument &document, int slot)
{
    // Does nothing when slot 1 is empty or for room 1.
    if (document.room(1).isEmptySlot() || slot <= 1)
        return;
    const QString floor = document.room(slot).floorText();
    if (!floor.isEmpty() && floor != QLatin1String("na"))
        return;
    model::Room room = document.room(slot);
    const model::Room &previous = document.room(slot - 1);
    room.floor = previous.floor;
    room.ceiling = previous.ceiling;
    room.walls = previous.walls;
    room.otherChoices = previous.otherChoices;
    document.setRoom(slot, room, model::Change::Fill);
}

bool roomParametersChosen(const model::Room &room)
{
    return room.floorText().size() >= 4;
}

QString roomHydronicText(const model::Room &room)
{
    // No loads yet gives an empty text rather than 0.00.
    if (!room.loads)
        return {};
    return num::format(room.loads->HHEAT.value(), QStringLiteral("######,###.00"));
}

} // namespace hk::engine
