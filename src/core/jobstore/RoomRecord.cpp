/*
 * Builds the numbered member table once from the HK_ROOM_MEMBERS list and lets a caller reach a
 * member by its number; at() throws std::out_of_range for a number outside 0 to 118.
 */
#include "jobstore/RoomRecord.h"

namespace hk::jobstore {

const std::array<RoomRecord::MemberInfo, RoomRecord::MemberCount> &RoomRecord::members()
{
    static const std::array<MemberInfo, MemberCount> table = {{
#define HK_ROOM_MEMBER_INFO(n, name, stored) {n, #name, stored, &RoomRecord::name},
        HK_ROOM_MEMBERS(HK_ROOM_MEMBER_INFO)
#undef HK_ROOM_MEMBER_INFO
    }};
    return table;
}

QString &RoomRecord::operator[](int number)
{
    return this->*(members().at(static_cast<size_t>(number)).member);
}

const QString &RoomRecord::operator[](int number) const
{
    return this->*(members().at(static_cast<size_t>(number)).member);
}

// Resets every slot to a default RoomRecord, including the unused index 0.
void RoomList::erase()
{
    for (auto &slot : m_slots)
        slot.erase();
}

} // namespace hk::jobstore
