/*
 * Checks the room parameters dialog the worksheet opens to choose a room's ceiling, floor and
 * walls: its three lists, where it opens, the two buttons that open it, and what OK stores. The
 * helpers pick a row with a mouse click at the item's centre in the list's viewport, and read a
 * list's entries as texts. OK writes the three choices to the current room's DefaultRoof,
 * DefaultFloor and DefaultOutsideTemp, shows them on the parameter line, and can make a
 * calculation due.
 */
#include "WorksheetFixture.h"
#include "loadsheet/RoomBoxes.h"
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

using loadsheet::RoomParametersDialog;

class RoomParametersDialogTest : public WorksheetTest {
protected:
    RoomParametersDialog &dialog() { return *sheet->roomParam(); }
    QListWidget *list(const char *name) { return qobject_cast<QListWidget *>(widget(name)); }
    // A click on the viewport selects as the mouse would, rather than by setting the selection
    // directly.
    void pick(const char *listName, int row)
    {
        QListWidget *l = list(listName);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    QStringList items(const char *name)
    {
        QStringList texts;
        for (int row = 0; row < list(name)->count(); ++row)
            texts << list(name)->item(row)->text();
        return texts;
    }
};

TEST_F(RoomParametersDialogTest, ListsHoldTheirChoicesInOrderWithNothingSelected)
{
    EXPECT_EQ(items("LstAboveCeiling"),
              QStringList({"Attic or Crawl Space Above", "Conditioned Space Above"}));
    EXPECT_EQ(items("LstBelowFloor"),
              QStringList({"Unheated Basement Below", "Conditioned Space Below", "Concrete Slab Below",
                           "Crawl Space Below"}));
    EXPECT_EQ(items("LstWalls"),
              QStringList({"Exposed Walls Above Grade", "Exposed Walls Below Grade"}));
    for (const char *name : {"LstAboveCeiling", "LstBelowFloor", "LstWalls"})
        EXPECT_TRUE(RoomParametersDialog::listText(list(name)).isEmpty()) << name;
    EXPECT_EQ(qobject_cast<QLabel *>(widget("Label1"))->text(), "Room Parameters");
}

TEST_F(RoomParametersDialogTest, OpensCentredHorizontallyAndAboveTheMiddleWithTheWorksheetDisabled)
{
    // The worksheet is placed at 1500, 900 twips so the dialog's position can be worked out from
    // it.
    sheet->moveTwips(1500, 900);
    click("cmdParameters");
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_FALSE(sheet->isEnabled());
    // Half the width to spare right of the worksheet's corner, the height to spare / 2.2 below:
    // to spare beside the dialog's built size, whatever frame the window system gives it.
    EXPECT_EQ(sheet->widthTwips(), 9600);
    EXPECT_EQ(sheet->heightTwips(), 7200);
    // 3915 twips are 261 pixels and 4365 are 291, by integer division by 15.
    EXPECT_EQ(dialog().width(), 3915 / 15) << "client area";
    EXPECT_EQ(dialog().height(), 4365 / 15);
    // Left: 1500 + qRound(5685 / 2.0) = 1500 + 2843 = 4343 twips, with the half rounded up.
    EXPECT_EQ(dialog().leftTwips(), 1500 + qRound((9600 - 3915) / 2.0));
    // Top: 900 + qRound(2835 / 2.2) = 900 + 1289 = 2189 twips.
    EXPECT_EQ(dialog().topTwips(), 900 + qRound((7200 - 4365) / 2.2));

    click("CmdOKParameters");
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(sheet->isEnabled());
}

TEST_F(RoomParametersDialogTest, GreyAndYellowButtonsOpenTheSameDialog)
{
    // The grey button, and the yellow image when parameters are pending, each disable the
    // worksheet until OK.
    for (const bool pending : {false, true}) {
        sheet->parametersPair()->setPending(pending);
        click(pending ? "Imgparameters" : "cmdParameters");
        EXPECT_TRUE(dialog().isVisible());
        EXPECT_FALSE(sheet->isEnabled());
        click("CmdOKParameters");
        EXPECT_TRUE(sheet->isEnabled());
    }
}

TEST_F(RoomParametersDialogTest, OkStoresTheChoicesAndShowsThemOnTheParameterLine)
{
    // Room 2 is made current, so the choices are checked to land in that room's record and not
    // room 1's.
    test::jobDocument().setCurrentRoom(2);
    type("txtRoomName", "Den");
    type("txtRoomLength", "12");
    type("txtRoomWidth", "10");
    type("txtWallHeight", "8");
    click("cmdParameters");
    // Rows 0, 2 and 1 are the first ceiling entry, the third floor entry and the second walls
    // entry.
    pick("LstAboveCeiling", 0);
    pick("LstBelowFloor", 2);
    pick("LstWalls", 1);
    click("CmdOKParameters");

    const RoomRecord room = test::jobRooms()[2];
    EXPECT_EQ(room.DefaultRoof, "Attic or Crawl Space Above");
    EXPECT_EQ(room.DefaultFloor, "Concrete Slab Below");
    // The walls choice is stored in DefaultOutsideTemp.
    EXPECT_EQ(room.DefaultOutsideTemp, "Exposed Walls Below Grade");
    EXPECT_EQ(text("lblRoomParameters"), "Parameters: Attic or Crawl Space Above, Concrete Slab "
                                         "Below, Exposed Walls Below Grade");
    EXPECT_TRUE(sheet->calculationDue()) << "a changed choice for a filled-in room is due";
    EXPECT_TRUE(shown("cmdParameters"));
}

TEST_F(RoomParametersDialogTest, OkWithAListUnselectedStoresAnEmptyChoiceAndShowsTheHint)
{
    type("txtRoomName", "Den");
    click("cmdParameters");
    // The floor list is left unselected.
    pick("LstAboveCeiling", 1);
    pick("LstWalls", 0);
    click("CmdOKParameters");

    EXPECT_EQ(test::jobRooms()[1].DefaultFloor, "");
    EXPECT_EQ(test::jobRooms()[1].DefaultRoof, "Conditioned Space Above");
    // One empty choice is enough for the line to show the hint instead of the choices.
    EXPECT_EQ(text("lblRoomParameters"), loadsheet::RoomParametersHint);
    EXPECT_FALSE(sheet->calculationDue()) << "length, width and height are still empty";
}

TEST_F(RoomParametersDialogTest, OkWithoutAChangeMarksNoCalculationDue)
{
    for (const char *name : {"txtRoomName", "txtRoomLength", "txtRoomWidth", "txtWallHeight"})
        type(name, "9");
    // The focus passing through the lists changes no selection.
    click("cmdParameters");
    // The dialog is made the active window so that key clicks move the focus inside it.
    QApplication::setActiveWindow(&dialog());
    widget("CmdOKParameters")->setFocus();
    // Tab from OK reaches the ceiling list, and Tab from there the floor list, without selecting
    // in either.
    QTest::keyClick(widget("CmdOKParameters"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), widget("LstAboveCeiling"));
    QTest::keyClick(widget("LstAboveCeiling"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), widget("LstBelowFloor"));
    click("CmdOKParameters");
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_EQ(RoomParametersDialog::listText(list("LstAboveCeiling")), "");
    click("cmdParameters");
    pick("LstAboveCeiling", 0);
    pick("LstBelowFloor", 0);
    pick("LstWalls", 0);
    click("CmdOKParameters");
    // Choosing all three lists for the filled room makes the calculation due.
    ASSERT_TRUE(sheet->calculationDue());

    sheet->calculatePair()->setPending(false); // as after a calculation
    click("cmdParameters");
    // OK on the reopened dialog, with no new pick, keeps the stored choices and makes nothing due.
    click("CmdOKParameters");
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_EQ(test::jobRooms()[1].DefaultFloor, "Unheated Basement Below");
}

} // namespace
} // namespace hk::test
