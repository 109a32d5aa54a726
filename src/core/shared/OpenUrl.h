#pragma once
// Hands a file or web address to the desktop's viewer, through the opener the application state
// holds (a test installs its own).

#include <QUrl>

namespace hk {

bool openUrl(const QUrl &url);

} // namespace hk
