#pragma once
// What the bid and payback worksheets have in common as data: the tall light yellow page they
// show in a grey viewport under a scroll bar, the heading in the strip above it, and the looks of
// the items on the page.

#include "shared/widgets/ControlTable.h"
#include "shared/widgets/ShellLayout.h"

#include <span>

class QWidget;

namespace hk::worksheets {

// The looks of the page's items. Labels are transparent; Plain ones use the window's font.
enum class PageStyle {
    Plain,       // one line, from the left
    Centred,     // one line, centred
    CompanyName, // centred, 12 pt bold, blue
    Title,       // centred, 9.75 pt bold, blue
    Heading,     // 8.25 pt bold, red
    BoxHeading,  // one line, centred, 8.25 pt bold, red: the caption above a box
    BoldCaption, // one line, 8.25 pt bold
    Result,      // one line, right-aligned, 8.25 pt bold, red
    Note,        // wrapped and centred, 8.25 pt bold
    Box,         // a text box of one line
    TextArea,    // a box of several lines
};

struct PageItem {
    const char *name;
    const char *caption;
    int left, top, width, height; // twips on the page
    PageStyle style;
};

// The viewport PixBackground2 at Left 60, 9345 twips wide, holding the page PixScrollBox (9000
// wide) at its top left and the scroll bar VScroll1 at the page's right edge.
struct ScrollingPage {
    int viewTop, viewHeight, pageHeight, barHeight;
    int line; // from one line of the page's boxes to the next: an arrow of the bar moves it
    // The range of the scroll bar: the page's height less the viewport's.
    constexpr int scrollRange() const { return pageHeight - viewHeight; }
};

// The letterhead and the title rows (lblCoName, lblCoAddress, lblCoCity, lblCoPhone,
// lblCoLicense, lblCusName) with their design captions; `lefts` and `tops` in that order.
struct LetterheadPlaces {
    int lefts[6];
    int tops[6];
    const char *titleCaption;
};

// Everything a page worksheet is made of, in build order: the shell's rows with the button bar,
// the top strip PixBackground with its heading, the viewport with the page and its scroll bar, the letterhead and title
// rows, then the page's own items.
struct PageDesign {
    ButtonBar bar;
    int stripHeight;
    const char *headingName, *heading;
    ScrollingPage page;
    LetterheadPlaces letterhead;
    std::span<const PageItem> items;
};
ControlTable pageWorksheetControls(const PageDesign &design);

} // namespace hk::worksheets
