#pragma once
// An Alt+letter is an access key: it opens a menu or presses a button, and when nothing of the
// window answers to it, it does nothing. A text box never types its letter, as a box of any
// desktop program does not. One filter on the application keeps every box of every window so,
// message boxes included; the first window installs it.

namespace hk {

void keepAccessKeysOutOfBoxes();

} // namespace hk
