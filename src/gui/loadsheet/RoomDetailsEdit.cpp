#include "loadsheet/RoomDetailsEdit.h"

#include <algorithm>

namespace hk::loadsheet {

void RoomDetailsEdit::edit(RoomText member, const QString &text)
{
    const auto found = std::find_if(m_values.begin(), m_values.end(),
                                    [member](const auto &value) { return value.first == member; });
    if (found != m_values.end())
        found->second = text;
    else
        m_values.emplace_back(member, text);
}

RoomRecord RoomDetailsEdit::appliedTo(RoomRecord room) const
{
    applyTo(room);
    return room;
}

void RoomDetailsEdit::applyTo(RoomRecord &room) const
{
    for (const auto &[member, text] : m_values)
        room.*member = text;
}

} // namespace hk::loadsheet
