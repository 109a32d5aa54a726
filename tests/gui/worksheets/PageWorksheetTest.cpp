// What the payback and bid worksheets share, tested once, on the payback one: the window brought
// up for a job under the company's letterhead, the page that scrolls and starts over when loaded
// again. Their boxes, results and what a job brings to them are tested with each worksheet.

#include "OpenedSheetFixture.h"
#include "shared/Twips.h"
#include "shared/widgets/Beep.h"
#include "support/widgets/TextFits.h"
#include "worksheets/PaybackWorksheet.h"

#include <QLabel>

#include <QScrollBar>

namespace hk::test {
namespace {

using worksheets::PaybackWorksheet;
using PageWorksheet = OpenedSheetTest<PaybackWorksheet>;

TEST_F(PageWorksheet, OpeningAJobHidesTheCustomerWindowEnablesTheWindowAndShowsTheLetterhead)
{
    for (const bool newJob : {true, false}) {
        SCOPED_TRACE(newJob);
        sheet->setEnabled(false);
        log.clear();
        open(newJob);
        EXPECT_EQ(log, QStringList{"customer hidden"});
        EXPECT_TRUE(sheet->isEnabled());
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(text("lblCoName"), "Fenwick Heating");
        EXPECT_EQ(text("lblCoAddress"), "12 Forge Street");
        EXPECT_EQ(text("lblCoCity"), "Dayton, OH    45402");
        EXPECT_EQ(text("lblCoPhone"), "Phone:  555-0101");
        EXPECT_EQ(text("lblCoLicense"), "HV-2291");
        EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    }
}

// A company with a fax and a long but real e-mail address (the 40 characters Basic Setup takes):
// its contact line is read whole, on the page.
TEST_F(PageWorksheet, ARealContactLineIsReadWhole)
{
    appState().Company.CoPhone = QStringLiteral("614-555-0142");
    appState().Company.CoFax = QStringLiteral("614-555-0143");
    for (const char *email : {"service@buckeyecomfortheating.com", "estimating@buckeyecomfortheatingcool.com"}) {
        SCOPED_TRACE(email);
        appState().Company.CoEmail = QLatin1String(email);
        open(true);
        const auto *line = qobject_cast<QLabel *>(widget("lblCoPhone"));
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->text().endsWith(QLatin1String(email)));
        EXPECT_TRUE(fitsWhole(line, line->text())) << textWidth(line, line->text()) << " px in " << textRoom(line);
        EXPECT_TRUE(widget("PixScrollBox")->rect().contains(line->geometry())) << "on the page";
    }
}

TEST_F(PageWorksheet, TheContactLineNamesTheContactsThatAreFilledIn)
{
    struct Case {
        const char *phone, *fax, *email, *line;
    };
    const Case cases[] = {
        {"555-0101", "555-0102", "a@b.example", "Phone:  555-0101      Fax:  555-0102      E-mail:  a@b.example"},
        {"555-0101", "555-0102", "", "Phone:  555-0101      Fax:  555-0102"},
        {"555-0101", "", "a@b.example", "Phone:  555-0101      E-mail:  a@b.example"},
        {"555-0101", "", "", "Phone:  555-0101"},
        {"", "555-0102", "a@b.example", "Fax:  555-0102      E-mail:  a@b.example"},
        {"", "555-0102", "", "Fax:  555-0102"},
        {"", "", "a@b.example", "E-mail:  a@b.example"},
        {"", "", "", ""},
        {" ", "", "", "Phone:   "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        appState().Company.CoPhone = QLatin1String(c.phone);
        appState().Company.CoFax = QLatin1String(c.fax);
        appState().Company.CoEmail = QLatin1String(c.email);
        openStored({});
        EXPECT_EQ(text("lblCoPhone"), QLatin1String(c.line));
    }
    // A part left empty takes its separator with it.
    appState().Company.CoState.clear();
    openStored({});
    EXPECT_EQ(text("lblCoCity"), "Dayton    45402");
}

// The page's scroll range is the worksheet's own; its end beeps, and a page loaded again after it
// was left starts over at its top.
TEST_F(PageWorksheet, ThePageBeepsAtItsEndAndStartsOverWhenLoadedAgain)
{
    auto *bar = qobject_cast<QScrollBar *>(widget("VScroll1"));
    const int beeps = beepCount();
    bar->setValue(bar->maximum());
    EXPECT_EQ(beepCount(), beeps + 1);
    EXPECT_EQ(widget("PixScrollBox")->y(), -twips(bar->maximum()));

    replace("txtStandardName", QStringLiteral("Acme"));
    sheet->unload();
    sheet->load();
    EXPECT_EQ(text("txtStandardName"), "");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(widget("PixScrollBox")->y(), 0);
    EXPECT_FALSE(saveJobWaiting());
}

} // namespace
} // namespace hk::test
