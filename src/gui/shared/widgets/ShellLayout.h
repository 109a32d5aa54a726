#pragma once
// What the job worksheets' shells have in common as data: their menu bars and the rows of the
// background picture and the button bar Picture1 (Customer, Save Job, Calculate, Print).

#include "shared/widgets/ControlTable.h"
#include "shared/widgets/WorksheetShell.h"

#include <QList>
#include <optional>

namespace hk {

struct MenuEntry {
    const char *name;
    const char *caption;
    std::optional<WindowName> worksheet; // the job worksheet a switch opens; none for Main Menu and Help
};

// The menu bar of a worksheet: "Main Menu", every other job worksheet, "Help". On the cooling
// cost worksheet the heating entry is named HeatBar.
QList<MenuEntry> menuEntriesOf(WindowName worksheet);

struct ButtonSlot {
    int left = 0; // twips from the bar's left edge
    int width = 0;
};

// The button bar, 375 twips high, its buttons 315 high at its top.
struct ButtonBar {
    int left = 0, top = 0, width = 0; // in the window, twips
    ButtonSlot customer, saveJob, calculate, print;
    QString customerCaption;          // "Customer" or "Customer/Job Info"
    ShellImages images;
};

inline constexpr int ButtonBarHeight = 375;
inline constexpr int BarButtonHeight = 315;
// The background covers the window, or is a strip across its top on the scrolling worksheets.
inline constexpr int BackgroundWidth = 9345;
inline constexpr int WholeBackgroundHeight = 6405;

// PixBackground at Left 60, Top 0, and the button bar with its buttons and yellow images.
ControlTable shellControls(const ButtonBar &bar, int backgroundHeight = WholeBackgroundHeight);

} // namespace hk