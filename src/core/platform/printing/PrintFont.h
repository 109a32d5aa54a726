#pragma once
// The fonts of the printed page and their measures in twips. Reports name the fonts of the
// contractor's Windows printer ("Arial"); they are drawn and measured with the metric-compatible
// Liberation fonts (fonts-liberation), whose advance widths match, so text widths, centring and
// wrapping come out as the reports lay them out on any machine.
//
// Widths are the fonts' design advances, unhinted and without kerning, scaled to the point size
// (1 point = 20 twips); the line height is the font's ascent, descent and line gap together.

#include <QFont>
#include <QString>

namespace hk {

struct PrintFont {
    QString name = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const PrintFont &) const = default;
};

// The family that draws the named font: "Arial" is "Liberation Sans", "Times New Roman"
// "Liberation Serif", "Courier New" "Liberation Mono" (any letter case); other names as named.
QString printFamily(const QString &fontName);

// The printed width of the text in twips.
double printTextWidth(const PrintFont &font, const QString &text);
// One line of the font: the step down of a printed line, in twips.
double printLineHeight(const PrintFont &font);
// From the top of a line to its baseline, in twips.
double printAscent(const PrintFont &font);

// The font to draw with, on a painter whose unit is one twip.
QFont printQFont(const PrintFont &font);

} // namespace hk
