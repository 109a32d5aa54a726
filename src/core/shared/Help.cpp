/*
 * Opens the help page in the program folder through openUrl at a topic anchor. Each way it can
 * fail adds a notice to told rather than showing a message.
 */
#include "shared/Help.h"

#include "shared/AppState.h"
#include "shared/OpenUrl.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace hk {

QString helpFilePath()
{
    return appState().ProgramFolder + QLatin1String(HelpFileName);
}

bool showHelp(const QString &topic, Notices &told)
{
    const QFileInfo file(helpFilePath());
    // isFile is also false when a folder has the help file's name.
    if (!file.isFile()) {
        told << Notice{QStringLiteral("Help File Not Found")};
        return false;
    }
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    // For example, topic "Setup" opens the page at "#Setup".
    if (!topic.isEmpty())
        url.setFragment(topic);
    if (openUrl(url))
        return true;
    // The file is there: the user can still open it by hand.
    told << Notice{QStringLiteral("No program on this computer could show the help file.\r"
                                  "You can open it by hand in a web browser:\r")
                   + QDir::toNativeSeparators(file.absoluteFilePath())};
    return false;
}

} // namespace hk
