#include "shared/PictureFile.h"

#include "platform/AppError.h"
#include "shared/AppState.h"

#include <QFileInfo>
#include <QImageReader>

namespace hk {

QString picturePath(const QString &name)
{
    if (name.isEmpty() || QFileInfo(name).isAbsolute())
        return name;
    return appState().ProgramFolder + name;
}

QImage readPicture(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString path = picturePath(name);
    if (!QFileInfo(path).isFile())
        throw AppError(err::FileNotFoundOnDisk, QStringLiteral("File not found: ") + path);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw AppError(err::InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    return image;
}

} // namespace hk
