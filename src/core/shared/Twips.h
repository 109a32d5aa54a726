#pragma once
// Window and control geometry is given in twips; the screen takes 15 twips a pixel.

namespace hk {

inline constexpr int TwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel (halves away from zero).
constexpr int twips(int value)
{
    return value >= 0 ? (value + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-value + TwipsPerPixel / 2) / TwipsPerPixel);
}

// Pixels back to twips, for code that reads a window's Top, Left, Width or Height.
constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace hk
