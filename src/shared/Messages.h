#pragma once
// Shows a message box through the installed dialog layer and returns its answer (1, 6 or 7).

#include "platform/DialogLayer.h"

#include <QString>

namespace hk {

int showMessage(const QString &text, Buttons buttons = Buttons::OK, const QString &title = QString(),
                Icon icon = Icon::None);

} // namespace hk
