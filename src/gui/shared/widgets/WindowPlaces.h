#pragma once
// Where the program's windows stand, for a window that opens beside another one or waits to see
// whether another came up. The window registry answers; tests give fixed places.

#include "shared/WindowName.h"

#include <QPoint>
#include <optional>

namespace hk {

class WindowPlaces {
public:
    virtual ~WindowPlaces() = default;
    // Left and Top, in twips, of the window while it is loaded.
    virtual std::optional<QPoint> placeTwips(WindowName window) const = 0;
    // Whether the window is on the screen.
    virtual bool isShown(WindowName window) const = 0;
};

} // namespace hk
