/*
 * Holds the Room Details values typed for one room, and lays them over a copy of that room when it
 * is asked for.
 */
#include "loadsheet/RoomDetailsEdit.h"

#include <algorithm>

namespace hk::loadsheet {

void RoomDetailsEdit::edit(int room, RoomNumber member, const QString &text)
{
    if (room != m_room)
        m_values.clear();
    m_room = room;
    // A member edited again keeps its first place in the list and takes the newest text.
    const auto found = std::find_if(m_values.begin(), m_values.end(),
                                    [member](const auto &value) { return value.first == member; });
    if (found != m_values.end())
        found->second = model::TypedNumber(text);
    else
        m_values.emplace_back(member, model::TypedNumber(text));
}

model::Room RoomDetailsEdit::appliedTo(int number, model::Room room) const
{
    if (number != m_room)
        return room;
    for (const auto &[member, typed] : m_values)
        room.numbers.*member = typed;
    return room;
}

} // namespace hk::loadsheet
