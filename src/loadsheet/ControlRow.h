#pragma once
// One control of the worksheet's layout, kept as data: name, kind, caption, parent, place in
// twips, classic colours, and the few looks the toolkit's table leaves to the window.

#include "shared/ClassicColor.h"
#include "shared/widgets/ControlTable.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace hk::loadsheet {

enum Style : unsigned {
    Plain = 0,
    Bold = 1,
    Centred = 2,
    Hidden = 4,
    MultiLine = 8,
    Small = 16,
    RightAligned = 32,
    DotLeader = 64, // the caption is followed by a row of dots up to the label's right edge
};

// A caption that runs on under the box beside it to the unit right of that box: the words, the
// dot leader up to the box, blanks across it, then the unit.
struct UnitTail {
    QString unit;   // empty: the caption ends with the dots
    int dotsTo = 0; // twips from the label's left where the dots stop (the box's left, less a gap)
    int unitAt = 0; // twips from the label's left where the unit begins
};

struct ControlRow {
    QString name;
    ControlKind kind;
    QString caption;
    QString parent; // empty: the window itself
    int left, top, width, height;
    std::uint32_t fore = DefaultColour;
    std::uint32_t back = DefaultColour;
    unsigned style = Plain;
    UnitTail tail = {};
};

using ControlTable = std::vector<ControlRow>;

namespace tint {
inline constexpr std::uint32_t LightOrange = 0x00C0E0FF; // the prompt line's band
inline constexpr std::uint32_t PanelBlue = 0x007F3F1F;   // behind white titles
inline constexpr std::uint32_t PageGrey = 0x00ECECEC;
} // namespace tint

// Builds the table onto the widget with the toolkit, then gives the labels their alignment,
// dot leaders and small type.
void buildLayout(QWidget *root, const ControlTable &table);

} // namespace hk::loadsheet
