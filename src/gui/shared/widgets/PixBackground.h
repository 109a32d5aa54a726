#pragma once
// The background picture panel of a main window: shows the picture named by
// CompanySettings.BackgroundPix (found in the program folder) unless that is "None", and lies
// behind every other control of its parent.

#include "platform/widgets/PicturePanel.h"

#include <QString>

namespace hk {

class AppError;

// Tells that a picture setting's file cannot be read (unreadablePicture), with the normal
// pointer back while the box is up.
void reportUnreadablePicture(const QString &what, const AppError &error, const QString &more = QString());

class PixBackground : public PicturePanel {
    Q_OBJECT
public:
    explicit PixBackground(QWidget *parent = nullptr);

    // Loads the picture and sends the panel to the back. A picture that cannot be read throws
    // AppError (file not found, invalid picture) and leaves the panel empty, for callers that
    // report it; "None" or an empty name clear the panel. Every window shows the one decoded
    // copy of the picture, read again only when its file changes.
    void loadBackground();
    // The same for windows that skip a failing step silently: false when the picture could not
    // be read.
    bool tryLoadBackground() noexcept;
};

} // namespace hk
