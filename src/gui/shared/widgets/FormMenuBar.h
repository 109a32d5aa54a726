#pragma once
// A menu bar above a window's client area: controls placed in twips go on the client, which
// starts below the bar, as they did on a form with a menu.

#include <QMenuBar>
#include <QWidget>

namespace hk {

struct MenuBarAndClient {
    QMenuBar *bar;
    QWidget *client;
};

MenuBarAndClient addMenuBar(QWidget *window);

// A top-level menu entry that acts at once; its objectName is the entry's name.
QAction *addMenuEntry(QMenuBar *bar, const char *name, const QString &caption);

} // namespace hk