// Values no room can have, through the load worksheet: a room box and a Room Details box beyond
// their ranges are refused at Calculate and at Apply, named by their captions, with nothing
// calculated or stored; windows and doors larger than their walls are questioned.
#include "OpenJobFixture.h"

#include <QTabWidget>

namespace hk::test {
namespace {

class RoomRangesTest : public JobTest {};

TEST_F(RoomRangesTest, CalculateRefusesARoomBoxBeyondItsRangeNamingItsCaption)
{
    enterAndCalculate(living());
    click("cmdNextRoom");
    // Each case gives a box, the largest value its range takes, a value beyond that range, and the
    // message and title the refusal must show.
    const struct {
        const char *box, *inside, *outside, *message, *title;
    } cases[] = {
        {"txtRoomLength", "500", "9999999", "Room Length must be between 0 and 500.", "Room Length"},
        {"txtWallHeight", "100", "100.01", "Wall Height must be between 0 and 100.", "Wall Height"},
        {"txtNumberPeople", "1000", "1001", "Number of people normally in room must be between 0 and 1,000.",
         "Number of people normally in room"},
    };
    // The living room sits in slot 1 and the worksheet has moved on, so the first case stores into
    // slot 2 and each later case into the next slot.
    int slot = 2;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        const QStringList totalsBefore = totals();
        // Each case refills every box with the rec room before one box is pushed out of range, so
        // that box is the only fault.
        enter(recRoom());
        replace(c.box, QLatin1String(c.outside));
        // The dialogs are cleared so that the single-dialog check counts only this Calculate.
        dialogs->clear();
        click("ImgCalc");
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->lastText(), QLatin1String(c.message));
        EXPECT_EQ(dialogs->shown().first().title, QLatin1String(c.title));
        // The refusal hands focus back to the offending box.
        EXPECT_EQ(QApplication::focusWidget(), widget(c.box));
        EXPECT_TRUE(sheet->calculationDue());
        EXPECT_EQ(totals(), totalsBefore) << "nothing was calculated";
        // An empty A in this case's slot shows the refused room was never written to the job.
        EXPECT_TRUE(test::jobRooms()[slot].A.isEmpty()) << "nothing was stored";

        // The value at the top of the range is accepted, so each bound is inclusive: for example,
        // 500 for length and 1000 people.
        replace(c.box, QLatin1String(c.inside));
        dialogs->clear();
        click("ImgCalc");
        // Taken: a room of a thousand people may still be told its duct is beyond the tables.
        EXPECT_FALSE(boxTexts().join(QLatin1Char('|')).contains(QStringLiteral("must be between")))
            << boxTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(sheet->calculationDue());
        // The box name picks the record member it is stored in (txtRoomLength to A, txtWallHeight
        // to H, the people box to NP), and the stored text must be the typed limit.
        EXPECT_EQ(test::jobRooms()[slot].*(c.box == std::string("txtRoomLength") ? &RoomRecord::A
                                           : c.box == std::string("txtWallHeight") ? &RoomRecord::H
                                                                                   : &RoomRecord::NP),
                  QLatin1String(c.inside));
        click("cmdNextRoom");
        ++slot;
    }
}

TEST_F(RoomRangesTest, ARoomDetailsValueBeyondItsRangeIsRefusedAtApplyAndTheRoomKept)
{
    enterAndCalculate(living());
    const RoomRecord before = test::jobRooms()[1];
    click("cmdDesignConditions");
    // Tab 0 holds the outside winter temperature; 71 is one above the top of its range of -60 to
    // 70.
    qobject_cast<QTabWidget *>(widget("SSTabConditions"))->setCurrentIndex(0);
    replace("txtOutsideWinter", QStringLiteral("71"));
    click("cmdCloseConditions0");
    // Closing the tab returns to the panel whose buttons apply the conditions.
    ASSERT_TRUE(shown("PixDesign"));
    dialogs->clear();
    click("cmdThisRoomOnly");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->lastText(), "Outside Air (Above Grade) winter temperature must be between -60 and 70.");
    EXPECT_EQ(dialogs->shown().first().title, "Outside Temperature");
    EXPECT_TRUE(shown("PixDetail"));
    EXPECT_EQ(test::jobRooms()[1].AW, before.AW);
    EXPECT_EQ(test::jobRooms()[1].GTHL, before.GTHL);

    // 65 lies inside the range, so the same steps now recalculate the room and store the value.
    replace("txtOutsideWinter", QStringLiteral("65"));
    click("cmdCloseConditions0");
    dialogs->clear();
    click("cmdThisRoomOnly");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->lastText().startsWith("The current room has been recalculated"));
    EXPECT_EQ(test::jobRooms()[1].AW, "65");
}

TEST_F(RoomRangesTest, WindowsAndDoorsLargerThanTheExposedWallsAreQuestionedAndNoKeepsTheRoomDue)
{
    enter(living());
    // A 30 ft exposed length gives 240 sq. ft. of exposed wall, well under the 577.5 sq. ft. of
    // windows and doors, which include the 500 typed here.
    replace("txtExposedLength", QStringLiteral("30"));
    replace("txtWindowsSouth", QStringLiteral("500"));
    // The answer is queued before the click so the question takes it. No leaves the room
    // uncalculated and unstored, with focus on the exposed length.
    dialogs->answerNext(answer::No);
    click("ImgCalc");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown().first().buttons, Buttons::YesNoDefaultNo);
    EXPECT_TRUE(dialogs->lastText().startsWith(
        "The windows and doors of this room (577.5 sq. ft.) are larger than its exposed walls (240 sq. ft."))
        << dialogs->lastText().toStdString();
    EXPECT_TRUE(sheet->calculationDue());
    EXPECT_TRUE(test::jobRooms()[1].S.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), widget("txtExposedLength"));

    dialogs->clear();
    // With Yes, the same single question is asked and the room is calculated with its windows as
    // typed.
    dialogs->answerNext(answer::Yes);
    click("ImgCalc");
    EXPECT_EQ(dialogs->shown().size(), 1);
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_EQ(test::jobRooms()[1].WS, "500");
}

} // namespace
} // namespace hk::test
