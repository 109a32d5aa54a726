// The shell every job worksheet shares, as data: the menu bars and the button bar's rows.

#include "shared/widgets/ShellLayout.h"
#include "support/WindowNamed.h"

#include <gtest/gtest.h>

namespace hk::worksheets {
namespace {

// Joins the entry names with single spaces so a whole menu bar, in order, compares as one string.
QString names(const QList<MenuEntry> &entries)
{
    QStringList all;
    for (const MenuEntry &entry : entries)
        all << QLatin1String(entry.name);
    return all.join(QLatin1Char(' '));
}

// Every worksheet's bar holds MainMenuBar, the other five worksheets' entries in one fixed order,
// then HelpBar, seven in all; only the cooling cost worksheet has HeatBar where the others have
// HeatingBar.
TEST(ShellLayout, EachMenuBarLeavesOutItsOwnWorksheetAndTheCoolingCostOneNamesHeatingHeatBar)
{
    const struct {
        const char *worksheet, *entries;
    } cases[] = {
        {"LoadCalc", "MainMenuBar DuctBar HeatingBar CoolingBar PaybackBar BidBar HelpBar"},
        {"LDuct", "MainMenuBar LoadBar HeatingBar CoolingBar PaybackBar BidBar HelpBar"},
        {"LHeat", "MainMenuBar LoadBar DuctBar CoolingBar PaybackBar BidBar HelpBar"},
        {"LCool", "MainMenuBar LoadBar DuctBar HeatBar PaybackBar BidBar HelpBar"},
        {"LPaybak", "MainMenuBar LoadBar DuctBar HeatingBar CoolingBar BidBar HelpBar"},
        {"LBid", "MainMenuBar LoadBar DuctBar HeatingBar CoolingBar PaybackBar HelpBar"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names(menuEntriesOf(windowNamed(QLatin1String(c.worksheet)))).toStdString(), c.entries)
            << c.worksheet;
    // Index 3 on the cooling cost bar is that HeatBar entry, after MainMenuBar, LoadBar and
    // DuctBar, and it still leads to the heating cost worksheet.
    const QList<MenuEntry> cooling = menuEntriesOf(WindowName::CoolingCostWorksheet);
    EXPECT_STREQ(cooling[3].caption, "Heating Cost");
    EXPECT_EQ(cooling[3].worksheet, WindowName::HeatingCostWorksheet);
    QStringList worksheets;
    for (const WindowName worksheet : jobWorksheets())
        worksheets << nameOf(worksheet);
    EXPECT_EQ(worksheets, QStringList({"LoadCalc", "LDuct", "LHeat", "LCool", "LPaybak", "LBid"}));
    // isJobWorksheet must be true for exactly the six names jobWorksheets gives, and false for
    // every other window.
    for (const WindowName window : allWindowNames())
        EXPECT_EQ(isJobWorksheet(window), worksheets.contains(nameOf(window))) << nameOf(window).toStdString();
}

TEST(ShellLayout, TheButtonBarHoldsTheFourShellButtonsAndTheYellowImagesUnderTheirGreyButtons)
{
    // The second argument, 495, comes back as the PixBackground row's height, while the button bar
    // Picture1 sits at the given top with a height of 375 of its own.
    const ControlTable table = shellControls({.left = 1200,
                                              .top = 5850,
                                              .width = 6675,
                                              .customer = {0, 1635},
                                              .saveJob = {1650, 1665},
                                              .calculate = {3330, 1635},
                                              .print = {4980, 1635},
                                              .customerCaption = QStringLiteral("Customer/Job Info"),
                                              .images = {.saveJob = QStringLiteral("imgSave"),
                                                         .calculate = QStringLiteral("imgCalc")}},
                                             495);
    // Looks a control up by name; an unknown name records a failure and returns an empty
    // ControlSpec so the remaining checks still run.
    auto row = [&table](const char *name) {
        for (const ControlSpec &control : table)
            if (control.name == QLatin1String(name))
                return control;
        ADD_FAILURE() << name;
        return ControlSpec{};
    };
    EXPECT_EQ(row("PixBackground").height, 495);
    EXPECT_EQ(row("Picture1").top, 5850);
    EXPECT_EQ(row("Picture1").height, 375);
    EXPECT_EQ(row("cmdCustomerInfo").caption, "Customer/Job Info");
    // Each yellow image lies in the bar at its grey button's place.
    for (const auto &[image, button] : {std::pair{"imgSave", "cmdSaveJob"}, std::pair{"imgCalc", "cmdCalculate"}}) {
        const ControlSpec yellow = row(image), grey = row(button);
        EXPECT_EQ(yellow.parent, "Picture1");
        // Left and width are packed into a QPoint only to compare both in one expectation.
        EXPECT_EQ(QPoint(yellow.left, yellow.width), QPoint(grey.left, grey.width)) << button;
        EXPECT_EQ(yellow.height, 315);
    }
    // The first number of each button pair comes out as its left, as the print button's 4980
    // shows.
    EXPECT_EQ(row("cmdPrint").left, 4980);
}

} // namespace
} // namespace hk::worksheets
