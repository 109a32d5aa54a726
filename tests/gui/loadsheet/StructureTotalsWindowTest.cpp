// The structure totals on the worksheet count a slot named "na" like any other slot before the
// first empty name.
#include "WorksheetFixture.h"
#include "engine/WorkedRoom.h"

namespace hk::test {
namespace {

using engine::LoadStop;
#include "engine/RoomLoadCases.inc"
#include "support/widgets/OpenDocument.h"

TEST_F(WorksheetTest, TotalsAddASlotNamedNaWithItsResults)
{
    // Room 1 gives BTU 10543.54, QW 10969.82, T 0.8786283, HHEAT 19.94513; the "na" slot adds
    // 5000, 4000, 0.4 and 3.
    setMembers(test::jobRooms()[1], kWorkedRooms[0].members);
    model::Room na;
    na.name = QStringLiteral("na");
    na.loads = model::RoomLoadResults{.BTU = 5000, .T = 0.4f, .QW = 4000, .HHEAT = 3};
    test::jobDocument().setRoom(2, na);
    test::jobDocument().setCurrentRoom(2);
    click("cmdPreviousRoom");
    ASSERT_EQ(text("txtRoomName"), "Living");
    replace("txtRoomLength", QStringLiteral("18.5"));
    ASSERT_TRUE(sheet->calculationDue());
    click("ImgCalc");
    EXPECT_EQ(text("lblRoomGain"), "10,544");
    EXPECT_EQ(text("lblTotalGain"), "15,544");
    EXPECT_EQ(text("lblTotalLoss"), "14,970");
    EXPECT_EQ(text("LblTotalTons"), "1.279");
    EXPECT_EQ(text("lblTotalHydronic"), "22.95");
    EXPECT_EQ(test::jobRooms()[30].GTHG, "15,544");
}

} // namespace
} // namespace hk::test
