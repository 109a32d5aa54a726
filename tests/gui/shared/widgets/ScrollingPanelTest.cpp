#include "shared/Twips.h"
#include "shared/widgets/Beep.h"
#include "shared/widgets/ScrollingPanel.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace hk;

namespace {

// The Room Details' calculated values: 0 to 4700 twips in a viewport 4530 high, rows 285 apart.
class Scrolling : public ::testing::Test {
protected:
    // Placed before the panel scrolls: the bar's page is the viewport's height less a line.
    bool place()
    {
        viewport.resize(twips(8475), twips(4530));
        panel->setGeometry(0, 0, twips(8150), twips(9500));
        bar->setGeometry(twips(8190), 0, twips(285), twips(4485));
        return true;
    }

    QWidget viewport;
    QWidget *panel = new QWidget(&viewport);
    QScrollBar *bar = new QScrollBar(Qt::Vertical, &viewport);
    bool placed = place();
    ScrollingPanel scrolling{bar, panel, 4700, 285};
};

} // namespace

// An arrow moves a line, a click in the track the viewport's height less a line.
TEST_F(Scrolling, StepsMoveThePanelUpByTheBarsValue)
{
    const struct {
        QAbstractSlider::SliderAction action;
        int value;
    } steps[] = {
        {QAbstractSlider::SliderSingleStepAdd, 285},  {QAbstractSlider::SliderSingleStepAdd, 570},
        {QAbstractSlider::SliderPageStepSub, 0},      {QAbstractSlider::SliderPageStepAdd, 4530 - 285},
        {QAbstractSlider::SliderSingleStepSub, 3960}, {QAbstractSlider::SliderToMinimum, 0},
    };
    for (const auto &step : steps) {
        bar->triggerAction(step.action);
        EXPECT_EQ(scrolling.value(), step.value);
        EXPECT_EQ(panel->y(), twips(-step.value)) << step.value;
        EXPECT_EQ(panel->x(), 0);
    }
}

TEST_F(Scrolling, BeepsOnlyOnChangesThatEndAtTheBottom)
{
    const int before = beepCount();
    bar->setValue(4600);
    EXPECT_EQ(beepCount(), before);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd); // clamped at the end
    EXPECT_EQ(scrolling.value(), 4700);
    EXPECT_EQ(panel->y(), twips(-4700));
    EXPECT_EQ(beepCount(), before + 1);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); // already there: no change, no beep
    EXPECT_EQ(beepCount(), before + 1);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(beepCount(), before + 1);
}

TEST_F(Scrolling, DraggingMovesThePanelOnlyOnRelease)
{
    bar->setSliderDown(true);
    bar->setSliderPosition(2000);
    EXPECT_EQ(panel->y(), 0);
    bar->setSliderDown(false);
    EXPECT_EQ(panel->y(), twips(-2000));
}

TEST(ScrollingSetupEditor, FirstChangeSetsTheRangeBeforeTheEndTest)
{
    // The duct size editor: designed 0 to 4965, then 9800 - 4785; a line of boxes every 270.
    QWidget viewport;
    viewport.resize(twips(9345), twips(4785));
    auto *panel = new QWidget(&viewport);
    auto *bar = new QScrollBar(Qt::Vertical, &viewport);
    ScrollingPanel scrolling(bar, panel, 4965, 270);
    scrolling.setOnEveryChange(9800 - 4785);

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(scrolling.value(), 270);
    EXPECT_EQ(bar->maximum(), 5015);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(scrolling.value(), 4785);

    const int before = beepCount();
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(scrolling.value(), 5015);
    EXPECT_EQ(beepCount(), before + 1);
    EXPECT_EQ(panel->y(), twips(-5015));
}

// A box the keyboard reaches (Tab, Backtab, a refusal naming it) is moved the least that shows it
// whole, without the beep of the bar's end; a box clicked is where the user sees it already, and
// one given back when its window comes back into use leaves the panel as the user left it.
TEST(ScrollingFocus, ABoxTheKeyboardReachesComesIntoViewWhole)
{
    QWidget viewport;
    viewport.resize(twips(8475), twips(4530));
    auto *panel = new QWidget(&viewport);
    panel->setGeometry(0, 0, twips(8150), twips(9495)); // whole pixels
    auto *bar = new QScrollBar(Qt::Vertical, &viewport);
    auto *high = new QLineEdit(panel);
    high->setGeometry(twips(300), twips(300), twips(1500), twips(285));
    auto *low = new QLineEdit(panel);
    low->setGeometry(twips(300), twips(9495 - 285), twips(1500), twips(285)); // the last line
    ScrollingPanel scrolling(bar, panel, 9495 - 4530, 285);
    viewport.show();
    viewport.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewport));

    const int beeps = beepCount();
    const struct {
        QLineEdit *box;
        Qt::FocusReason reason;
        int value;
    } steps[] = {
        {high, Qt::TabFocusReason, 0},           // in view already
        {low, Qt::MouseFocusReason, 0},          // a click: left where it is
        {high, Qt::TabFocusReason, 0},
        {low, Qt::TabFocusReason, 9495 - 4530}, // its bottom at the viewport's
        {high, Qt::BacktabFocusReason, 300},     // its top at the viewport's
        {low, Qt::OtherFocusReason, 9495 - 4530},
        // The window, or a box after a menu or message box, coming back with the box it had:
        // the panel stays where the user left it.
        {high, Qt::ActiveWindowFocusReason, 9495 - 4530},
        {low, Qt::MouseFocusReason, 9495 - 4530},
        {high, Qt::PopupFocusReason, 9495 - 4530},
    };
    for (const auto &step : steps) {
        step.box->setFocus(step.reason);
        EXPECT_EQ(scrolling.value(), step.value) << step.reason;
        EXPECT_EQ(panel->y(), -twips(step.value));
    }
    EXPECT_EQ(beepCount(), beeps) << "the end reached by the focus does not beep";
}
