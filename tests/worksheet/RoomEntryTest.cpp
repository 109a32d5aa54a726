/*
 * Drives the load worksheet's room entry through WorksheetTest's typing, clicking and
 * dialog-recording helpers. The tests check the key filter and length limits of the boxes, the
 * prompt shown on focus, the refusal to leave a box that holds a faulty number, when Calculate is
 * offered, and the order in which Calculate refuses blank or non-numeric boxes. They also check
 * how stepping between rooms is refused. Each refusal is read back as the single recorded message
 * box, its title, where the focus is, and the fact that Rooms[1] stays empty.
 */
#include "WorksheetFixture.h"
#include "engine/WorksheetViews.h"

namespace hk::test {
namespace {


class RoomEntryTest : public WorksheetTest {
protected:
    // Fills the four boxes that the offer to calculate needs; the name defaults to "Den".
    void fillBasics(const char *name = "Den")
    {
        type("txtRoomName", name);
        type("txtRoomLength", "12");
        type("txtRoomWidth", "10");
        type("txtWallHeight", "8");
    }
    void chooseParameters()
    {
        // Sets the label directly instead of going through the room parameter window; the default
        // text is RoomParametersHint, and a text other than that counts as parameters chosen.
        label("lblRoomParameters")->setText(QStringLiteral("Parameters: a, b, c"));
    }
};

TEST_F(RoomEntryTest, NumericBoxesTakeOnlyDigitsAndAPointUpToSixCharacters)
{
    // Only digits and points are kept, which gives 1,2,.,5,6,7,8; the six-character limit then
    // drops the final 8, leaving "12.567".
    type("txtRoomLength", "-1,2 a.5x678");
    EXPECT_EQ(text("txtRoomLength"), "12.567");
    type("txtRoomName", "Kitchen, 2nd-floor");
    EXPECT_EQ(text("txtRoomName"), "Kitchen, 2nd-floor");
    EXPECT_EQ(box("txtRoomName")->maxLength(), 50);
}

TEST_F(RoomEntryTest, FocusShowsTheBoxPromptAndLeavingAFaultyNumberIsRefusedUnderItsTitle)
{
    struct Case {
        const char *box, *prompt, *title;
    };
    // Each box has its own prompt and its own title for the refusal box; the texts are compared
    // exactly as the window stores them.
    const Case cases[] = {
        {"txtRoomLength", "Enter Room Length in feet (Example: 13, 13.5)", "Room Length"},
        {"txtUnconditionedLength",
         "Enter Interior Wall Length in feet IF ADJACENT AREA IS AN UNCONDITIONED SPACE",
         "Length against an unconditioned space"},
        {"txtWindowsEW", "Enter Total Square Feet facing E & W (Example: 10, 10.5)",
         "Sq. Ft. Windows facing E and W"},
        {"txtDuctLength", "Avgerage Duct run if you want to include main duct trunk load",
         "Duct length (ft.) in unconditioned space"},
        {"txtApplianceLatent",
         "Enter Appliance Latent Heat. 400 is normal for typical Kitchen (Example: 400)",
         "Total Appliance Latent Heat (BTUH)"},
    };
    for (const Case &c : cases) {
        // Cleared so that the single box counted below is this case's own.
        dialogs->clear();
        type(c.box, "1.2.3");
        EXPECT_EQ(text("lblpromptline"), c.prompt);
        // Tab is what makes the box run its leave check; "1.2.3" has two points and so is refused.
        QTest::keyClick(box(c.box), Qt::Key_Tab);
        ASSERT_EQ(dialogs->shown().size(), 1) << c.box;
        EXPECT_EQ(dialogs->lastText(), "Please check input Value");
        EXPECT_EQ(dialogs->shown().back().title, c.title);
        EXPECT_TRUE(box(c.box)->hasFocus()) << c.box;
        EXPECT_EQ(text("lblpromptline"), c.prompt) << "the leave was refused";
        // After the box is emptied, the same Tab is allowed to move the focus on.
        box(c.box)->clear();
        QTest::keyClick(box(c.box), Qt::Key_Tab);
        EXPECT_FALSE(box(c.box)->hasFocus()) << "an empty box may be left";
    }
}

TEST_F(RoomEntryTest, CalculateIsOfferedOnlyForAFilledRoomWithParameters)
{
    EXPECT_EQ(text("lblRoomParameters"), engine::RoomParametersHint);
    fillBasics();
    EXPECT_FALSE(sheet->calculationDue()) << "no room parameters chosen";
    chooseParameters();
    // A keystroke, here in another box, makes the sheet check the offer again after the label was
    // changed.
    type("txtExposedLength", "4");
    EXPECT_TRUE(sheet->calculationDue());
    box("txtRoomLength")->setFocus();
    // Two backspaces from the end of "12" leave the length empty, which withdraws the offer.
    QTest::keyClick(box("txtRoomLength"), Qt::Key_End);
    QTest::keyClick(box("txtRoomLength"), Qt::Key_Backspace);
    QTest::keyClick(box("txtRoomLength"), Qt::Key_Backspace);
    EXPECT_FALSE(sheet->calculationDue()) << "the length was emptied";
}

TEST_F(RoomEntryTest, CalculateRefusesABlankRequiredBoxInOrder)
{
    chooseParameters();
    struct Case {
        const char *blank, *message;
    };
    const Case cases[] = {
        {"txtRoomName", "A Room Name is required"},
        {"txtRoomLength", "The Room Length is required"},
        {"txtRoomWidth", "The Room Width is required"},
        {"txtWallHeight", "The Wall Height is required"},
    };
    for (const Case &c : cases) {
        for (const char *name : {"txtRoomName", "txtRoomLength", "txtRoomWidth", "txtWallHeight"})
            box(name)->setText(QStringLiteral("9"));
        // setText sends no keys, so the offer is forced on directly on the next line.
        box(c.blank)->setText(QStringLiteral(" ")); // blank counts as filled for the offer only
        sheet->calculatePair()->setPending(true);
        dialogs->clear();
        click("ImgCalc");
        // Exactly one message each time, from the first blank box in the order name, length,
        // width, height.
        ASSERT_EQ(boxTexts(), QStringList{c.message});
        EXPECT_EQ(dialogs->shown().back().title, "Calculate");
        EXPECT_TRUE(appState().Rooms[1].S.isEmpty()) << "nothing stored";
    }
}

// Pasted text passes the key filter and the yellow image takes no focus, so the box's own check
// never ran: Calculate checks every numeric box before storing anything.
TEST_F(RoomEntryTest, CalculateRefusesPastedTextThatIsNoNumberAndKeepsTheFocusThere)
{
    fillBasics();
    chooseParameters();
    // insert() goes around the key filter, as a paste does.
    box("txtNumberPeople")->insert(QStringLiteral("3x")); // as a paste leaves it
    box("txtWattsFourescent")->insert(QStringLiteral("abc"));
    QTest::keyClick(box("txtWallHeight"), Qt::Key_End); // a key release offers the calculation
    ASSERT_TRUE(sheet->calculationDue());
    click("ImgCalc");
    // Two boxes hold bad text, yet only one message appears: the check stops at the first faulty
    // box, the people count.
    ASSERT_EQ(boxTexts(), QStringList{"Please check input Value"});
    EXPECT_EQ(dialogs->shown().back().title, "Number of people normally in room");
    EXPECT_TRUE(box("txtNumberPeople")->hasFocus());
    EXPECT_TRUE(appState().Rooms[1].S.isEmpty()) << "nothing stored";
    EXPECT_TRUE(sheet->calculationDue());
    // A refused calculation leaves the job marked as saved.
    EXPECT_FALSE(sheet->jobUnsaved());
}

TEST_F(RoomEntryTest, GreyCalculateOnlyExplains)
{
    click("cmdCalculate");
    ASSERT_EQ(dialogs->shown().size(), 1);
    // The lines are split with \r, as the message is stored.
    EXPECT_EQ(dialogs->lastText(),
              "When a room name, length, width, and height, have been entered,\r"
              "and you have specified ROOM PARAMETERS for this room,\r"
              "this button will turn yellow, allowing you to calculate.\r\r"
              "If the room has already been calculated, changing any value will\r"
              "enable the calculate function.");
    EXPECT_EQ(dialogs->shown().back().title, "Calculate");
}

TEST_F(RoomEntryTest, SteppingRefusesWhatIsNotCalculated)
{
    struct Case {
        const char *what;
        bool filled;               // name, length, width and height typed
        const char *box, *keys;    // then these keys in that box
        const char *button, *message, *title;
    };
    const Case cases[] = {
        {"next without a name, changed", false, "txtRoomLength", "5", "cmdNextRoom",
         "Enter a name for this room", "Room Load Calculation"},
        {"next on a filled room without results", true, nullptr, nullptr, "cmdNextRoom",
         "Calculate the current room", "Room Load Calculation"},
        {"previous on a changed room", false, "txtSqFtDoors", "1", "cmdPreviousRoom",
         "Calculate the current room", "Room Load Calculation"},
        {"previous on room 1", false, nullptr, nullptr, "cmdPreviousRoom", "This is the first room.",
         "Previous Room"},
        {"list on a changed room", false, "txtNumberMotors", "1", "Command1",
         "Calculate the current room before moving to another room.", "Load Calculation Worksheet"},
    };
    // Each case begins on room 1 with cleared fields and RoomChanged at 0, so nothing carries over
    // from the case before it.
    for (const Case &c : cases) {
        appState().RoomChanged = 0;
        appState().CurrentRoom = 1;
        sheet->ClearFields();
        dialogs->clear();
        if (c.filled)
            fillBasics();
        if (c.box)
            type(c.box, QLatin1String(c.keys));
        click(c.button);
        ASSERT_EQ(boxTexts(), QStringList{c.message}) << c.what;
        EXPECT_EQ(dialogs->shown().back().title, c.title) << c.what;
        EXPECT_EQ(appState().CurrentRoom, 1) << c.what;
        // Every refusal keeps room 1 current and leaves the room list hidden.
        EXPECT_TRUE(widget("lstRoom")->isHidden()) << c.what;
    }
}

// Keys in the name box leave RoomChanged at 0, while a key in the width box sets it to 1 even
// though the filter drops the character.
TEST_F(RoomEntryTest, NamePromptAndKeysInTheNameBoxMarkNothingChanged)
{
    type("txtRoomName", "Hall");
    EXPECT_EQ(text("lblpromptline"), "Enter Room Name (Example: Kitchen)");
    EXPECT_EQ(appState().RoomChanged, 0);
    type("txtRoomWidth", "x"); // dropped, but the key counts
    EXPECT_EQ(text("txtRoomWidth"), "");
    EXPECT_EQ(appState().RoomChanged, 1);
}

} // namespace
} // namespace hk::test
