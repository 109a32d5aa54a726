/*
 * Keeps the one AppState on the heap behind a function-local static, so resetAppState can swap in
 * a fresh default one.
 */
#include "shared/AppState.h"

#include <memory>

namespace hk {

namespace {
std::unique_ptr<AppState> &instance()
{
    static std::unique_ptr<AppState> state = std::make_unique<AppState>();
    return state;
}
} // namespace

AppState &appState()
{
    return *instance();
}

void resetAppState()
{
    // References taken from appState() before a reset refer to the destroyed object.
    instance() = std::make_unique<AppState>();
}

} // namespace hk
