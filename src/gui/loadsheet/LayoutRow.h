#pragma once
// The rows of the load worksheet's layouts: ControlSpecs written in the worksheet's short form,
// place and colours in order, then the looks. The worksheet's labels stand on one line unless
// they are MultiLine.

#include "shared/ClassicColour.h"
#include "shared/widgets/ControlTable.h"

#include <QString>
#include <cstdint>

namespace hk::loadsheet {

// Looks beyond LabelLook's: the row's type is bold, it starts hidden, it holds several lines.
inline constexpr unsigned Plain = 0;
inline constexpr unsigned Bold = 1u << 8;
inline constexpr unsigned Hidden = 1u << 9;
inline constexpr unsigned MultiLine = 1u << 10;

inline ControlSpec layoutRow(const QString &name, ControlKind kind, const QString &caption, const QString &parent,
                             int left, int top, int width, int height, std::uint32_t fore = DefaultColour,
                             std::uint32_t back = DefaultColour, unsigned style = Plain, const UnitTail &tail = {})
{
    const bool multiLine = style & MultiLine;
    return {.name = name,
            .kind = kind == ControlKind::TextBox && multiLine ? ControlKind::TextArea : kind,
            .caption = caption,
            .parent = parent,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .foreColour = fore,
            .backColour = back,
            .bold = (style & Bold) != 0,
            .visible = !(style & Hidden),
            .labelLook = (style & 0xFFu) | (multiLine ? 0u : unsigned(OneLine)),
            .tail = tail};
}

} // namespace hk::loadsheet
