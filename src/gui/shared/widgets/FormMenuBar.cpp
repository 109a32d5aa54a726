/*
 * Gives a window a menu bar drawn inside it and a client widget below it that takes all the
 * remaining room.
 */
#include "shared/widgets/FormMenuBar.h"

#include <QVBoxLayout>

namespace hk {

MenuBarAndClient addMenuBar(QWidget *window)
{
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QMenuBar(window);
    // Drawn in the window even on platforms that have a global menu bar.
    bar->setNativeMenuBar(false);
    layout->setMenuBar(bar);
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    layout->addWidget(client, 1);
    return {bar, client};
}

QAction *addMenuEntry(QMenuBar *bar, const char *name, const QString &caption)
{
    QAction *entry = bar->addAction(caption);
    entry->setObjectName(QString::fromLatin1(name));
    return entry;
}

} // namespace hk
