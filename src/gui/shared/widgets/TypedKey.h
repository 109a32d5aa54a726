#pragma once
// Whether a key press types a character into a box. Delete, Tab, Backtab and Escape type nothing,
// even where the window system gives them a character (the X window system gives Delete the code
// 127 and Escape 27), so they neither pass through a key filter as a character nor count as
// typing; nor does a key held with Alt, which is an access key.

class QKeyEvent;

namespace hk {

bool typesCharacter(const QKeyEvent *event);

// Whether a key press belongs to the window rather than to the box with the focus: Tab and
// Backtab move the focus, Escape answers the window (FormWindow::answerEscape) and a key held with
// Alt is an access key. None of them is a key of the box: it changes nothing there.
bool isWindowKey(const QKeyEvent *event);

// A key held with Alt, and neither Ctrl nor Meta (AltGr arrives as Ctrl+Alt on some systems, and
// types its character): a menu's or a button's access key, never a character for a box.
bool isAccessKey(const QKeyEvent *event);

} // namespace hk
