// Where the bid and payback pages put their shell and page controls, and how the page's items
// look: the places and styles a page worksheet is built from.

#include "shared/ClassicColour.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlProps.h"
#include "worksheets/BidWorksheet.h"
#include "worksheets/PaybackWorksheet.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include "support/widgets/OpenDocument.h"

namespace hk::worksheets {
namespace {

// Each of the four numbers goes through twips(), so the tables below can give places in the twips
// their windows are laid out in.
QRect inTwips(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// Every listed control is looked up by object name in its worksheet and must have exactly the
// listed geometry.
TEST(PageLayout, ShellAndPageStandWhereTheirWindowPutsThem)
{
    struct Place {
        const char *window, *control;
        QRect rect;
    };
    // The window name picks the worksheet. The customer name on the bid starts at 1080 - 967 = 113
    // twips from the left.
    const Place places[] = {
        {"LPaybak", "Picture1", inTwips(1710, 6060, 5925, 375)},
        {"LPaybak", "cmdPrint", inTwips(4410, 0, 1455, 315)},
        {"LPaybak", "PixBackground", inTwips(60, 0, 9345, 495)},
        {"LPaybak", "PixBackground2", inTwips(60, 540, 9345, 5445)},
        {"LPaybak", "PixScrollBox", inTwips(0, 0, 9000, 9800)},
        {"LPaybak", "VScroll1", inTwips(9000, 0, 285, 5385)},
        {"LPaybak", "lblPayBackTitle", inTwips(90, 90, 9075, 345)},
        {"LPaybak", "lblCoLicense", inTwips(1110, 1110, 6765, 225)},
        {"LPaybak", "txtHiEFFHeatingCost", inTwips(6870, 4680, 915, 255)},
        {"LBid", "Picture1", inTwips(1590, 6060, 5955, 375)},
        {"LBid", "cmdCustomerInfo", inTwips(0, 0, 1485, 315)},
        {"LBid", "PixBackground", inTwips(60, 0, 9345, 555)},
        {"LBid", "PixBackground2", inTwips(60, 600, 9345, 5385)},
        {"LBid", "PixScrollBox", inTwips(0, 0, 9000, 7680)},
        {"LBid", "VScroll1", inTwips(9000, 0, 285, 5325)},
        {"LBid", "lblCusName", inTwips(1080 - 967, 1620, 8700, 555)}, // across the page, two lines high
        {"LBid", "txtBidNotes", inTwips(330, 6330, 8355, 915)},
    };
    // Both worksheets are built on the same open job document and held as plain widgets, so the
    // lookup below treats them alike.
    const std::unique_ptr<QWidget> payback = std::make_unique<PaybackWorksheet>(test::jobDocument());
    const std::unique_ptr<QWidget> bid = std::make_unique<BidWorksheet>(test::jobDocument());
    for (const Place &p : places) {
        SCOPED_TRACE(std::string(p.window) + "." + p.control);
        // Any window name other than "LBid" picks the payback worksheet.
        const QWidget *window = QLatin1String(p.window) == QLatin1String("LBid") ? bid.get() : payback.get();
        const auto *found = window->findChild<const QWidget *>(QLatin1String(p.control));
        // A missing control ends this case here rather than reading the geometry through a null
        // pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->geometry(), p.rect);
    }
    // Both worksheets carry a cmdCustomerInfo button, each captioned "Customer".
    EXPECT_EQ(bid->findChild<QPushButton *>(QStringLiteral("cmdCustomerInfo"))->text(), "Customer");
    EXPECT_EQ(payback->findChild<QPushButton *>(QStringLiteral("cmdCustomerInfo"))->text(), "Customer");
}

// The title row over each page shows a long printed title and a long customer name whole: wrapped
// within the page and clear of the first item under it, never cut at either end.
TEST(PageLayout, ALongTitleRowIsShownWhole)
{
    const QString title = QStringLiteral("Heating and Air Conditioning Proposal and Agreement for "
                                         "Whitfield-Montgomery, Dale & Karen Anne");
    const std::unique_ptr<QWidget> payback = std::make_unique<PaybackWorksheet>(test::jobDocument());
    const std::unique_ptr<QWidget> bid = std::make_unique<BidWorksheet>(test::jobDocument());
    // Each worksheet is paired with the first item under its title row: lblIntroText on the bid
    // page, lblStandardTitle on the payback page.
    for (const auto &[window, below] : {std::pair{bid.get(), "lblIntroText"}, std::pair{payback.get(), "lblStandardTitle"}}) {
        SCOPED_TRACE(window->objectName().toStdString());
        auto *label = window->findChild<QLabel *>(QStringLiteral("lblCusName"));
        ASSERT_NE(label, nullptr);
        label->setText(title);
        const QRect room = label->contentsRect();
        // The rectangle the title needs when wrapped inside the label's contents. If it lies
        // within that room, no part of the title is cut.
        const QRect needed = label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, title);
        EXPECT_TRUE(label->wordWrap());
        EXPECT_TRUE(room.contains(needed)) << needed.width() << "x" << needed.height() << " in " << room.width()
                                           << "x" << room.height();
        // Needing more than one font line proves the title really wrapped, so the room check above
        // covers a two-line case.
        EXPECT_GT(needed.height(), label->fontMetrics().height()) << "the title takes two lines";
        const QWidget *next = window->findChild<QWidget *>(QLatin1String(below));
        ASSERT_NE(next, nullptr);
        // QRect::bottom() is top + height - 1, so the label may end on the row just above the next
        // item but never overlap it.
        EXPECT_LE(label->geometry().bottom(), next->geometry().top());
        // The label's right edge stays within its parent's width, so the wrapped title is not cut
        // at the right.
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width());
    }
}

TEST(PageLayout, EachKindOfItemHasItsLook)
{
    PaybackWorksheet payback(test::jobDocument());
    // One row per label: the expected colour, point size, boldness and horizontal alignment.
    struct Look {
        const char *label;
        std::uint32_t colour;
        double points;
        bool bold;
        Qt::Alignment across;
    };
    const Look looks[] = {
        {"lblCoName", colour::Blue, 12, true, Qt::AlignHCenter},
        {"lblCusName", colour::Blue, 9.75, true, Qt::AlignHCenter},
        {"lblStandardTitle", colour::Red, 8.25, true, Qt::AlignLeft},
        {"lblStdAnnualCost", colour::Red, 8.25, true, Qt::AlignRight},
        {"lblPayback1", colour::Black, 8.25, true, Qt::AlignLeft},
        {"lblNote", colour::Black, 8.25, true, Qt::AlignHCenter},
    };
    for (const Look &look : looks) {
        SCOPED_TRACE(look.label);
        const auto *label = payback.findChild<QLabel *>(QLatin1String(look.label));
        ASSERT_NE(label, nullptr);
        // Rows given as black skip the colour check; only their font and alignment are compared.
        if (look.colour != colour::Black) {
            EXPECT_EQ(foreColour(label), classicColour(look.colour));
        }
        // Fractional sizes such as 9.75 and 8.25 are exact in binary, so they can be compared as
        // exact doubles.
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), look.points);
        EXPECT_EQ(label->font().bold(), look.bold);
        // The mask drops the vertical alignment bits, so only the horizontal placement is
        // compared.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, look.across);
    }
    // The page's two backdrops are checked as well: the scroll box light yellow and the large
    // background grey.
    EXPECT_EQ(backColour(payback.findChild<QWidget *>(QStringLiteral("PixScrollBox"))),
              classicColour(colour::LightYellow));
    EXPECT_EQ(backColour(payback.findChild<QWidget *>(QStringLiteral("PixBackground2"))), classicColour(colour::Grey));
}

} // namespace
} // namespace hk::worksheets
