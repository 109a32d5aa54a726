/*
 * Copies the factory pictures and help page into the program folder, builds the program icon from
 * the factory folder's PNG pictures, and words the notice for a picture that cannot be read.
 * copyFactoryFiles does nothing when both folders resolve to the same place. Otherwise it fills in
 * only the pictures that are missing, and it replaces the help page whenever the factory has one.
 * programIcon reads the pictures with programIconPictures and hands them to iconOf.
 */
#include "shared/ProgramPictures.h"

#include "platform/AppError.h"
#include "platform/FilePaths.h"
#include "shared/NumberText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace hk {

Notice unreadablePicture(const QString &what, const AppError &error, const QString &more)
{
    // The error number's text sits between the caller's lead words and the fixed demand for a .BMP
    // name, and the caller's extra text comes last.
    return {what + num::errorNumberText(error.number()) + QStringLiteral(". A Windows bitmap .BMP filename is required.")
            + more};
}

void copyFactoryFiles(const QString &factoryFolder, const QString &programFolder)
{
    // Canonical paths match the same folder reached through links or different spellings. A folder
    // that does not exist gives an empty path, so two missing folders also count as the same and
    // nothing is copied.
    if (QFileInfo(factoryFolder).canonicalFilePath() == QFileInfo(programFolder).canonicalFilePath())
        return;
    for (const QString &name : BackgroundPictures + MainMenuPictures) {
        const QString target = joinPath(programFolder, name);
        const QString factory = joinPath(factoryFolder, name);
        // A picture already in the program folder in any letter case is kept, so user pictures are
        // not overwritten.
        if (findFileNoCase(target).isEmpty() && QFileInfo(factory).isFile())
            QFile::copy(factory, target); // a picture that cannot be copied is reported when shown
    }
    // The help belongs to the installed version, so an older copy is replaced.
    const QString help = joinPath(factoryFolder, QStringLiteral("LOADHELP.html"));
    const QString helpCopy = joinPath(programFolder, QStringLiteral("LOADHELP.html"));
    if (QFileInfo(help).isFile()) {
        // QFile::copy does not overwrite an existing file, so the old copy has to be removed
        // first.
        QFile::remove(helpCopy);
        QFile::copy(help, helpCopy);
    }
}

QList<QImage> programIconPictures(const QString &factoryFolder)
{
    QList<QImage> pictures;
    const QDir folder(factoryFolder);
    // Only plain files matching the pattern are read, in the listing's name order. A file that
    // does not decode as an image is skipped rather than failing the icon.
    for (const QString &name : folder.entryList({QStringLiteral("hestwick-*.png")}, QDir::Files)) {
        QImage picture = QImageReader(folder.filePath(name)).read();
        if (!picture.isNull())
            pictures << picture;
    }
    return pictures;
}

QIcon iconOf(const QList<QImage> &pictures)
{
    QIcon icon;
    // Each picture is added as one size of the icon, and the icon picks the nearest size when
    // drawn. An empty list leaves a null icon.
    for (const QImage &picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

QIcon programIcon(const QString &factoryFolder)
{
    return iconOf(programIconPictures(factoryFolder));
}

} // namespace hk
