#include "OpenJobFixture.h"

#include <QLineEdit>
#include <QTest>

namespace hk::test {
namespace {

using RoomEntriesTest = JobTest;

// What is typed in a room box is the document's as it is typed; Calculate takes the document's
// entries into the room, whatever the boxes were given them by.
TEST_F(RoomEntriesTest, TheBoxesShowTheDocumentsEntriesAndCalculateTakesThem)
{
    model::JobDocument &document = jobDocument();
    enter(living());
    EXPECT_EQ(document.roomEntries().S, "Living");
    EXPECT_EQ(document.roomEntries().A, "18.5");
    EXPECT_EQ(document.roomEntries().AL, "50");

    RoomInputEntries entries = document.roomEntries();
    entries.B = QStringLiteral("15");
    document.setRoomEntries(entries);
    EXPECT_EQ(text("txtRoomWidth"), "15");

    click("ImgCalc");
    EXPECT_EQ(jobRooms()[1].S, "Living");
    EXPECT_EQ(jobRooms()[1].A, "18.5");
    EXPECT_EQ(jobRooms()[1].B, "15");
    EXPECT_FALSE(jobRooms()[1].QW.isEmpty());

    // The next room is shown empty: so are the entries.
    click("cmdNextRoom");
    EXPECT_EQ(document.roomEntries(), RoomInputEntries{});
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
    EXPECT_EQ(jobDocument().roomEntries().A, "180.5");
}

} // namespace
} // namespace hk::test
