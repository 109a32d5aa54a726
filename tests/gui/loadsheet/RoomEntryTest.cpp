/*
 * Checks how the room worksheet takes typing: which keys a box keeps and how long its text may
 * grow, where captions and units sit, the Tab order, the prompt line, and when Calculate and
 * stepping between rooms are offered or refused. Each test types into or clicks named widgets,
 * then reads the boxes, the worksheet's roomChanged and calculationDue state, the dialogs the
 * fixture records and the job's room records. A test that expects a dialog clears that record
 * first, so boxTexts holds only what the step under test showed. Room records are read through
 * jobRooms, indexed from 1.
 */
#include "WorksheetFixture.h"
#include "loadsheet/RoomBoxes.h"

#include <QFontMetrics>
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {


// fillBasics types the four boxes that Calculate refuses to leave blank: name, length, width and
// height.
class RoomEntryTest : public WorksheetTest {
protected:
    void fillBasics(const char *name = "Den")
    {
        type("txtRoomName", name);
        type("txtRoomLength", "12");
        type("txtRoomWidth", "10");
        type("txtWallHeight", "8");
    }
};

TEST_F(RoomEntryTest, NumericBoxesTakeOnlyDigitsAndAPointUpToSixCharacters)
{
    // Letters, the minus sign, the comma and the blank are dropped, and six kept characters fill
    // the box. Of "-1,2 a.5x678" the keys kept are 1, 2, ., 5, 6 and 7, so the final 8 finds the
    // box full.
    type("txtRoomLength", "-1,2 a.5x678");
    EXPECT_EQ(text("txtRoomLength"), "12.567");
    // The name box keeps commas, blanks and hyphens that a number box drops, up to its 40
    // characters.
    type("txtRoomName", "Kitchen, 2nd-floor");
    EXPECT_EQ(text("txtRoomName"), "Kitchen, 2nd-floor");
    EXPECT_EQ(typingLimit(box("txtRoomName")), 40);
}

// Each caption runs on under its box: the words, a dot leader, blanks and the unit right of the
// box. The E and W windows caption ends in a lone point and, like appliance latent, has its unit
// in a small label of its own.
TEST_F(RoomEntryTest, CaptionsCarryTheirUnitRightOfTheBox)
{
    // Each case gives the caption label, its box, the caption's leading words and the unit
    // expected at the caption's end, or none.
    struct Case {
        const char *label, *box, *words, *unit;
        int left, top, width; // the box, twips
    };
    const Case cases[] = {
        {"lblRoomName", "txtRoomName", "Room Name", "", 1710, 450, 2295},
        {"lblRoomLength", "txtRoomLength", "Room Length", "Lin. Ft.", 3450, 720, 555},
        {"lblWindowsEW", "txtWindowsEW", "Windows facing E and  W", ".", 3450, 2790, 555},
        {"lblWindowsSouth", "txtWindowsSouth", "Windows facing South", "Sq. Ft.", 3450, 3600, 555},
        {"lbkSqFtDoors", "txtSqFtDoors", "Exterior Doors", "Sq. Ft.", 8040, 450, 555},
        {"lblNumberPeople", "txtNumberPeople", "Number of people normally in room", "Each", 8040, 1230, 555},
        {"lblMotorHorsepower", "txtMotorHorsepower", "Average electric motor horsepower", "H.P.", 8040, 3060, 555},
        {"lblApplianceLatent", "txtApplianceLatent", "Total Appliance Latent Heat", "", 8040, 3600, 555},
    };
    for (const Case &c : cases) {
        // Twips become pixels by integer division by 15: 3450 / 15 = 230, 555 / 15 = 37, and every
        // box is 255 twips, or 17 pixels, high.
        EXPECT_EQ(box(c.box)->geometry(), QRect(c.left / 15, c.top / 15, c.width / 15, 255 / 15)) << c.box;
        const QString caption = text(c.label);
        // Every caption starts with its words, a blank and at least two dots of the leader.
        EXPECT_TRUE(caption.startsWith(QLatin1String(c.words) + QStringLiteral(" .."))) << caption.toStdString();
        const QString unit = QLatin1String(c.unit);
        // A caption with no unit ends in the leader's dot, and its whole label stays left of the
        // box.
        if (unit.isEmpty()) {
            EXPECT_TRUE(caption.endsWith('.')) << c.label;
            EXPECT_LE(label(c.label)->geometry().right(), box(c.box)->x()) << c.label;
            continue;
        }
        // The unit follows the leader after either one blank or two, as in ". Sq. Ft." or "  Sq.
        // Ft.".
        EXPECT_TRUE(caption.endsWith(QStringLiteral(". ") + unit) || caption.endsWith(QStringLiteral("  ") + unit))
            << caption.toStdString();
        const QFontMetrics metrics(label(c.label)->font());
        // The unit's left edge is the label's x plus the width of the caption without the unit,
        // measured in the label's own font. For "Lin. Ft." that width is of everything but the
        // last 8 characters.
        const int unitStart = label(c.label)->x() + metrics.horizontalAdvance(caption.chopped(unit.size()));
        EXPECT_GT(unitStart, box(c.box)->geometry().right()) << "the unit stands right of the box: " << c.label;
    }
    // The two units kept out of their captions sit in labels of their own. The latent heat unit's
    // label is also checked to stand right of its box.
    EXPECT_EQ(text("lblWindowsEWUnit"), "Sq. Ft.");
    EXPECT_EQ(text("lblApplianceLatentUnit"), "BTUH");
    EXPECT_GT(label("lblApplianceLatentUnit")->x(), box("txtApplianceLatent")->geometry().right());
}

// Tab walks the 21 boxes in record order to the List button. The Tab key only moves the focus:
// it marks nothing changed and offers no calculation for a calculated room.
TEST_F(RoomEntryTest, TabWalksTheBoxesInRecordOrderAndIsNoKeyOfTheBox)
{
    // There are twenty-two widgets: the 21 boxes, then Command1, the List button.
    const char *order[] = {"txtRoomName", "txtRoomLength", "txtRoomWidth", "txtWallHeight",
                           "txtExposedLength", "txtUnconditionedLength", "txtWindowsNENW",
                           "txtWindowsEW", "txtWindowsSESW", "txtWindowsNorth", "txtWindowsSouth",
                           "txtSqFtDoors", "txtNumberExtDoors", "txtNumberPeople",
                           "txtWattsIncendescent", "txtWattsFourescent", "txtDuctLength",
                           "txtNumberMotors", "txtMotorHorsepower", "txtApplianceSensible",
                           "txtApplianceLatent", "Command1"};
    // A room of its name and size, shown.
    for (QString RoomRecord::*member : {&RoomRecord::S, &RoomRecord::A, &RoomRecord::B, &RoomRecord::H})
        jobRooms()[1].*member = QStringLiteral("9");
    // With parameters chosen, the room is one that Calculate could be offered for, so a Tab that
    // marked a change would show as calculationDue at the end.
    chooseParameters();
    sheet->calculatePair()->setPending(false); // as after a calculation
    box("txtRoomName")->setFocus();
    // Each step presses Tab in the focused widget and expects the next one in order. i stops one
    // short of the end, so order[i + 1] stays in range and Command1, last, is never checked for a
    // typing limit.
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widget(order[i + 1])) << "after " << order[i];
        // Only the name box, first in order, takes 40 characters; every number box takes 6.
        EXPECT_EQ(typingLimit(box(order[i])), i == 0 ? 40 : 6) << order[i];
    }
    EXPECT_FALSE(sheet->roomChanged());
    EXPECT_FALSE(sheet->calculationDue());
}

TEST_F(RoomEntryTest, FocusShowsTheBoxPromptAndLeavingAFaultyNumberIsRefusedUnderItsTitle)
{
    // Each case gives a box, the prompt line shown while it has the focus, and the title of the
    // dialog that refuses a faulty number in it.
    struct Case {
        const char *box, *prompt, *title;
    };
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
        dialogs->clear();
        // "1.2.3" is made only of digits and points, so the key filter keeps it. It is no number,
        // though, and the check that catches it runs when Tab leaves the box.
        type(c.box, "1.2.3");
        EXPECT_EQ(text("lblpromptline"), c.prompt);
        QTest::keyClick(box(c.box), Qt::Key_Tab);
        ASSERT_EQ(dialogs->shown().size(), 1) << c.box;
        EXPECT_EQ(dialogs->lastText(), "Please check input Value");
        EXPECT_EQ(dialogs->shown().back().title, c.title);
        // The refusal keeps the focus in the box, which is why the prompt line still shows the
        // same prompt.
        EXPECT_TRUE(box(c.box)->hasFocus()) << c.box;
        EXPECT_EQ(text("lblpromptline"), c.prompt) << "the leave was refused";
        // Clearing the box is what lets the second Tab pass. It also leaves no faulty text behind
        // for the next case.
        box(c.box)->clear();
        QTest::keyClick(box(c.box), Qt::Key_Tab);
        EXPECT_FALSE(box(c.box)->hasFocus()) << "an empty box may be left";
    }
}

TEST_F(RoomEntryTest, CalculateIsOfferedOnlyForAFilledRoomWithParameters)
{
    // With no parameters chosen, the parameter line shows the hint from RoomBoxes.h rather than
    // any choice.
    EXPECT_EQ(text("lblRoomParameters"), loadsheet::RoomParametersHint);
    fillBasics();
    EXPECT_FALSE(sheet->calculationDue()) << "no room parameters chosen";
    chooseParameters();
    type("txtExposedLength", "4");
    // The four required boxes, the chosen parameters and a further key typed make the calculation
    // due.
    EXPECT_TRUE(sheet->calculationDue());
    box("txtRoomLength")->setFocus();
    // End and two Backspaces empty "12", the length fillBasics typed, so a required box is blank
    // again.
    QTest::keyClick(box("txtRoomLength"), Qt::Key_End);
    QTest::keyClick(box("txtRoomLength"), Qt::Key_Backspace);
    QTest::keyClick(box("txtRoomLength"), Qt::Key_Backspace);
    EXPECT_FALSE(sheet->calculationDue()) << "the length was emptied";
}

TEST_F(RoomEntryTest, CalculateRefusesABlankRequiredBoxInOrder)
{
    chooseParameters();
    // Each case names the one required box left blank and the message Calculate shows for it.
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
        // All four required boxes are refilled on every pass, so in each case only the one named
        // is blank.
        for (const char *name : {"txtRoomName", "txtRoomLength", "txtRoomWidth", "txtWallHeight"})
            box(name)->setText(QStringLiteral("9"));
        // The single blank offers the calculation, yet Calculate still names that box as missing.
        box(c.blank)->setText(QStringLiteral(" ")); // blank counts as filled for the offer only
        // Pending is set by hand, so ImgCalc is there to click whatever setText left the offer as.
        sheet->calculatePair()->setPending(true);
        dialogs->clear();
        click("ImgCalc");
        ASSERT_EQ(boxTexts(), QStringList{c.message});
        EXPECT_EQ(dialogs->shown().back().title, "Calculate");
        EXPECT_TRUE(test::jobRooms()[1].S.isEmpty()) << "nothing stored";
    }
}

// Pasted text passes the key filter and the yellow image takes no focus, so the box's own check
// never ran: Calculate checks every numeric box before storing anything.
TEST_F(RoomEntryTest, CalculateRefusesPastedTextThatIsNoNumberAndKeepsTheFocusThere)
{
    fillBasics();
    chooseParameters();
    box("txtNumberPeople")->insert(QStringLiteral("3x")); // as a paste leaves it
    box("txtWattsFourescent")->insert(QStringLiteral("abc"));
    QTest::keyClick(box("txtWallHeight"), Qt::Key_End); // a key release offers the calculation
    ASSERT_TRUE(sheet->calculationDue());
    const model::JobParts unsavedBefore = test::jobDocument().unsaved(); // the parameters chosen
    click("ImgCalc");
    ASSERT_EQ(boxTexts(), QStringList{"Please check input Value"});
    // The refusal names the people box, the first faulty box in record order, ahead of the
    // fluorescent watts box holding "abc". The dialog's title is that box's title, and the focus
    // goes to it.
    EXPECT_EQ(dialogs->shown().back().title, "Number of people normally in room");
    EXPECT_TRUE(box("txtNumberPeople")->hasFocus());
    EXPECT_TRUE(test::jobRooms()[1].S.isEmpty()) << "nothing stored";
    // The refusal leaves the offer standing and leaves the job's unsaved parts as they were before
    // the click.
    EXPECT_TRUE(sheet->calculationDue());
    EXPECT_EQ(test::jobDocument().unsaved(), unsavedBefore) << "nothing more to save";
}

TEST_F(RoomEntryTest, GreyCalculateOnlyExplains)
{
    // cmdCalculate is the grey button. Clicked, it shows this one explanation and does nothing
    // else.
    click("cmdCalculate");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->lastText(),
              "When a room name, length, width, and height, have been entered, "
              "and you have specified ROOM PARAMETERS for this room, "
              "this button will turn yellow, allowing you to calculate.\r\r"
              "If the room has already been calculated, changing any value will "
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
    // Four of the five cases are refused with the current room's own message; previous on room 1
    // has a message and title of its own.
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
    for (const Case &c : cases) {
        // Each case starts on room 1 with cleared fields and no recorded dialogs, so one case's
        // typing cannot carry into the next.
        test::jobDocument().setCurrentRoom(1);
        sheet->ClearFields();
        dialogs->clear();
        // Only the filled case types the required boxes. The others type one key into a number
        // box, which marks the room changed, or type nothing.
        if (c.filled)
            fillBasics();
        if (c.box)
            type(c.box, QLatin1String(c.keys));
        click(c.button);
        // Every refusal shows exactly one message, keeps room 1 current and leaves the room list
        // hidden.
        ASSERT_EQ(boxTexts(), QStringList{c.message}) << c.what;
        EXPECT_EQ(dialogs->shown().back().title, c.title) << c.what;
        EXPECT_EQ(test::jobDocument().currentRoom(), 1) << c.what;
        EXPECT_TRUE(widget("lstRoom")->isHidden()) << c.what;
    }
}

TEST_F(RoomEntryTest, NamePromptAndKeysInTheNameBoxMarkNothingChanged)
{
    // Keys in the name box bring up its prompt but leave roomChanged false.
    type("txtRoomName", "Hall");
    EXPECT_EQ(text("lblpromptline"), "Enter Room Name (Example: Kitchen)");
    EXPECT_FALSE(sheet->roomChanged());
    type("txtRoomWidth", "x"); // dropped: the box and the room stay as they were
    EXPECT_EQ(text("txtRoomWidth"), "");
    EXPECT_FALSE(sheet->roomChanged());
    // A digit in a number box is the first key here that marks the room changed.
    type("txtRoomWidth", "9");
    EXPECT_TRUE(sheet->roomChanged());
}

} // namespace
} // namespace hk::test
