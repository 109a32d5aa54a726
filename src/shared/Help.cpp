/*
 * Builds the help file's path from the program folder and opens it through openUrl, at an anchor
 * when one is given; any failure shows a single message.
 */
#include "shared/Help.h"

#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/OpenUrl.h"

#include <QFileInfo>
#include <QUrl>

namespace hk {

QString helpFilePath()
{
    return appState().ProgramFolder + QLatin1String(HelpFileName);
}

bool showHelp(const QString &topic)
{
    const QFileInfo file(helpFilePath());
    // A missing file or a directory never reaches openUrl.
    if (file.isFile()) {
        QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        // For example, the topic "LSetup2" opens the file URL with the fragment #LSetup2.
        if (!topic.isEmpty())
            url.setFragment(topic);
        if (openUrl(url))
            return true;
    }
    showMessage(QStringLiteral("Help File Not Found"));
    return false;
}

} // namespace hk
