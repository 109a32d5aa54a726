// The load worksheet's boxes held against the room value table: every value a user types for a
// room has its box, and no box is without its value. The room boxes stand in the order of the
// room's inputs; each Room Details box names the design value its member is.

#include "loadsheet/RoomDetailsTable.h"
#include "loadsheet/RoomInputTable.h"
#include "loadsheet/RoomValueBoxes.h"
#include "model/RoomValues.h"

#include <QSet>
#include <gtest/gtest.h>

namespace hk::test {
namespace {

TEST(RoomValueBoxes, EveryRoomValueHasItsBoxAndNoBoxIsWithoutItsValue)
{
    QSet<QString> boxes;
    for (const model::RoomValue &value : model::roomValues()) {
        SCOPED_TRACE(value.column);
        const char *box = loadsheet::roomValueBox(value);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(QLatin1StringView(box).startsWith(QLatin1StringView("txt"))) << box;
        boxes.insert(QLatin1StringView(box));
    }
    EXPECT_EQ(boxes.size(), qsizetype(model::roomValues().size())) << "a box of its own for each value";

    for (std::size_t index = 0; index < loadsheet::roomInputs().size(); ++index)
        EXPECT_EQ(loadsheet::roomInputs()[index].member, model::roomInputValues()[index].member)
            << loadsheet::roomInputs()[index].box;
    for (const loadsheet::DetailBox &detail : loadsheet::detailBoxes()) {
        const model::RoomValue *value = model::roomValue(QLatin1StringView(detail.column));
        ASSERT_NE(value, nullptr) << detail.box;
        EXPECT_EQ(value->member, detail.member) << detail.box << " names " << detail.column;
        EXPECT_GE(value - model::roomValues().data(), model::RoomInputCount) << detail.box << " shows a design value";
    }
    EXPECT_EQ(loadsheet::roomInputs().size() + loadsheet::detailBoxes().size(), model::roomValues().size())
        << "no box without its value";
}

} // namespace
} // namespace hk::test
