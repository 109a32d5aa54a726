#pragma once
// Which window of the program is current: the one the user works in, as the windows record it.
// The main menu makes itself current at every activation, a job worksheet at its activation, a
// switch between worksheets makes the target current before opening it, a setup window makes
// itself current when it opens. The windows read it to decide where a job opens and what leaving
// a window does: the worksheet the customer window opens the job in and places itself at, the
// worksheet the in-job print dialog serves, the worksheet a save is made from (its done flags),
// whether a window left returns to the main menu.
//
// None is current until the main menu first comes up. One for the application, as the window
// activated last is (FormWindow.cpp).

#include "shared/WindowName.h"

#include <optional>

namespace hk {

class CurrentWindow {
public:
    // The current window; none before the main menu first comes up.
    static std::optional<WindowName> name();
    // Whether `window` is the current one.
    static bool is(WindowName window);
    // The current window while it is a job worksheet; none otherwise.
    static std::optional<WindowName> jobWorksheet();

    static void set(WindowName window);
    // No window current, as when the program starts.
    static void forget();
};

} // namespace hk
