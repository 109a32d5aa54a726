#pragma once
// The mouse pointer while the program works: the hourglass while long work runs, the pointer
// coming back on every way out of the scope, an exception included; the normal pointer whenever
// the user is asked or told something in the middle of such work. The core never sets the
// pointer: a window shows the hourglass around the core routine it calls, and what the routine
// tells on the way (a Tell) is shown with the normal pointer.

#include "shared/Notice.h"

namespace hk {

class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor &) = delete;
    HourglassCursor &operator=(const HourglassCursor &) = delete;
};

// The normal pointer for as long as it lives, whatever hourglasses are up; they come back after.
class NormalPointer {
public:
    NormalPointer();
    ~NormalPointer();
    NormalPointer(const NormalPointer &) = delete;
    NormalPointer &operator=(const NormalPointer &) = delete;

private:
    int m_lifted = 0;
};

// `tell`, each notice shown with the normal pointer: what a routine says while an hourglass is up.
Tell withNormalPointer(Tell tell);

// "Restores the normal mouse pointer": drops every hourglass still shown, whoever set it.
void restoreNormalPointer();

} // namespace hk
