/*
 * Tests a ScrollingPanel that ties a vertical scroll bar to a child panel, so that the bar's value
 * in twips moves the panel up by that many twips. Each test drives the bar through its own actions
 * or value and then reads back the panel's position, the panel's value and the beep counter. The
 * cases cover fixed steps, the beep when a change ends at the bottom, dragging that is applied
 * only on release, and an editor whose range and steps are reset by its first change.
 */
#include "shared/Twips.h"
#include "shared/widgets/Beep.h"
#include "shared/widgets/ScrollingPanel.h"

#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

using namespace hk;

namespace {

// The Room Details' calculated values: 0 to 4700 twips, steps 100 and 400, fixed at design.
class Scrolling : public ::testing::Test {
protected:
    // Sizes are given in twips and converted to pixels, so the panel at 9500 twips is taller than
    // the bar's 4485-twip track.
    Scrolling()
    {
        panel->setGeometry(0, 0, twips(8150), twips(9500));
        bar->setGeometry(twips(8190), 0, twips(285), twips(4485));
    }

    QWidget viewport;
    QWidget *panel = new QWidget(&viewport);
    QScrollBar *bar = new QScrollBar(Qt::Vertical, &viewport);
    // Declared last so it is destroyed first, while the bar and panel it was given still exist;
    // the viewport owns both widgets and is destroyed last.
    ScrollingPanel scrolling{bar, panel, 4700};
};

} // namespace

TEST_F(Scrolling, StepsMoveThePanelUpByTheBarsValue)
{
    // Steps of 100 and 400 from 0: +100 gives 100, +400 gives 500, +400 gives 900, -100 gives 800,
    // and to-minimum gives 0.
    const struct {
        QAbstractSlider::SliderAction action;
        int value;
    } steps[] = {
        {QAbstractSlider::SliderSingleStepAdd, 100},  {QAbstractSlider::SliderPageStepAdd, 500},
        {QAbstractSlider::SliderPageStepAdd, 900},    {QAbstractSlider::SliderSingleStepSub, 800},
        {QAbstractSlider::SliderToMinimum, 0},
    };
    for (const auto &step : steps) {
        bar->triggerAction(step.action);
        EXPECT_EQ(scrolling.value(), step.value);
        // The panel's top is the negative of the value, so 500 twips of scroll puts it at
        // twips(-500).
        EXPECT_EQ(panel->y(), twips(-step.value)) << step.value;
        EXPECT_EQ(panel->x(), 0);
    }
}

// A value of 4600 is short of the 4700 end, so no beep; a page step from there is clamped to 4700
// and beeps once; a step at the end changes nothing and does not beep; a step back up does not
// beep either.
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

// While the slider is held, its position moves but the panel stays at 0 until the slider is
// released.
TEST_F(Scrolling, DraggingMovesThePanelOnlyOnRelease)
{
    bar->setSliderDown(true);
    bar->setSliderPosition(2000);
    EXPECT_EQ(panel->y(), 0);
    bar->setSliderDown(false);
    EXPECT_EQ(panel->y(), twips(-2000));
}

// The first change uses the designed steps of 1, then moves the maximum to 5015 and switches to
// steps of 100 and 400: 0 goes to 1, then to 101, then to 501.
TEST(ScrollingSetupEditor, FirstChangeSetsRangeAndStepsBeforeTheEndTest)
{
    // The duct size editor: designed 0 to 4965 with steps of 1, then 9800 - 4785.
    QWidget viewport;
    auto *panel = new QWidget(&viewport);
    auto *bar = new QScrollBar(Qt::Vertical, &viewport);
    ScrollingPanel scrolling(bar, panel, 4965, 1, 1);
    // 9800 - 4785 = 5015, which becomes the new maximum.
    scrolling.setOnEveryChange(9800 - 4785);

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(scrolling.value(), 1);
    EXPECT_EQ(bar->maximum(), 5015);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(scrolling.value(), 101);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(scrolling.value(), 501);

    const int before = beepCount();
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(scrolling.value(), 5015);
    EXPECT_EQ(beepCount(), before + 1);
    EXPECT_EQ(panel->y(), twips(-5015));
}
