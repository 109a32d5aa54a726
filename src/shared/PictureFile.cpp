#include "shared/PictureFile.h"

#include "platform/AppError.h"
#include "platform/FilePaths.h"
#include "shared/AppState.h"

#include <QFileInfo>
#include <QImageReader>

namespace hk {

QString picturePath(const QString &name)
{
    if (name.isEmpty() || QFileInfo(name).isAbsolute())
        return name;
    // A bare name is one of the program folder's pictures: a relative path may not climb out of
    // it, and the name is found whatever its case.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    const QString path = joinPath(appState().ProgramFolder, name);
    const QString found = findFileNoCase(path);
    return found.isEmpty() ? path : found;
}

QImage readPicture(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString path = picturePath(name);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw AppError(err::FileNotFoundOnDisk, QStringLiteral("File not found: ") + name);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw AppError(err::InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    return image;
}

} // namespace hk
