#pragma once
// The face every window is laid out in: captions, dot leaders and box widths are measured for it
// at 8.25 points (11 pixels on a 96 dpi screen). It is installed with the program, so the layouts
// stand as measured on every desktop.

#include <QFont>

namespace hk {

inline constexpr const char *DialogFontFamily = "Liberation Sans";
inline constexpr double DialogFontPoints = 8.25;

inline QFont dialogFont()
{
    QFont font(QString::fromLatin1(DialogFontFamily));
    font.setPointSizeF(DialogFontPoints);
    return font;
}

} // namespace hk
