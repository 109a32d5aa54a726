#pragma once
// What a core routine has to tell the user: the text of an OK box, its title and icon. The core
// never shows one; it hands its notices back with its outcome, in the order they arose, and the
// window that called it shows them (showNotices, shared/widgets/Messages.h).

#include "platform/program/DialogLayer.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace hk {

struct Notice {
    Notice(QString text_, QString title_ = QString(), Icon icon_ = Icon::None)
        : text(std::move(text_)), title(std::move(title_)), icon(icon_)
    {
    }

    QString text;
    QString title;
    Icon icon = Icon::None;
};

using Notices = QList<Notice>;

// Where a routine must say something before it goes on (a save is announced before its listeners
// hear of it), the caller hands it the way to say it.
using Tell = std::function<void(const Notice &)>;

} // namespace hk
