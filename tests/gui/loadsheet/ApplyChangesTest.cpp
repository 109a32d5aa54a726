/*
 * Tests the apply panel of the load worksheet's Room Details, where a changed design value is
 * applied to the current room only or to all rooms. Each test starts from three calculated rooms,
 * Living, Rec Room and Bedroom, with the Rec Room current, the job marked saved and the dialog log
 * cleared. The test then changes one value through change() and compares inside winter
 * temperatures and losses with lossBefore. The failure tests check that a value the engine cannot
 * use leaves every room, the unsaved state and the room signals untouched.
 */
#include "OpenJobFixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include "worksheets/DuctWorksheet.h"
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

class ApplyChangesTest : public JobTest {
protected:
    void SetUp() override
    {
        JobTest::SetUp();
        // Each room is entered and calculated in turn, moving on with Next Room, so slots 1 to 3
        // hold results before any change.
        enterAndCalculate(living());
        click("cmdNextRoom");
        enterAndCalculate(recRoom());
        click("cmdNextRoom");
        enterAndCalculate(bedroom());
        // Slot 2 becomes current, and the all-rooms test checks that it is still current
        // afterwards.
        click("cmdPreviousRoom"); // the Rec Room is current
        // lossBefore holds the QW of slot 1 at index 0, slot 2 at index 1 and slot 3 at index 2,
        // matching the order that losses() returns.
        for (int slot = 1; slot <= 3; ++slot)
            lossBefore << test::jobRooms()[slot].QW;
        // Because the job is marked saved here, a later saveJobWaiting can only come from the
        // change under test; clearing the dialogs drops the messages left by the setup.
        test::jobDocument().markSaved(); // as saved
        dialogs->clear();
    }
    // Opens Room Details and types a new text into a design value box.
    void change(const char *name, const char *value)
    {
        click("cmdDesignConditions");
        ASSERT_TRUE(shown("PixDetail"));
        // Hydronic and air handler values sit on tab 2 of the conditions, every other value on tab
        // 0, and each tab is closed with its own button.
        const bool condition = QLatin1String(name).startsWith(QLatin1String("txtHydronic")) ||
                               QLatin1String(name).startsWith(QLatin1String("txtAirHandler"));
        qobject_cast<QTabWidget *>(widget("SSTabConditions"))->setCurrentIndex(condition ? 2 : 0);
        replace(name, QLatin1String(value));
        click(condition ? "cmdCloseConditions2" : "cmdCloseConditions0");
        ASSERT_TRUE(shown("PixDesign")) << "a changed complete room offers the apply panel";
    }
    // The values are read straight from the job's rooms, not from the boxes on screen.
    QStringList winterInside()
    {
        return {test::jobRooms()[1].IW, test::jobRooms()[2].IW, test::jobRooms()[3].IW};
    }
    QStringList losses()
    {
        return {test::jobRooms()[1].QW, test::jobRooms()[2].QW, test::jobRooms()[3].QW};
    }
    QStringList lossBefore;
};

TEST_F(ApplyChangesTest, CurrentRoomOnlyChangesAndRecalculatesThatRoomAlone)
{
    change("txtInsideWinter", "75");
    click("cmdThisRoomOnly");
    EXPECT_EQ(boxTexts(), QStringList{"The current room has been recalculated to "
                                      "reflect your temperature\\condition changes."});
    EXPECT_EQ(dialogs->shown().back().title, "Recalculate Current Room");
    // Only room 2, the current one, takes the 75; rooms 1 and 3 keep 70.
    EXPECT_EQ(winterInside(), QStringList({"70", "75", "70"}));
    const QStringList after = losses();
    EXPECT_EQ(after[0], lossBefore[0]);
    EXPECT_NE(after[1], lossBefore[1]);
    EXPECT_EQ(after[2], lossBefore[2]);
    EXPECT_EQ(test::openJob().conditions.IW, "") << "the job's own value is left";
    EXPECT_TRUE(saveJobWaiting());
    EXPECT_FALSE(shown("PixDesign"));
}

TEST_F(ApplyChangesTest, AllRoomsChangesTheJobAndRecalculatesEveryRoom)
{
    change("txtInsideWinter", "65");
    click("cmdApplyToAll");
    EXPECT_EQ(boxTexts(),
              QStringList{"All rooms have been recalculated to reflect your temperature\\condition "
                          "changes.\rNote that the new temperatures\\conditions will be used in "
                          "calculating any rooms that are added to this project."});
    EXPECT_EQ(dialogs->shown().back().title, "Recalculate All Rooms");
    EXPECT_EQ(winterInside(), QStringList({"65", "65", "65"}));
    // Slot 30, which holds no room, gets the value as well, in line with the note that rooms added
    // later use the new conditions.
    EXPECT_EQ(test::jobRooms()[30].IW, "65");
    EXPECT_EQ(test::openJob().conditions.IW, "65");
    const QStringList after = losses();
    for (int room = 0; room < 3; ++room)
        EXPECT_NE(after[room], lossBefore[room]) << room + 1;
    // After every room has been worked through, slot 2 is current again and its name is on show.
    EXPECT_EQ(test::jobDocument().currentRoom(), 2);
    EXPECT_EQ(text("txtRoomName"), "Rec Room");
    EXPECT_TRUE(saveJobWaiting());
}

// Apply to All Rooms works through every room, but the worksheets, the duct worksheet open too,
// show only the job as it leaves them: the room on show is never another on the way.
TEST_F(ApplyChangesTest, AllRoomsShowsNoOtherRoomOnTheWay)
{
    worksheets::DuctWorksheet duct(test::jobDocument());
    duct.load();
    duct.show(); // on the screen beside the load worksheet: a hidden one shows nothing
    QStringList shown;
    // Every text that any room-name box takes during the apply is logged, so an empty log means
    // neither worksheet showed another room.
    for (QWidget *window : {static_cast<QWidget *>(sheet.get()), static_cast<QWidget *>(&duct)})
        for (const char *name : {"txtRoomName", "txtCurrentRoom"})
            if (auto *box = window->findChild<QLineEdit *>(QLatin1String(name)))
                QObject::connect(box, &QLineEdit::textChanged, [&shown](const QString &text) { shown << text; });
    change("txtInsideWinter", "65");
    click("cmdApplyToAll");
    ASSERT_EQ(winterInside(), QStringList({"65", "65", "65"}));
    EXPECT_EQ(shown, QStringList()) << "both worksheets stay on the Rec Room";
    EXPECT_EQ(text("txtRoomName"), "Rec Room");
    EXPECT_EQ(duct.findChild<QLineEdit *>(QStringLiteral("txtCurrentRoom"))->text(), "Rec Room");
}

TEST_F(ApplyChangesTest, TheAirHandlerCfmGoesToAllRoomsAndAHydronicChangeIsNoted)
{
    // A CFM change asked for the current room alone still goes to all rooms: the first dialog says
    // so, the last one is the all-rooms notice, and slots 1 and 3 both get 450.
    change("txtAirHandlerCFM", "450");
    click("cmdThisRoomOnly");
    ASSERT_GE(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->shown()[0].text,
              "Air Handler design CFM changes can only be applied to all rooms.\r"
              "Note: any other changes will also be applied to all rooms.");
    EXPECT_EQ(dialogs->shown().back().title, "Recalculate All Rooms");
    EXPECT_EQ(test::jobRooms()[1].HCFM, "450");
    EXPECT_EQ(test::jobRooms()[3].HCFM, "450");

    // The log is cleared so that boxTexts holds only the messages of the hydronic change.
    dialogs->clear();
    change("txtHydronicHeat", "600");
    click("cmdThisRoomOnly");
    // The hydronic change gets the current-room notice with the pipe-size note added after two
    // carriage returns.
    EXPECT_EQ(boxTexts(), QStringList{"The current room has been recalculated to "
                                      "reflect your temperature\\condition changes.\r\r"
                                      "Note that the total Hydronic Heat value "
                                      "for the structure includes different pipe sizes."});
}

// A value the engine cannot use stops the whole change: every room stays as it was and the user
// learns which room failed.
TEST_F(ApplyChangesTest, ARoomThatCannotBeRecalculatedLeavesEveryRoomAsItWas)
{
    const RoomList roomsBefore = test::jobRooms();
    // The spies exist before the change, so they catch any unsaved or room signal sent during the
    // failed apply.
    QSignalSpy unsaved(&test::jobDocument(), &model::JobDocument::unsavedChanged);
    QSignalSpy rooms(&test::jobDocument(), &model::JobDocument::roomChanged);
    change("txtHydronicHeat", "abc"); // this box takes any text
    click("cmdApplyToAll");
    ASSERT_GE(dialogs->shown().size(), 2);
    // Room 1 is the room named, the first slot that fails.
    EXPECT_TRUE(dialogs->shown().back().text.startsWith("The changes could not be applied: room 1"))
        << dialogs->lastText().toStdString();
    EXPECT_EQ(dialogs->shown().back().title, "Recalculate All Rooms");
    // Every slot up to MaxRooms is compared, not only the three calculated ones.
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        EXPECT_EQ(test::jobRooms()[slot].HYDR, roomsBefore[slot].HYDR) << slot;
    EXPECT_EQ(losses(), lossBefore);
    EXPECT_EQ(test::openJob().conditions.HYDR, "");
    EXPECT_EQ(test::jobDocument().currentRoom(), 2);
    // No override cursor may be left once the failure has been reported.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is back";
    // The panel reopens with the rejected text still in its box, so the user can correct it.
    EXPECT_TRUE(shown("PixDetail")) << "the panel is open again for the correction";
    EXPECT_EQ(text("txtHydronicHeat"), "abc");
    EXPECT_FALSE(saveJobWaiting());
    EXPECT_EQ(unsaved.count(), 0) << "the job was never changed on the way";
    EXPECT_EQ(rooms.count(), 0);
}

// The same for the current room alone: a value the engine cannot use leaves the room, and what of
// the job is unsaved, as it was, never changed on the way and put back.
TEST_F(ApplyChangesTest, ARoomThatCannotBeRecalculatedAloneStaysAsItWas)
{
    // A copy of room 2, the current room, to compare whole after the failed apply.
    const model::Room before = test::jobDocument().room(2);
    QSignalSpy unsaved(&test::jobDocument(), &model::JobDocument::unsavedChanged);
    QSignalSpy rooms(&test::jobDocument(), &model::JobDocument::roomChanged);
    change("txtHydronicHeat", "abc");
    click("cmdThisRoomOnly");
    EXPECT_TRUE(dialogs->lastText().contains(QStringLiteral("Nothing was stored for this room"))) << dialogs->lastText().toStdString();
    EXPECT_EQ(test::jobDocument().room(2), before);
    EXPECT_EQ(unsaved.count(), 0);
    EXPECT_EQ(rooms.count(), 0);
    EXPECT_FALSE(saveJobWaiting());
    EXPECT_TRUE(shown("PixDetail")) << "the panel is open again for the correction";
    EXPECT_EQ(text("txtHydronicHeat"), "abc");
    // The sheet still reports its room edit as pending, so a corrected value can be applied again.
    EXPECT_TRUE(sheet->roomChanged()) << "the edit stays for the correction";
}

} // namespace
} // namespace hk::test
