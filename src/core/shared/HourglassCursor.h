#pragma once
// Shows the hourglass while long work runs; the pointer comes back on every way out of the scope,
// an exception included.

namespace hk {

class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor &) = delete;
    HourglassCursor &operator=(const HourglassCursor &) = delete;
};

// "Restores the normal mouse pointer": drops every hourglass still shown, whoever set it.
void restoreNormalPointer();

} // namespace hk
