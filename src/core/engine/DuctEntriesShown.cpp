/*
 * Gives the duct worksheet's five room boxes as the current room shows them, with loads rounded to
 * the whole and halves going to even.
 */
#include "engine/DuctEntriesShown.h"

#include "shared/NumberText.h"

namespace hk::engine {

QString wholeText(double value)
{
    return num::doubleText(num::roundHalfEven(value));
}

QString wholeResultText(model::StoredNumber result)
{
    return wholeText(result.value());
}

TypedDuctRoom ductEntriesShown(const model::Room &room)
{
    if (room.isEmptySlot())
        return {};
    TypedDuctRoom entries{room.name, room.numbers.A.text(), room.numbers.B.text(), room.numbers.H.text(), QString()};
    // Calculated loads take precedence; a typed load is shown only while the room has no results,
    // so a typed 962.5 shows as "962".
    if (room.loads)
        entries.coolingLoad = wholeResultText(room.loads->BTU);
    else if (const std::optional<float> typed = room.typedCoolingLoad.single())
        entries.coolingLoad = wholeText(*typed);
    else
        entries.coolingLoad = room.typedCoolingLoad.text();
    return entries;
}

} // namespace hk::engine
