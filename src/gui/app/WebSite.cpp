#include "app/WebSite.h"

#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/OpenUrl.h"

#include <QUrl>

namespace hk::app {

void visitWebSite()
{
    // The desktop finds the browser itself; no file is needed to look it up.
    if (openUrl(QUrl(MakerWebSite)))
        return;
    showMessage(QStringLiteral("We tried to connect to the Internet but couldn't."), Buttons::OK,
                QStringLiteral("Connect to Internet"));
}

} // namespace hk::app
