#include "app/ProgramPictures.h"

#include "platform/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hk::app {

void copyFactoryFiles(const QString &executableFolder, const QString &programFolder)
{
    if (QFileInfo(executableFolder).canonicalFilePath() == QFileInfo(programFolder).canonicalFilePath())
        return;
    for (const QString &name : BackgroundPictures + MainMenuPictures) {
        const QString target = joinPath(programFolder, name);
        const QString factory = joinPath(executableFolder, name);
        if (findFileNoCase(target).isEmpty() && QFileInfo(factory).isFile())
            QFile::copy(factory, target); // a picture that cannot be copied is reported when shown
    }
    // The help belongs to the installed version, so an older copy is replaced.
    const QString help = joinPath(executableFolder, QStringLiteral("LOADHELP.html"));
    const QString helpCopy = joinPath(programFolder, QStringLiteral("LOADHELP.html"));
    if (QFileInfo(help).isFile()) {
        QFile::remove(helpCopy);
        QFile::copy(help, helpCopy);
    }
}

} // namespace hk::app
