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

} // namespace hk::model
