#pragma once
// The computer's beep. Every beep is counted so that tests can hear it.

namespace hk {

void beep();
int beepCount();

} // namespace hk
