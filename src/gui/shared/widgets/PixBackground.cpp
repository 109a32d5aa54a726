#include "shared/widgets/PixBackground.h"

#include "shared/AppState.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/PictureFile.h"
#include "shared/ProgramPictures.h"
#include "shared/widgets/Messages.h"

#include <QDateTime>
#include <QFileInfo>

namespace hk {

namespace {

// The main windows all show the same background: one picture, opened once and shared by every
// panel that shows it (its file, or the pixels of a picture that is decoded), until its file
// changes.
Picture backgroundPicture(const QString &name)
{
    static struct {
        QString key;
        Picture picture;
    } last;
    const QFileInfo file(picturePath(name));
    const QString key = QStringLiteral("%1|%2|%3")
                            .arg(file.filePath())
                            .arg(file.size())
                            .arg(file.lastModified().toMSecsSinceEpoch());
    if (file.isFile() && key == last.key && !last.picture.isNull())
        return last.picture;
    last = {};
    Picture picture = openPicture(name);
    last = {key, picture};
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
