#pragma once
// Whether a key press types a character into a box. Delete, Tab and Backtab type nothing, even
// where the window system gives them a character (the X window system gives Delete the code 127),
// so they neither pass through a key filter as a character nor count as typing.

class QKeyEvent;

namespace hk {

bool typesCharacter(const QKeyEvent *event);

} // namespace hk
