#include "shared/ClassicColour.h"

#include <QGuiApplication>
#include <QPalette>

namespace hk {

namespace {

QColor systemColour(std::uint32_t index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0x01: // desktop
    case 0x0C: // application workspace
    case 0x10: // button shadow
        return palette.color(QPalette::Dark);
    case 0x02: // active title bar
    case 0x0D: // selected item
        return palette.color(QPalette::Highlight);
    case 0x09: // active title text
    case 0x0E: // selected item text
        return palette.color(QPalette::HighlightedText);
    case 0x04: // menu bar
        return palette.color(QPalette::Window);
    case 0x05: // window background
        return palette.color(QPalette::Base);
    case 0x07: // menu text
    case 0x08: // window text
        return palette.color(QPalette::Text);
    case 0x11: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12: // button text
        return palette.color(QPalette::ButtonText);
    case 0x14: // 3-D highlight
        return palette.color(QPalette::Light);
    case 0x17: // tooltip text
        return palette.color(QPalette::ToolTipText);
    case 0x18: // tooltip background
        return palette.color(QPalette::ToolTipBase);
    case 0x0F: // button face
    default:
        return palette.color(QPalette::Button);
    }
}

} // namespace

QColor classicColour(std::uint32_t value)
{
    if (value & 0x80000000u)
        return systemColour(value & 0xFFu);
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

} // namespace hk
