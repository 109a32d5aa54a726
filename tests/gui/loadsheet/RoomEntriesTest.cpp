#include "OpenJobFixture.h"
#include "support/widgets/TextFits.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace hk::test {
namespace {

using RoomEntriesTest = JobTest;

// What is typed in a room box is the worksheet's until Calculate takes it into the room: the job
// does not change, nor become unsaved, as the user types.
TEST_F(RoomEntriesTest, TheBoxesKeepTheTypingUntilCalculateTakesItIntoTheRoom)
{
    model::JobDocument &document = jobDocument();
    document.markSaved();
    QSignalSpy rooms(&document, &model::JobDocument::roomChanged);
    QSignalSpy unsaved(&document, &model::JobDocument::unsavedChanged);
    type("txtRoomName", QStringLiteral("Living"));
    type("txtRoomLength", QStringLiteral("18.5"));
    EXPECT_EQ(rooms.count(), 0);
    EXPECT_EQ(unsaved.count(), 0);
    EXPECT_TRUE(document.room(1).name.isEmpty());
    EXPECT_TRUE(sheet->roomTyped());

    const Room room = living();
    for (const auto &[name, value] : room.inputs)
        if (QLatin1String(name) != QLatin1String("txtRoomLength"))
            type(name, QLatin1String(value));
    chooseParameters(room.ceiling, room.floor, room.walls);
    replace("txtRoomWidth", QStringLiteral("15"));
    click("ImgCalc");
    EXPECT_EQ(jobRooms()[1].S, "Living");
    EXPECT_EQ(jobRooms()[1].A, "18.5");
    EXPECT_EQ(jobRooms()[1].B, "15");
    EXPECT_FALSE(jobRooms()[1].QW.isEmpty());
    EXPECT_TRUE(document.unsaved().testFlag(model::JobPart::Rooms));
    EXPECT_FALSE(sheet->roomTyped()) << "the room holds what the boxes show";

    // The next room is shown empty, and nothing of it is typed.
    click("cmdNextRoom");
    EXPECT_EQ(text("txtRoomName"), "");
    EXPECT_EQ(text("txtRoomWidth"), "");
    EXPECT_FALSE(sheet->roomTyped());
}

// A box typed back to what the room keeps holds nothing the room lacks; a number the room keeps
// as "0", which its box shows empty, is the room's either way.
TEST_F(RoomEntriesTest, TypingBackWhatTheRoomKeepsLeavesNothingTyped)
{
    enterAndCalculate(living());
    replace("txtRoomWidth", QStringLiteral("15"));
    EXPECT_TRUE(sheet->roomTyped());
    EXPECT_TRUE(sheet->roomChanged());
    replace("txtRoomWidth", QStringLiteral("14"));
    EXPECT_FALSE(sheet->roomTyped());
    replace("txtRoomName", QStringLiteral("Lounge"));
    EXPECT_TRUE(sheet->roomTyped()) << "a name typed is typing too";
    EXPECT_FALSE(sheet->roomChanged()) << "but no number of the room";
    replace("txtRoomName", QStringLiteral("Living"));

    ASSERT_EQ(text("txtNumberMotors"), "");
    type("txtNumberMotors", QStringLiteral("0"));
    EXPECT_TRUE(sheet->roomTyped()) << "the room keeps no number there";
    click("ImgCalc");
    EXPECT_EQ(jobRooms()[1].NM, "0");
    EXPECT_EQ(text("txtNumberMotors"), "0");
    EXPECT_FALSE(sheet->roomTyped());
}

// An entry set while the user types leaves the box being typed in as it stands, cursor and all.
TEST_F(RoomEntriesTest, TypingInTheMiddleOfABoxKeepsTheCursor)
{
    type("txtRoomName", QStringLiteral("Den"));
    type("txtRoomLength", QStringLiteral("18.5"));
    auto *length = qobject_cast<QLineEdit *>(widget("txtRoomLength"));
    ASSERT_NE(length, nullptr);
    length->setCursorPosition(2);
    QTest::keyClick(length, Qt::Key_0);
    EXPECT_EQ(length->text(), "180.5");
    EXPECT_EQ(length->cursorPosition(), 3);
    EXPECT_TRUE(jobDocument().room(1).numbers.A.text().isEmpty());
}

// Whether the room's results are on show, and so whether the worksheet offers them for printing
// and lets the user step on, is the room's in the document, never a label's text.
TEST_F(RoomEntriesTest, ResultsOnShowAreTheDocumentsNotALabels)
{
    enterAndCalculate(living());
    EXPECT_TRUE(sheet->holdsCalculatedResult());
    label("lblRoomLoss")->clear();
    label("lblTotalLoss")->clear();
    EXPECT_TRUE(sheet->holdsCalculatedResult()) << "what a label shows decides nothing";
    dialogs->clear();
    click("cmdNextRoom");
    EXPECT_TRUE(boxTexts().isEmpty()) << "the room is calculated, whatever its label shows";
    EXPECT_EQ(jobDocument().currentRoom(), 2);
    EXPECT_FALSE(sheet->holdsCalculatedResult()) << "a room without results";
    click("cmdPreviousRoom");
    EXPECT_TRUE(sheet->holdsCalculatedResult());
    EXPECT_FALSE(text("lblRoomLoss").isEmpty()) << "shown again";

    // The room's results gone from the job: nothing to print, whatever the label still shows.
    model::Room room = jobDocument().room(1);
    room.loads.reset();
    const QSignalBlocker quiet(&jobDocument());
    jobDocument().setRoom(1, room);
    EXPECT_FALSE(sheet->holdsCalculatedResult());
}

// A text longer than its box takes is refused whole, the box named with its length, and the box
// keeps what it had; a stored value longer than typing takes is shown whole, and it is what
// Calculate uses.
TEST_F(RoomEntriesTest, ATextTooLongIsRefusedAndAStoredOneShownWhole)
{
    type("txtRoomName", QStringLiteral("Den"));
    const QString pasted = QString(69, QLatin1Char('N'));
    dialogs->clear();
    pasteOver(box("txtRoomName"), pasted);
    EXPECT_EQ(text("txtRoomName"), "Den");
    ASSERT_EQ(boxTexts(), QStringList{QStringLiteral("Room Name takes at most 40 characters.\r"
                                                     "The text would have 69; the box keeps what it had.")});
    EXPECT_EQ(dialogs->shown().back().title, "Room Name");
    dialogs->clear();
    pasteOver(box("txtRoomName"), pasted.left(40));
    EXPECT_EQ(text("txtRoomName"), pasted.left(40)) << "what fits is taken";
    EXPECT_TRUE(boxTexts().isEmpty());

    // Typing stops at a number box's sixth character, without a word that would take the keys
    // typed after it.
    type("txtRoomLength", QStringLiteral("123.45"));
    dialogs->clear();
    type("txtRoomLength", QStringLiteral("6"));
    EXPECT_EQ(text("txtRoomLength"), "123.45");
    EXPECT_TRUE(boxTexts().isEmpty());

    // A stored appliance heat of eight characters.
    enterAndCalculate(living());
    model::Room stored = jobDocument().room(1);
    stored.numbers.ASF = model::TypedNumber(QStringLiteral("1200.255"));
    jobDocument().setRoom(1, stored);
    EXPECT_EQ(text("txtApplianceSensible"), "1200.255") << "shown whole";
    EXPECT_TRUE(fitsWhole(box("txtApplianceSensible"), QStringLiteral("1200.255"))) << "and seen whole";
    EXPECT_NE(box("txtApplianceSensible")->font(), box("txtApplianceLatent")->font()) << "in smaller type";
    EXPECT_FALSE(sheet->roomTyped());
    box("txtApplianceSensible")->setFocus();
    box("txtApplianceSensible")->end(false);
    dialogs->clear();
    QTest::keyClick(box("txtApplianceSensible"), Qt::Key_Backspace);
    QTest::keyClick(box("txtApplianceSensible"), Qt::Key_5);
    EXPECT_EQ(text("txtApplianceSensible"), "1200.255") << "edited within its length";
    QTest::keyClick(box("txtApplianceSensible"), Qt::Key_5);
    EXPECT_EQ(text("txtApplianceSensible"), "1200.255") << "never longer";
    EXPECT_TRUE(dialogs->shown().isEmpty()) << "typing stops without a word";
    click("ImgCalc");
    EXPECT_EQ(jobRooms()[1].ASF, "1200.255") << "Calculate takes the value the box shows";
    replace("txtApplianceSensible", QStringLiteral("800"));
    EXPECT_EQ(box("txtApplianceSensible")->font(), box("txtApplianceLatent")->font()) << "its own type again";
}

} // namespace
} // namespace hk::test

namespace hk::test {
namespace {

// Print with a room typed and not calculated asks, as a typed total does: the reports print the
// job as calculated, and a typed people count was left out of the print without a word once.
TEST_F(RoomEntriesTest, PrintAsksAboutARoomTypedAndNotCalculated)
{
    enterAndCalculate(living());
    const QString people = jobDocument().room(1).numbers.NP.text();
    replace("txtNumberPeople", QStringLiteral("5"));
    ASSERT_TRUE(sheet->roomTyped());

    // Cancel: nothing printed, the typing kept.
    dialogs->clear();
    log.clear();
    dialogs->answerNext(2);
    click("cmdPrint");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown().back().title, "Print");
    EXPECT_EQ(dialogs->shown().back().text, "Room \"Living\" has changes that are not calculated yet.\r"
                                            "Calculate the room and print, or print the job as last calculated?");
    EXPECT_EQ(dialogs->shown().back().choices,
              (QStringList{"Calculate and Print", "Print as Calculated", "Cancel"}));
    EXPECT_FALSE(log.contains(QStringLiteral("print")));
    EXPECT_EQ(text("txtNumberPeople"), "5");

    // Print as calculated: the room as it was, the typing still in its box.
    dialogs->answerNext(1);
    click("cmdPrint");
    EXPECT_EQ(log.count(QStringLiteral("print")), 1);
    EXPECT_EQ(jobDocument().room(1).numbers.NP.text(), people);
    EXPECT_EQ(text("txtNumberPeople"), "5");

    // Calculate and print: the room calculated with the five people first.
    dialogs->answerNext(0);
    click("cmdPrint");
    EXPECT_EQ(log.count(QStringLiteral("print")), 2);
    EXPECT_EQ(jobDocument().room(1).numbers.NP.text(), "5");
    EXPECT_FALSE(sheet->roomTyped());

    // Nothing typed: no question.
    dialogs->clear();
    click("cmdPrint");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_EQ(log.count(QStringLiteral("print")), 3);
}

} // namespace
} // namespace hk::test
