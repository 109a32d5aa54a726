#pragma once
// The window a text names, for tables of cases that name windows by their codes. A text that
// names no window stops the test program.

#include "shared/WindowName.h"

#include <QtGlobal>

namespace hk {

inline WindowName windowNamed(const QString &text)
{
    for (WindowName window : allWindowNames())
        if (nameOf(window) == text)
            return window;
    qFatal("No window is named \"%s\"", qPrintable(text));
}

} // namespace hk
