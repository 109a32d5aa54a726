#include "shared/ProgramPictures.h"

#include "platform/files/AppError.h"
#include "platform/files/FilePaths.h"
#include "shared/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include <utility>

namespace hk {

Notice unreadablePicture(const QString &what, const AppError &error, const QString &more)
{
    return {what + num::errorNumberText(error.number()) + QStringLiteral(". A Windows bitmap .BMP filename is required.")
            + more};
}

void copyFactoryFiles(const QString &factoryFolder, const QString &programFolder)
{
    if (QFileInfo(factoryFolder).canonicalFilePath() == QFileInfo(programFolder).canonicalFilePath())
        return;
    for (const QString &name : BackgroundPictures + MainMenuPictures) {
        const QString target = joinPath(programFolder, name);
        const QString factory = joinPath(factoryFolder, name);
        if (findFileNoCase(target).isEmpty() && QFileInfo(factory).isFile())
            QFile::copy(factory, target); // a picture that cannot be copied is reported when shown
    }
    // The help belongs to the installed version, so an older copy is replaced.
    const QString help = joinPath(factoryFolder, QStringLiteral("LOADHELP.html"));
    const QString helpCopy = joinPath(programFolder, QStringLiteral("LOADHELP.html"));
    if (QFileInfo(help).isFile()) {
        QFile::remove(helpCopy);
        QFile::copy(help, helpCopy);
    }
}

QList<QImage> programIconPictures(const QString &factoryFolder)
{
    QList<QImage> pictures;
    const QDir folder(factoryFolder);
    // Matched by hand: a name filter would compile a regular expression, and load its library, for
    // this one pattern.
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (!name.startsWith(QLatin1String("hestwick-"), Qt::CaseInsensitive)
            || !name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            continue;
        QImage picture = QImageReader(folder.filePath(name)).read();
        if (!picture.isNull())
            pictures << picture;
    }
    return pictures;
}

QIcon iconOf(QList<QImage> pictures)
{
    QIcon icon;
    for (QImage &picture : pictures)
        icon.addPixmap(QPixmap::fromImage(std::move(picture)));
    return icon;
}

QIcon programIcon(const QString &factoryFolder)
{
    return iconOf(programIconPictures(factoryFolder));
}

} // namespace hk
