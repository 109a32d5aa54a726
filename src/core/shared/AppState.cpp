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

QString AppState::dataFile(const QString &name) const
{
    return joinPath(Company.NetworkPath.isEmpty() ? ProgramFolder : Company.NetworkPath, name);
}

AppState &appState()
{
    return *instance();
}

void resetAppState()
{
    instance() = std::make_unique<AppState>();
}

} // namespace hk
