#include "shared/widgets/PixBackground.h"

#include "shared/AppState.h"
#include "shared/HourglassCursor.h"
#include "shared/PictureFile.h"
#include "shared/ProgramPictures.h"
#include "shared/widgets/Messages.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmapCache>

namespace hk {

namespace {

// The main windows all show the same background: its pixels (a few megabytes) are decoded once
// and shared by every panel that shows them, through Qt's pixmap cache, until its file changes.
QPixmap backgroundPicture(const QString &name)
{
    const QFileInfo file(picturePath(name));
    const QString key = QStringLiteral("hk-background|%1|%2|%3")
                            .arg(file.filePath())
                            .arg(file.size())
                            .arg(file.lastModified().toMSecsSinceEpoch());
    QPixmap picture;
    if (file.isFile() && QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap::fromImage(readPicture(name));
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

PixBackground::PixBackground(QWidget *parent)
    : PicturePanel(parent)
{
    setObjectName(QStringLiteral("PixBackground"));
}

void PixBackground::loadBackground()
{
    lower();
    clearPicture();
    const QString &name = appState().Company.BackgroundPix;
    if (name == QLatin1String("None"))
        return;
    setPicture(backgroundPicture(name));
}

bool PixBackground::tryLoadBackground() noexcept
{
    try {
        loadBackground();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace hk

namespace hk {

void reportUnreadablePicture(const QString &what, const AppError &error, const QString &more)
{
    restoreNormalPointer();
    showNotice(unreadablePicture(what, error, more));
}

} // namespace hk
