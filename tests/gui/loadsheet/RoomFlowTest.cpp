/*
 * Walks the worksheet through whole rooms on an open job: entering and calculating three rooms,
 * stepping between them, picking from the room list, deleting one, and the thirty-room limit.
 * Fixture helpers such as enter and enterAndCalculate type a room's inputs. results() and totals()
 * read the shown figures as formatted text, and the room records are read and set directly through
 * jobRooms, indexed from 1.
 */
#include "OpenJobFixture.h"
#include "support/widgets/OpenDocument.h"

#include <QSignalSpy>

namespace hk::test {
namespace {

using RoomFlowTest = JobTest;

TEST_F(RoomFlowTest, ThreeRoomsEnteredSteppedThroughAndTheMiddleOneDeleted)
{
    enterAndCalculate(living());
    // The four results are read as the labels show them, with thousands separators.
    EXPECT_EQ(results(), QStringList({"10,544", "10,970", "0.879", "19.95"}));
    // A calculated room leaves the job waiting to be saved.
    EXPECT_TRUE(saveJobWaiting());
    click("cmdNextRoom");
    EXPECT_EQ(test::jobDocument().currentRoom(), 2);
    EXPECT_EQ(text("txtRoomName"), "");
    EXPECT_TRUE(box("txtRoomName")->hasFocus());
    EXPECT_EQ(text("lblRoomParameters"), "Parameters: Attic or Crawl Space Above, Concrete Slab "
                                         "Below, Exposed Walls Above Grade")
        << "a new room takes the choices of the room before it";
    enterAndCalculate(recRoom());
    EXPECT_EQ(results(), QStringList({"5,665", "3,321", "0.472", "6.04"}));
    click("cmdNextRoom");
    // This room was worked without fresh air or hydronic heat.
    test::jobRooms()[3].CMP = QStringLiteral("0");
    test::jobRooms()[3].HYDR = QStringLiteral("0");
    enterAndCalculate(bedroom());
    EXPECT_EQ(results(), QStringList({"1,810", "2,592", "0.151", ".00"}));
    // The first total is the three rooms' first results added: 10,544 + 5,665 + 1,810 = 18,019.
    EXPECT_EQ(totals(), QStringList({"18,019", "16,882"}));

    // Back and forth: the inputs come back as typed, the results as calculated.
    click("cmdPreviousRoom");
    EXPECT_EQ(text("txtRoomName"), "Rec Room");
    EXPECT_EQ(text("txtRoomWidth"), "16.25");
    EXPECT_EQ(text("txtMotorHorsepower"), "0.75");
    // A box the room keeps empty comes back empty.
    EXPECT_EQ(text("txtWindowsNENW"), "");
    EXPECT_EQ(results(), QStringList({"5,665", "3,321", "0.472", "6.04"}));
    click("cmdPreviousRoom");
    EXPECT_EQ(text("txtRoomName"), "Living");
    EXPECT_EQ(text("txtWindowsSESW"), "15.5");
    EXPECT_EQ(results(), QStringList({"10,544", "10,970", "0.879", "19.95"}));
    click("cmdNextRoom");
    // Two steps forward from Living, room 1, reach room 3.
    click("cmdNextRoom");
    EXPECT_EQ(text("txtRoomName"), "Bedroom 2");
    EXPECT_EQ(results(), QStringList({"1,810", "2,592", "0.151", ".00"})) << "shown again as calculated";
    EXPECT_EQ(totals(), QStringList({"18,019", "16,882"}));

    // The room list, then deleting the middle room.
    click("Command1");
    ASSERT_TRUE(shown("lstRoom"));
    auto *list = sheet->roomList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "Rec Room");
    // Each list entry carries its room's slot number as UserRole data, here 2 for the second row.
    EXPECT_EQ(list->item(1)->data(Qt::UserRole).toInt(), 2);
    // Picking a row hides the list and makes that slot the current room.
    pickRow("lstRoom", 1);
    EXPECT_FALSE(shown("lstRoom"));
    EXPECT_EQ(test::jobDocument().currentRoom(), 2);
    EXPECT_EQ(text("txtRoomName"), "Rec Room");

    test::jobDocument().markSaved(); // as saved
    // Yes is queued before the click, so the delete question is answered as soon as it is shown.
    dialogs->answerNext(answer::Yes);
    click("cmdDeleteRoom");
    EXPECT_EQ(boxTexts(), QStringList{"Delete the room Rec Room?"});
    EXPECT_EQ(test::jobDocument().currentRoom(), 2);
    // The rooms after the deleted one move up a slot: Bedroom 2, in slot 3 before, is now room 2
    // and stays current and shown.
    EXPECT_EQ(text("txtRoomName"), "Bedroom 2");
    EXPECT_EQ(results(), QStringList({"1,810", "2,592", "0.151", ".00"}));
    // The first total loses the deleted room: 18,019 - 5,665 = 12,354.
    EXPECT_EQ(totals(), QStringList({"12,354", "13,562"}));
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(test::jobRooms()[3].S, "") << "the empty slot after the rooms moved up";
    // The last slot, 30, reads "na" after the delete.
    EXPECT_EQ(test::jobRooms()[30].S, "na");
    // The delete leaves the job, marked saved just before, waiting to be saved again.
    EXPECT_TRUE(saveJobWaiting());
}

// Calculate puts the room typed, its results, its ducts and the job's returns into the job in
// steps; the views hear of the room once and of the returns once.
TEST_F(RoomFlowTest, CalculateSaysTheRoomAndTheReturnsOnce)
{
    // enter types the room without calculating, so Calculate is offered.
    enter(living());
    ASSERT_TRUE(sheet->calculationDue());
    QSignalSpy roomsSaid(&test::jobDocument(), &model::JobDocument::roomChanged);
    QSignalSpy returnsSaid(&test::jobDocument(), &model::JobDocument::returnsChanged);
    click("ImgCalc");
    ASSERT_FALSE(sheet->calculationDue()) << boxTexts().join(" / ").toStdString();
    // There is one roomChanged signal, carrying room number 1 as its first argument, however many
    // steps Calculate takes.
    ASSERT_EQ(roomsSaid.size(), 1);
    EXPECT_EQ(roomsSaid.front().at(0).toInt(), 1);
    EXPECT_EQ(returnsSaid.size(), 1);
    EXPECT_EQ(results(), QStringList({"10,544", "10,970", "0.879", "19.95"}));
    // A filled TOTALCFM shows that the room's ducts were sized in the same click.
    ASSERT_FALSE(test::jobRooms()[1].TOTALCFM.isEmpty()) << "sized";
}

TEST_F(RoomFlowTest, NextRoomStopsAtThirty)
{
    // Names in all thirty slots put thirty rooms in the list.
    for (int slot = 1; slot <= 30; ++slot)
        test::jobRooms()[slot].S = QStringLiteral("Room %1").arg(slot);
    click("Command1");
    sheet->roomList()->scrollToBottom();
    // Row 29 is the last, slot 30. Scrolling to the bottom first puts it on screen so the click
    // reaches it.
    pickRow("lstRoom", 29);
    ASSERT_EQ(test::jobDocument().currentRoom(), 30);
    click("cmdNextRoom");
    // The refusal leaves room 30 current and shown.
    EXPECT_EQ(boxTexts(), QStringList{"Number of rooms is limited to 30"});
    EXPECT_EQ(dialogs->shown().back().title, "Room Load Sizing");
    EXPECT_EQ(test::jobDocument().currentRoom(), 30);
    EXPECT_EQ(text("txtRoomName"), "Room 30");
}

} // namespace
} // namespace hk::test
