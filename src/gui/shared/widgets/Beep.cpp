/*
 * Sounds the system beep and counts each one for beepCount.
 */
#include "shared/widgets/Beep.h"

#include <QApplication>

namespace hk {

namespace {
int g_beeps = 0;
}

void beep()
{
    ++g_beeps;
    QApplication::beep();
}

int beepCount()
{
    return g_beeps;
}

} // namespace hk
