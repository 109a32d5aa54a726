/*
 * Shows the company's background picture on a picture panel kept beneath its sibling controls.
 * loadBackground throws on a picture that is missing or unreadable, and tryLoadBackground turns
 * any failure into false.
 */
#include "shared/widgets/PixBackground.h"

#include "shared/AppState.h"
#include "shared/PictureFile.h"

namespace hk {

PixBackground::PixBackground(QWidget *parent)
    : PicturePanel(parent)
{
    setObjectName(QStringLiteral("PixBackground"));
}

void PixBackground::loadBackground()
{
    lower();
    // The old picture is cleared before the read, so "None" or a failed read leaves the panel
    // empty rather than stale.
    clearPicture();
    const QString &name = appState().Company.BackgroundPix;
    if (name == QLatin1String("None"))
        return;
    setPicture(QPixmap::fromImage(readPicture(name)));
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
