/*
 * Finds a room value's box by comparing member pointers, first against the worksheet's room inputs
 * and then against Room Details' boxes, so the first match wins.
 */
#include "loadsheet/RoomValueBoxes.h"

#include "loadsheet/RoomDetailsTable.h"
#include "loadsheet/RoomInputTable.h"

namespace hk::loadsheet {

const char *roomValueBox(const model::RoomValue &value)
{
    for (const RoomInput &input : roomInputs())
        if (input.member == value.member)
            return input.box;
    for (const DetailBox &detail : detailBoxes())
        if (detail.member == value.member)
            return detail.box;
    return nullptr;
}

} // namespace hk::loadsheet
