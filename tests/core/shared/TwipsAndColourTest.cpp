/*
 * Checks the pixel rounding of twips and the reading of classic colour values, in each case
 * against fixed expected values or the desktop palette.
 */
#include "shared/ClassicColour.h"
#include "shared/Twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace hk;

// Each case divides by 15 and rounds to the nearest whole pixel, away from zero for negatives:
// 1675 / 15 = 111.67 gives 112, 7 / 15 = 0.47 gives 0, 8 / 15 = 0.53 gives 1, and -100 / 15 =
// -6.67 gives -7.
TEST(Twips, FifteenTwipsAPixelRoundedToNearest)
{
    const struct {
        int twipValue;
        int pixels;
    } cases[] = {{0, 0}, {15, 1}, {9600, 640}, {7200, 480}, {7, 0}, {8, 1}, {1675, 112}, {-100, -7}, {-4700, -313}};
    for (const auto &c : cases)
        EXPECT_EQ(twips(c.twipValue), c.pixels) << c.twipValue;
    // Going back the other way is a plain multiplication: 640 × 15 = 9600.
    EXPECT_EQ(pixelsToTwips(640), 9600);
}

// The lowest byte is red, the next is green and the third is blue. For example, 0x00C0E0FF gives
// red FF = 255, green E0 = 224 and blue C0 = 192.
TEST(ClassicColour, ValuesAreRedGreenBlueFromTheLowByte)
{
    const struct {
        std::uint32_t value;
        QColor colour;
    } cases[] = {
        {colour::Yellow, QColor(255, 255, 0)},
        {colour::White, QColor(255, 255, 255)},
        {colour::Red, QColor(255, 0, 0)},
        {colour::Blue, QColor(0, 0, 255)},
        {colour::LightGrey, QColor(224, 224, 224)},
        {0x00C0E0FF, QColor(255, 224, 192)}, // the prompt line's light orange band
        {0x00C0FFFF, QColor(255, 255, 192)}, // light yellow panels
    };
    for (const auto &c : cases)
        EXPECT_EQ(classicColour(c.value), c.colour) << std::hex << c.value;
}

// These named values give no fixed colour. They are read from the running application's palette,
// so the test compares against whatever palette this desktop has.
TEST(ClassicColour, SystemValuesFollowTheDesktopPalette)
{
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(classicColour(colour::ButtonText), palette.color(QPalette::ButtonText));
    EXPECT_EQ(classicColour(colour::ButtonFace), palette.color(QPalette::Button));
    EXPECT_EQ(classicColour(colour::WindowBackground), palette.color(QPalette::Base));
}
