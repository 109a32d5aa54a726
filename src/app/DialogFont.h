#pragma once
// The font these windows are laid out for: the classic dialog font, 8.25 points.

#include <QFont>

namespace hk::app {

inline QFont dialogFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

} // namespace hk::app
