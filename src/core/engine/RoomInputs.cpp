#include "engine/RoomInputs.h"

#include "shared/NumberText.h"

namespace hk::engine {

void SaveRoomInputs(model::JobDocument &document, const model::RoomInputTexts &typed)
{
    const int current = document.currentRoom();
    document.setRoom(current, model::withTypedInputs(document.room(current), typed));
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
    document.setRoom(current, room, model::Change::Fill);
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
