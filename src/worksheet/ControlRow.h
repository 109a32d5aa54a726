#pragma once
// One control of a window's layout, kept as data: name, kind, caption, parent and place in twips.

#include <QRgb>
#include <QString>
#include <vector>

namespace hk::worksheet {

enum class Kind { Label, TextBox, Button, Image, Panel, List, Grid, Tabs, Page, ScrollBar };

inline constexpr QRgb DefaultColour = 0xFF000000u >> 1; // no colour given: the style's own

enum Style : unsigned {
    Plain = 0,
    Bold = 1,
    Centred = 2,
    Hidden = 4,
    MultiLine = 8,
    Small = 16,
    RightAligned = 32,
    DotLeader = 64, // the caption is followed by a row of dots up to the control's right edge
};

struct ControlRow {
    QString name;
    Kind kind;
    QString caption;
    QString parent; // empty: the window itself
    int left, top, width, height;
    QRgb fore = DefaultColour;
    QRgb back = DefaultColour;
    unsigned style = Plain;
};

namespace colour {
inline constexpr QRgb Yellow = 0xFFFF00;      // &H0000FFFF
inline constexpr QRgb White = 0xFFFFFF;       // &H00FFFFFF
inline constexpr QRgb Red = 0xFF0000;         // &H000000FF
inline constexpr QRgb Blue = 0x0000FF;
inline constexpr QRgb LightYellow = 0xFFFFC0; // &H00C0FFFF
inline constexpr QRgb LightOrange = 0xFFE0C0; // &H00C0E0FF
inline constexpr QRgb Grey = 0x808080;
} // namespace colour

using ControlTable = std::vector<ControlRow>;

} // namespace hk::worksheet
