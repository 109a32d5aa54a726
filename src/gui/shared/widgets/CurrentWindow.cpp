/*
 * Keeps the program's current window in one value, read and changed only through CurrentWindow's
 * static methods; it is empty until set and again after forget.
 */
#include "shared/widgets/CurrentWindow.h"

namespace hk {

namespace {
std::optional<WindowName> g_current;
}

std::optional<WindowName> CurrentWindow::name()
{
    return g_current;
}

bool CurrentWindow::is(WindowName window)
{
    return g_current == window;
}

std::optional<WindowName> CurrentWindow::jobWorksheet()
{
    // No current window and a current window that is not a job worksheet both give none.
    return g_current && isJobWorksheet(*g_current) ? g_current : std::nullopt;
}

void CurrentWindow::set(WindowName window)
{
    g_current = window;
}

void CurrentWindow::forget()
{
    g_current.reset();
}

} // namespace hk
