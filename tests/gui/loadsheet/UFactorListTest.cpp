/*
 * Tests the U-factor picker in Room Details. A list button fills the grid with a table of
 * constructions and sets a title that decides which U-factor box a pick goes to. A click on a row
 * copies that row's U-factor column into the box, marks the matching design condition as changed
 * and marks the room as changed. Yellow marks the U-factor box being filled. SetUp names a room,
 * opens Design Conditions at its second tab and resets the change flags, so each test starts with
 * nothing changed.
 */
#include "WorksheetFixture.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/UFactorListPanel.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "support/TempDataFolder.h"

#include <QTabWidget>
#include <QTableWidget>
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

class UFactorListTest : public WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        // For the length of the test, the program folder is the temporary folder, which is removed
        // with the fixture.
        appState().ProgramFolder = data.path();
        type("txtRoomName", "Den");
        click("cmdDesignConditions");
        qobject_cast<QTabWidget *>(widget("SSTabConditions"))->setCurrentIndex(1);
        // Reset after naming the room and opening the tab, so the change flags the tests check
        // reflect only their own clicks.
        ResetFlags();
    }
    void ResetFlags() { sheet->ResetChangeVariables(); }
    QTableWidget *grid() { return sheet->roomDetails()->uFactors()->grid(); }
    void pickRow(int row)
    {
        // Clicks the centre of the description cell (column 1): a click anywhere on the row picks
        // it, not just on the U-factor cell.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualItemRect(grid()->item(row, 1)).center());
    }
    bool yellow(const char *name) { return backColour(widget(name)) == classicColour(colour::Yellow); }

    TempDataFolder data;
};

TEST_F(UFactorListTest, AWallListFillsTheGridAndAPickFillsItsBox)
{
    click("lstUfactorExposedWallsA");
    EXPECT_EQ(text("lblSelectUFactor"), "UFactors for Exposed Walls Above Grade");
    ASSERT_EQ(grid()->rowCount(), 15);
    EXPECT_EQ(grid()->item(1, 0)->text(), "R-11");
    EXPECT_EQ(grid()->item(1, 1)->text(), "Wood frame 2x4, batts, siding, drywall");
    EXPECT_EQ(grid()->item(1, 2)->text(), ".09");
    // 4500 twips at 15 twips to a pixel is 300 pixels.
    EXPECT_EQ(grid()->columnWidth(1), 4500 / 15);
    EXPECT_TRUE(yellow("txtUFactorExposedWallA"));
    EXPECT_FALSE(yellow("txtUFactorRoof"));

    pickRow(1);
    EXPECT_EQ(text("txtUFactorExposedWallA"), ".09");
    // U1 is the flag for the above-grade exposed wall box that was just filled.
    EXPECT_TRUE(sheet->changedConditions().contains(DesignCondition::U1));
    EXPECT_TRUE(sheet->roomChanged());
    pickRow(4);
    EXPECT_EQ(text("txtUFactorExposedWallA"), ".06") << "a second pick replaces the first";

    // A list to pick from: its rows start at its top left, under the column titles of
    // lblLocation2, and a double click edits nothing.
    const int frame = grid()->frameWidth();
    EXPECT_EQ(grid()->viewport()->geometry().topLeft(), QPoint(frame, frame));
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {},
                       grid()->visualItemRect(grid()->item(1, 2)).center());
    EXPECT_EQ(grid()->findChild<QLineEdit *>(), nullptr) << "no editor opened";
    // The double click falls on row 1 again; it must not fill or flag the B wall box.
    EXPECT_FALSE(sheet->changedConditions().contains(DesignCondition::U1B));
}

TEST_F(UFactorListTest, TheTitleDecidesWhichOfTheBoxesSharingATableIsFilled)
{
    struct Case {
        const char *button, *box;
        DesignCondition flag;
    };
    // Several of these buttons share one table, so only the title set by each click tells the
    // picker which box to fill.
    const Case cases[] = {
        {"lstUFactorFloor", "txtUFactorFloor", DesignCondition::UF},
        {"lstUFactorFloorB", "txtUFactorFloorB", DesignCondition::UFB},
        {"lstUFactorFloorC", "txtUFactorFloorC", DesignCondition::UFC},
        {"lstUFactorPartitions", "txtUFactorPartition", DesignCondition::U2},
        {"lstUFactorWindow", "txtUFactorWindow", DesignCondition::UG},
    };
    for (const Case &c : cases) {
        // Reset on each case so that the one-flag check below sees only this pick.
        ResetFlags();
        click(c.button);
        pickRow(0);
        // The grid's U-factor text is trimmed before it is compared, because the cell may carry
        // padding.
        const QString expected = grid()->item(0, 2)->text().trimmed();
        EXPECT_FALSE(expected.isEmpty()) << c.button;
        EXPECT_EQ(text(c.box), expected) << c.button;
        EXPECT_TRUE(sheet->changedConditions().contains(c.flag)) << c.button;
        EXPECT_EQ(sheet->changedConditions().size(), 1u) << c.button;
    }
}

TEST_F(UFactorListTest, ARowWithoutAUFactorChangesNothing)
{
    click("lstUFactorDoor");
    // A cell of spaces trims to empty, and a row with an empty U-factor must leave the box, the
    // flag and the room untouched.
    grid()->item(0, 2)->setText(QStringLiteral("   "));
    const QString before = text("txtUFactorDoor");
    pickRow(0);
    EXPECT_EQ(text("txtUFactorDoor"), before);
    EXPECT_FALSE(sheet->changedConditions().contains(DesignCondition::UD));
    EXPECT_FALSE(sheet->roomChanged());
}

TEST_F(UFactorListTest, FocusMovesTheYellowBetweenUFactorBoxesOnly)
{
    // Focus alone, without opening a list, moves the yellow from one U-factor box to another.
    box("txtUFactorRoof")->setFocus();
    EXPECT_TRUE(yellow("txtUFactorRoof"));
    box("txtUFactorDoor")->setFocus();
    EXPECT_TRUE(yellow("txtUFactorDoor"));
    EXPECT_FALSE(yellow("txtUFactorRoof"));
    box("txtOutsideSummer")->setFocus();
    EXPECT_TRUE(yellow("txtUFactorDoor")) << "leaving a U-factor box leaves it yellow";
}

} // namespace
} // namespace hk::test
