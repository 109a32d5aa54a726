/*
 * Checks the input boxes of Room Details: which boxes refuse non-numeric text and what they show,
 * and the change flag each key sets. It also checks when closing offers the apply panel, and that
 * each box's typing limit matches the room table column it names. The remaining tests cover the
 * temperature prompt line, that controls stay within their panels on every tab, and that tab and
 * button captions keep a readable contrast. SetUp fills room 1's record and opens the panel, so
 * every test starts with Room Details shown.
 */
#include "WorksheetFixture.h"
#include "jobstore/RoomRows.h"
#include "jobstore/RoomTexts.h"
#include "loadsheet/RoomDetailsTable.h"

#include <algorithm>
#include <cmath>

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

class DetailBoxesTest : public WorksheetTest {
protected:
    // The record is filled before the click, since the Details button refuses a room without a
    // name.
    void SetUp() override
    {
        WorksheetTest::SetUp();
        chooseParameters();
        // A room of its name and size, shown.
        for (QString RoomRecord::*member : {&RoomRecord::S, &RoomRecord::A, &RoomRecord::B, &RoomRecord::H})
            jobRooms()[1].*member = QStringLiteral("9");
        click("cmdDesignConditions");
    }
    // Switches Room Details to the tab at index.
    void page(int index) { qobject_cast<QTabWidget *>(widget("SSTabConditions"))->setCurrentIndex(index); }
};

TEST_F(DetailBoxesTest, BoxesWithACheckRefuseTextThatIsNoNumberOthersTakeAnyText)
{
    page(1);
    // txtUFactorFloorB has no check, so leaving it with "abc" brings no message.
    type("txtUFactorFloorB", "abc");
    QTest::keyClick(box("txtUFactorFloorB"), Qt::Key_Tab);
    EXPECT_TRUE(dialogs->shown().isEmpty());

    type("txtUFactorDoor", "abc");
    // The door box refuses "abc". The message is titled with the box's value name, and focus stays
    // in the box.
    QTest::keyClick(box("txtUFactorDoor"), Qt::Key_Tab);
    ASSERT_EQ(boxTexts(), QStringList{"Please check input Value"});
    EXPECT_EQ(dialogs->shown().back().title, "Door");
    EXPECT_TRUE(box("txtUFactorDoor")->hasFocus());

    // The door box is emptied and the dialogs cleared, so that only the humidity check's message
    // is read next.
    box("txtUFactorDoor")->clear();
    page(2);
    dialogs->clear();
    // "1..2" is no number. The prompt line shows while the box is typed in, and Tab brings the
    // refusal.
    type("txtHumidityDiffWinter", "1..2");
    EXPECT_EQ(text("Label41"), "Enter Humidity Difference Winter");
    QTest::keyClick(box("txtHumidityDiffWinter"), Qt::Key_Tab);
    EXPECT_EQ(dialogs->shown().back().title, "Space Hummidity Difference Inside/Outside - Winter");
}

TEST_F(DetailBoxesTest, KeysSetTheSharedFlagOfTheirValue)
{
    struct Case {
        const char *box;
        DesignCondition flag;
    };
    const Case cases[] = {
        {"txtWinterBasement", DesignCondition::FW},
        {"txtSummerCrawlSpace", DesignCondition::TF},
        {"txtUFactorFloorC", DesignCondition::UFC},
        {"txtUFactorExposedWallB", DesignCondition::U1B},
        {"txtAirHandlerCFM", DesignCondition::HCFM},
    };
    // The flags are reset before each key, so each case sees only its own box's flag.
    for (const Case &c : cases) {
        sheet->ResetChangeVariables();
        QTest::keyClick(box(c.box), Qt::Key_Left); // changes no text, still counts
        EXPECT_TRUE(sheet->changedConditions().contains(c.flag)) << c.box;
        EXPECT_TRUE(sheet->roomChanged());
    }
    // The last reset came before the txtAirHandlerCFM key, so the FW flag set by the first case is
    // gone.
    EXPECT_FALSE(sheet->changedConditions().contains(DesignCondition::FW)) << "reset by ResetChangeVariables";
}

TEST_F(DetailBoxesTest, ClosingOffersTheApplyPanelOnlyAfterAKey)
{
    // With no key pressed, closing hides both the details panel and the apply panel.
    click("cmdCloseConditions0");
    EXPECT_FALSE(shown("PixDetail"));
    EXPECT_FALSE(shown("PixDesign"));

    click("cmdDesignConditions");
    // An arrow key alone marks the room as changed, so closing now offers the apply panel at (2390
    // / 15, 870 / 15), which is (159, 58) pixels.
    QTest::keyClick(box("txtOutsideSummer"), Qt::Key_Right);
    click("cmdCloseConditions0");
    EXPECT_TRUE(shown("PixDesign"));
    EXPECT_EQ(widget("PixDesign")->pos(), QPoint(2390 / 15, 870 / 15));
}

// Each box takes no more than the room table keeps of its value, and shows the value it names.
TEST_F(DetailBoxesTest, EachBoxTakesWhatTheRoomTableKeepsOfItsValue)
{
    // For each box, the record member with the same column name is looked up. The box's typing
    // limit must equal that member's stored length and be above zero. A room whose number for the
    // box is "1" must give "1" in that column.
    for (const loadsheet::DetailBox &detail : loadsheet::detailBoxes()) {
        const auto &members = RoomRecord::members();
        const auto stored = std::find_if(members.begin(), members.end(), [&detail](const auto &info) {
            return qstrcmp(info.name, detail.column) == 0;
        });
        ASSERT_NE(stored, members.end()) << detail.column;
        EXPECT_EQ(typingLimit(box(detail.box)), jobstore::storedLength(stored->member)) << detail.box;
        EXPECT_GT(typingLimit(box(detail.box)), 0) << detail.box;
        model::Room room;
        room.numbers.*detail.member = model::TypedNumber(QStringLiteral("1"));
        EXPECT_EQ(jobstore::roomRecordOf(room).*(stored->member), "1") << detail.box << " names " << detail.column;
    }
}

TEST_F(DetailBoxesTest, TemperaturePromptsShowOnTheirLine)
{
    box("txtInsideWinter")->setFocus();
    EXPECT_EQ(text("lblMessageTemperatures"), "Enter Indoor Design Temperature");
    QTest::keyClick(box("txtInsideWinter"), Qt::Key_Tab);
    EXPECT_NE(text("lblMessageTemperatures"), "Enter Indoor Design Temperature");
}

// Each control of the panel, tab by tab, stands within the panel that holds it; only the tall
// panel of calculated values reaches beyond its window, which scrolls it.
TEST_F(DetailBoxesTest, EveryControlStandsWithinItsPanelOnEachTab)
{
    // Skips unnamed controls, Qt's own qt_ children, the scrolled pixDetails and anything hidden
    // within the holder. Every other control's geometry must lie inside its parent's rect.
    auto checkWithin = [](QWidget *holder) {
        for (QWidget *control : holder->findChildren<QWidget *>()) {
            const QString name = control->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name == QLatin1String("pixDetails") ||
                !control->isVisibleTo(holder))
                continue;
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
                << name.toStdString() << " in " << control->parentWidget()->objectName().toStdString();
        }
    };
    auto *tabs = qobject_cast<QTabWidget *>(widget("SSTabConditions"));
    for (int index = 0; index < tabs->count(); ++index) {
        page(index);
        // Lets the newly shown tab lay out before its geometries are read.
        QApplication::processEvents();
        checkWithin(tabs->currentWidget());
    }
    checkWithin(widget("PixDetail"));
    checkWithin(widget("PixDesign"));
}

// The panels are dark blue: the tab captions and the buttons on them keep a contrast that can be
// read.
TEST_F(DetailBoxesTest, CaptionsOfTheTabsAndButtonsCanBeRead)
{
    // Relative luminance: each sRGB channel is linearised, then weighted 0.2126, 0.7152 and
    // 0.0722.
    auto luminance = [](const QColor &colour) {
        auto channel = [](qreal value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    // Ratio of the lighter to the darker luminance, each plus 0.05. White on black gives 1.05 /
    // 0.05 = 21, and each control must reach at least 4.5.
    auto contrast = [&luminance](const QWidget *control) {
        const double text = luminance(control->palette().color(QPalette::ButtonText));
        const double back = luminance(control->palette().color(QPalette::Button));
        return (std::max(text, back) + 0.05) / (std::min(text, back) + 0.05);
    };
    EXPECT_GE(contrast(qobject_cast<QTabWidget *>(widget("SSTabConditions"))->tabBar()), 4.5);
    for (const char *name : {"cmdCloseConditions0", "cmdCloseConditions3", "cmdThisRoomOnly", "cmdApplyToAll",
                             "lstUFactorCeiling"})
        EXPECT_GE(contrast(widget(name)), 4.5) << name;
}

} // namespace
} // namespace hk::test
