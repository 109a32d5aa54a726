/*
 * Describes the parts that the worksheet shells share as plain data. menuEntriesOf filters a fixed
 * menu table for one worksheet. shellControls gives the control rows for the background and for
 * the button bar Picture1. Every bar button and yellow image sits on Picture1 at its slot's left
 * and width, 315 twips high.
 */
#include "shared/widgets/ShellLayout.h"

#include "shared/ClassicColour.h"

#include <array>

namespace hk {

namespace {

// The table's order is the menu's order. Main Menu and Help have no worksheet, so no WindowName
// ever matches them and they are never dropped.
constexpr std::array<MenuEntry, 8> AllEntries{{
    {"MainMenuBar", "Main Menu", std::nullopt},
    {"LoadBar", "Load Calc", WindowName::LoadWorksheet},
    {"DuctBar", "Duct Sizing", WindowName::DuctWorksheet},
    {"HeatingBar", "Heating Cost", WindowName::HeatingCostWorksheet},
    {"CoolingBar", "Cooling Cost", WindowName::CoolingCostWorksheet},
    {"PaybackBar", "Payback Analysis", WindowName::PaybackWorksheet},
    {"BidBar", "Prepare Bid", WindowName::BidWorksheet},
    {"HelpBar", "Help", std::nullopt},
}};

// The top is not given, so it takes ControlSpec's default.
ControlSpec barButton(const char *name, const QString &caption, const ButtonSlot &slot)
{
    return {.name = QLatin1String(name),
            .kind = ControlKind::CommandButton,
            .caption = caption,
            .parent = QStringLiteral("Picture1"),
            .left = slot.left,
            .width = slot.width,
            .height = BarButtonHeight};
}

// The image uses the same slot as the button it goes with, in yellow and bold.
ControlSpec yellowImage(const QString &name, const QString &caption, const ButtonSlot &slot)
{
    return {.name = name,
            .kind = ControlKind::ImageButton,
            .caption = caption,
            .parent = QStringLiteral("Picture1"),
            .left = slot.left,
            .width = slot.width,
            .height = BarButtonHeight,
            .backColour = colour::Yellow,
            .bold = true};
}

} // namespace

QList<MenuEntry> menuEntriesOf(WindowName worksheet)
{
    QList<MenuEntry> entries;
    // Each entry is taken by value, so a rename changes only the copy and never the constexpr
    // table.
    for (MenuEntry entry : AllEntries) {
        if (entry.worksheet == worksheet)
            continue;
        // For example, on the cooling cost worksheet the result is MainMenuBar, LoadBar, DuctBar,
        // HeatBar, PaybackBar, BidBar and HelpBar: 7 entries.
        if (worksheet == WindowName::CoolingCostWorksheet && QLatin1String(entry.name) == QLatin1String("HeatingBar"))
            entry.name = "HeatBar";
        entries << entry;
    }
    return entries;
}

ControlTable shellControls(const ButtonBar &bar, int backgroundHeight)
{
    // Each yellow image row comes just before the button row that shares its slot.
    return {
        {.name = QStringLiteral("PixBackground"),
         .kind = ControlKind::Background,
         .left = 60,
         .width = BackgroundWidth,
         .height = backgroundHeight},
        {.name = QStringLiteral("Picture1"),
         .kind = ControlKind::PicturePanel,
         .left = bar.left,
         .top = bar.top,
         .width = bar.width,
         .height = ButtonBarHeight},
        barButton("cmdCustomerInfo", bar.customerCaption, bar.customer),
        yellowImage(bar.images.saveJob, QStringLiteral("Save Job"), bar.saveJob),
        barButton("cmdSaveJob", QStringLiteral("Save Job"), bar.saveJob),
        yellowImage(bar.images.calculate, QStringLiteral("Calculate"), bar.calculate),
        barButton("cmdCalculate", QStringLiteral("Calculate"), bar.calculate),
        barButton("cmdPrint", QStringLiteral("Print"), bar.print),
    };
}

} // namespace hk
