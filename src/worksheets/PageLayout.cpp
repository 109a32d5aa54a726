/*
 * Builds the control specs for a printable page that scrolls: a grey view holds a light yellow
 * page panel and a vertical scroll bar. pageControl turns a PageItem into a spec placed on that
 * page panel, taking the font, colour and alignment from the item's style. letterheadControls
 * stacks six such items for the company details and the title, and stripHeading gives a fixed blue
 * heading. showTexts puts texts into existing controls by name and sets each one in the way that
 * fits its type.
 */
#include "worksheets/PageLayout.h"

#include "shared/ClassicColour.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace hk::worksheets {

namespace {

// Every spec that pageControl makes names this panel as its parent.
const QString Page = QStringLiteral("PixScrollBox");
// The page (9000) and the bar (285) together take 9285 of the view's 9345; the bar starts where
// the page ends.
constexpr int ViewLeft = 60, ViewWidth = 9345, PageWidth = 9000, BarWidth = 285;
constexpr int LetterheadWidth = 6765;

} // namespace

ControlTable scrollingPageControls(const ScrollingPage &page)
{
    const QString view = QStringLiteral("PixBackground2");
    // The page and the bar are both children of the view. The caller sets the view's place and the
    // three heights.
    return {
        {.name = view, .kind = ControlKind::PicturePanel, .left = ViewLeft, .top = page.viewTop,
         .width = ViewWidth, .height = page.viewHeight, .backColour = colour::Grey},
        {.name = Page, .kind = ControlKind::PicturePanel, .parent = view, .width = PageWidth,
         .height = page.pageHeight, .backColour = colour::LightYellow},
        {.name = QStringLiteral("VScroll1"), .kind = ControlKind::ScrollBar, .parent = view, .left = PageWidth,
         .width = BarWidth, .height = page.barHeight},
    };
}

ControlSpec pageControl(const PageItem &item)
{
    // The spec is a label unless the style is Box or TextArea, which change its kind below.
    ControlSpec spec{.name = QLatin1String(item.name), .caption = QLatin1String(item.caption), .parent = Page,
                     .left = item.left, .top = item.top, .width = item.width, .height = item.height};
    switch (item.style) {
    case PageStyle::Plain:
        spec.labelLook = OneLine;
        break;
    case PageStyle::Centred:
        spec.labelLook = OneLine | Centred;
        break;
    case PageStyle::CompanyName:
        spec.foreColour = colour::Blue;
        spec.fontSize = 12;
        spec.bold = true;
        spec.labelLook = OneLine | Centred;
        break;
    case PageStyle::Title:
        spec.foreColour = colour::Blue;
        spec.fontSize = 9.75;
        spec.bold = true;
        spec.labelLook = OneLine | Centred;
        break;
    case PageStyle::Heading:
        spec.foreColour = colour::Red;
        spec.fontSize = 8.25;
        spec.bold = true;
        spec.labelLook = OneLine;
        break;
    case PageStyle::BoxHeading:
        spec.foreColour = colour::Red;
        spec.fontSize = 8.25;
        spec.bold = true;
        spec.labelLook = OneLine | Centred;
        break;
    case PageStyle::BoldCaption:
        spec.fontSize = 8.25;
        spec.bold = true;
        spec.labelLook = OneLine;
        break;
    case PageStyle::Result:
        spec.foreColour = colour::Red;
        spec.fontSize = 8.25;
        spec.bold = true;
        spec.labelLook = OneLine | RightAligned;
        break;
    case PageStyle::Note:
        spec.fontSize = 8.25;
        spec.bold = true;
        spec.labelLook = Centred;
        break;
    // Box and TextArea keep the default font and get a white background instead of a label look.
    case PageStyle::Box:
        spec.kind = ControlKind::TextBox;
        spec.backColour = colour::White;
        break;
    case PageStyle::TextArea:
        spec.kind = ControlKind::TextArea;
        spec.backColour = colour::White;
        break;
    }
    return spec;
}

ControlSpec stripHeading(const QString &name, const QString &caption)
{
    // The heading has a fixed place, 90 from the left and top, and is 9075 wide.
    return {.name = name, .caption = caption, .left = 90, .top = 90, .width = 9075, .height = 345,
            .foreColour = colour::Blue, .fontSize = 9.75, .bold = true, .labelLook = OneLine | Centred};
}

// Row i uses places.lefts[i] and places.tops[i] for i from 0 to 5. Only the last row, the title,
// takes its caption from places.titleCaption.
ControlTable letterheadControls(const LetterheadPlaces &places)
{
    const struct {
        const char *name, *caption;
        int height;
        PageStyle style;
    } rows[6] = {{"lblCoName", "Company Name", 285, PageStyle::CompanyName},
                 {"lblCoAddress", "Address", 225, PageStyle::Centred},
                 {"lblCoCity", "City State Zip", 225, PageStyle::Centred},
                 {"lblCoPhone", "Phone  Fax", 225, PageStyle::Centred},
                 {"lblCoLicense", "License #", 225, PageStyle::Centred},
                 {"lblCusName", places.titleCaption, 315, PageStyle::Title}};
    ControlTable table;
    for (int i = 0; i < 6; ++i)
        table.push_back(pageControl({rows[i].name, rows[i].caption, places.lefts[i], places.tops[i],
                                     LetterheadWidth, rows[i].height, rows[i].style}));
    return table;
}

// Each key names a control. A line edit or label gets its text with setText and a plain text area
// with setPlainText, and a control of any other type is left unchanged.
void showTexts(const QWidget *window, const ControlTexts &texts)
{
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        QWidget *found = control<QWidget>(window, it.key());
        if (auto *box = qobject_cast<QLineEdit *>(found))
            box->setText(it.value());
        else if (auto *label = qobject_cast<QLabel *>(found))
            label->setText(it.value());
        else if (auto *area = qobject_cast<QPlainTextEdit *>(found))
            area->setPlainText(it.value());
    }
}

} // namespace hk::worksheets
