/*
 * Opens a URL through the application state's opener when one is installed, else the desktop's.
 */
#include "shared/OpenUrl.h"

#include "shared/AppState.h"

#include <QDesktopServices>

namespace hk {

bool openUrl(const QUrl &url)
{
    if (appState().OpenUrl)
        return appState().OpenUrl(url);
    return QDesktopServices::openUrl(url);
}

} // namespace hk
