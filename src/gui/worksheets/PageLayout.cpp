/*
 * Turns a PageDesign into the ControlTable that builds a bid or payback worksheet: the shell's
 * rows, a heading in the top strip, a grey viewport holding the light yellow page and its scroll
 * bar, the six letterhead and title rows, then the design's own items. Each page item's colours,
 * font and label look come from the Looks table, indexed by its PageStyle. Every control's parent
 * is pushed before the controls that name it.
 */
#include "worksheets/PageLayout.h"

#include "shared/ClassicColour.h"

namespace hk::worksheets {

namespace {

const QString Page = QStringLiteral("PixScrollBox");
constexpr int ViewLeft = 60, PageWidth = 9000, BarWidth = 285;
constexpr int LetterheadWidth = 6765;
// The contact line, centred where the letterhead is, is wider than the other rows: phone, fax
// and a real e-mail address (up to the 40 characters Basic Setup takes) are read whole.
constexpr int ContactLineWidth = 8100;
// The title row names the customer after the printed title, both as long as their boxes take: it
// spans the page and wraps onto a second line, so that neither end is ever cut off.
constexpr int TitleRowWidth = 8700, TitleRowHeight = 555;

struct Look {
    PageStyle style;
    ControlKind kind;
    std::uint32_t foreColour, backColour;
    double fontSize;
    bool bold;
    unsigned labelLook;
};
// One look per PageStyle, found by the style's value. Adding or reordering a style means adding or
// moving its row here to the same position, or the static_assert below fails.
constexpr Look Looks[] = {
    {PageStyle::Plain, ControlKind::Label, DefaultColour, DefaultColour, 0, false, OneLine},
    {PageStyle::Centred, ControlKind::Label, DefaultColour, DefaultColour, 0, false, OneLine | Centred},
    {PageStyle::CompanyName, ControlKind::Label, colour::Blue, DefaultColour, 12, true, OneLine | Centred},
    {PageStyle::Title, ControlKind::Label, colour::Blue, DefaultColour, 9.75, true, OneLine | Centred},
    {PageStyle::Heading, ControlKind::Label, colour::Red, DefaultColour, 8.25, true, OneLine},
    {PageStyle::BoxHeading, ControlKind::Label, colour::Red, DefaultColour, 8.25, true, OneLine | Centred},
    {PageStyle::BoldCaption, ControlKind::Label, DefaultColour, DefaultColour, 8.25, true, OneLine},
    {PageStyle::Result, ControlKind::Label, colour::Red, DefaultColour, 8.25, true, OneLine | RightAligned},
    {PageStyle::Note, ControlKind::Label, DefaultColour, DefaultColour, 8.25, true, Centred},
    {PageStyle::Box, ControlKind::TextBox, DefaultColour, colour::White, 0, false, Wrapped},
    {PageStyle::TextArea, ControlKind::TextArea, DefaultColour, colour::White, 0, false, Wrapped},
};

// True only when each row's style equals its index and there is exactly one row per style, up to
// TextArea.
constexpr bool inStyleOrder()
{
    for (std::size_t i = 0; i < std::size(Looks); ++i)
        if (static_cast<std::size_t>(Looks[i].style) != i)
            return false;
    return std::size(Looks) == static_cast<std::size_t>(PageStyle::TextArea) + 1;
}
static_assert(inStyleOrder(), "one look a style, in the order of the styles");

// An item on the page PixScrollBox.
ControlSpec pageControl(const PageItem &item)
{
    const Look &look = Looks[static_cast<std::size_t>(item.style)];
    // Fields not named here keep ControlSpec's defaults. Every item is parented to the page, so
    // its left and top are measured on the page and scroll with it.
    return {.name = QLatin1String(item.name), .kind = look.kind, .caption = QLatin1String(item.caption),
            .parent = Page, .left = item.left, .top = item.top, .width = item.width, .height = item.height,
            .foreColour = look.foreColour, .backColour = look.backColour, .fontSize = look.fontSize,
            .bold = look.bold, .labelLook = look.labelLook};
}

} // namespace

ControlTable pageWorksheetControls(const PageDesign &design)
{
    // The shell's rows come first, so the strip, viewport and page are appended after the button
    // bar.
    ControlTable table = shellControls(design.bar, design.stripHeight);
    // The heading in the strip above the page.
    table.push_back({.name = QLatin1String(design.headingName), .caption = QLatin1String(design.heading),
                     .left = 90, .top = 90, .width = 9075, .height = 345, .foreColour = colour::Blue,
                     .fontSize = 9.75, .bold = true, .labelLook = OneLine | Centred});
    const QString view = QStringLiteral("PixBackground2");
    const ScrollingPage &page = design.page;
    table.push_back({.name = view, .kind = ControlKind::PicturePanel, .left = ViewLeft, .top = page.viewTop,
                     .width = BackgroundWidth, .height = page.viewHeight, .backColour = colour::Grey});
    // The page has no left or top here, so it takes ControlSpec's defaults. onLoad in
    // PageWorksheet moves it back to (0, 0) each time.
    table.push_back({.name = Page, .kind = ControlKind::PicturePanel, .parent = view, .width = PageWidth,
                     .height = page.pageHeight, .backColour = colour::LightYellow});
    // The bar sits inside the viewport, just right of the page's edge, at x = PageWidth.
    table.push_back({.name = QStringLiteral("VScroll1"), .kind = ControlKind::ScrollBar, .parent = view,
                     .left = PageWidth, .width = BarWidth, .height = page.barHeight});

    const LetterheadPlaces &letterhead = design.letterhead;
    const struct {
        const char *name, *caption;
        int height;
        PageStyle style;
    } rows[6] = {{"lblCoName", "Company Name", 285, PageStyle::CompanyName},
                 {"lblCoAddress", "Address", 225, PageStyle::Centred},
                 {"lblCoCity", "City State Zip", 225, PageStyle::Centred},
                 {"lblCoPhone", "Phone  Fax", 225, PageStyle::Centred},
                 {"lblCoLicense", "License #", 225, PageStyle::Centred},
                 {"lblCusName", letterhead.titleCaption, 315, PageStyle::Title}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const bool contactLine = i == 3, titleRow = i == 5;
        const int width = contactLine ? ContactLineWidth : titleRow ? TitleRowWidth : LetterheadWidth;
        // A row wider than the letterhead is shifted left by half the extra width, so it stays
        // centred on the same midpoint as a letterhead-wide row. For example, the contact line has
        // (8100 - 6765) / 2 = 667, so its left is lefts[3] - 667; the title row has (8700 - 6765)
        // / 2 = 967 by integer division.
        const int left = letterhead.lefts[i] - (width - LetterheadWidth) / 2;
        ControlSpec row = pageControl({rows[i].name, rows[i].caption, left, letterhead.tops[i], width,
                                       titleRow ? TitleRowHeight : rows[i].height, rows[i].style});
        // Dropping OneLine lets the customer title wrap onto a second line within TitleRowHeight.
        if (titleRow)
            row.labelLook = Centred; // wrapped, from the top
        table.push_back(row);
    }
    for (const PageItem &item : design.items)
        table.push_back(pageControl(item));
    return table;
}

} // namespace hk::worksheets
