#include "model/Room.h"

#include "shared/NumberText.h"

namespace hk::model {

std::optional<float> Room::coolingLoad() const
{
    if (loads)
        return static_cast<float>(num::singleTextValue(loads->BTU));
    return typedCoolingLoad.single();
}

namespace {

// The stored text when the choice does not give it back itself.
template <class Choice>
QString otherText(Choice choice, const QString &text)
{
    return textOf(choice) == text ? QString() : text;
}

template <class Choice>
QString storedText(Choice choice, const QString &other)
{
    const QString listed = textOf(choice);
    return listed.isEmpty() ? other : listed;
}

} // namespace

QString Room::floorText() const
{
    return storedText(floor, otherChoices.floor);
}

QString Room::ceilingText() const
{
    return storedText(ceiling, otherChoices.ceiling);
}

QString Room::wallsText() const
{
    return storedText(walls, otherChoices.walls);
}

Room roomInputsOf(const RoomRecord &record)
{
    Room room;
    room.name = record.S;
#define HK_READ_NUMBER(member) room.numbers.member = TypedNumber(record.member);
    HK_ROOM_NUMBERS(HK_READ_NUMBER)
#undef HK_READ_NUMBER
    room.floor = floorChoiceOf(record.DefaultFloor);
    room.ceiling = ceilingChoiceOf(record.DefaultRoof);
    room.walls = wallChoiceOf(record.DefaultOutsideTemp);
    room.otherChoices = {otherText(room.floor, record.DefaultFloor), otherText(room.ceiling, record.DefaultRoof),
                         otherText(room.walls, record.DefaultOutsideTemp)};
    room.note = record.ROOMNOTE;
    room.ductNote = record.DUCTNOTE;
    room.typedCoolingLoad = TypedNumber(record.BTU);
    return room;
}

} // namespace hk::model
