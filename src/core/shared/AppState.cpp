/*
 * Keeps the one AppState behind a function-local static pointer, so resetAppState can swap in a
 * fresh state, and works out the data folder from the settings.
 */
#include "shared/AppState.h"

#include "platform/files/FilePaths.h"

#include <memory>

namespace hk {

namespace {
std::unique_ptr<AppState> &instance()
{
    static std::unique_ptr<AppState> state = std::make_unique<AppState>();
    return state;
}
} // namespace

QString AppState::dataFolder() const
{
    // A NetworkPath is used only when it is non-empty and the start reached it.
    return Company.NetworkPath.isEmpty() || DataFolderUnreachable ? ProgramFolder : Company.NetworkPath;
}

QString AppState::dataFile(const QString &name) const
{
    return joinPath(dataFolder(), name);
}

AppState &appState()
{
    return *instance();
}

void resetAppState()
{
    // References from appState() taken before this call point to the destroyed state.
    instance() = std::make_unique<AppState>();
}

} // namespace hk
