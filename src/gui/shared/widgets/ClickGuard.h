#pragma once
// A click belongs to the window it was aimed at. The second click of a double-click on a button
// that closes its window (Exit Setup) would otherwise land on the window shown in its place, at
// the same spot (the main menu's Exit). A window just shown therefore takes no press made within
// the double-click interval of the last click before it was shown and where that click was: the
// press, its double-click and its release go nowhere. A click made later, or elsewhere, counts
// as any other. One filter on the application keeps every window so; the first window installs it.

namespace hk {

void keepClicksForTheirWindow();

} // namespace hk
