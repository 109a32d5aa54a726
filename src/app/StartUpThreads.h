#pragma once
// Work of the start that waits on nothing else of it, done on a thread of its own meanwhile: the
// main menu's construction spends milliseconds waiting on the session bus.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

#include <thread>

namespace hk::app {

// The program icon's pictures, decoded while the main menu is built.
class ProgramIconReader {
public:
    explicit ProgramIconReader(const QString &factoryFolder);
    QIcon icon(); // waits for the pictures, the first time

private:
    QList<QImage> m_pictures; // given up to the icon
    QIcon m_icon;
    std::jthread m_thread;
};

// Qt's font database filled (the font configuration read, every family listed) while the main
// menu is built and the settings read: the menu's first layout would wait for it otherwise. Qt's
// font database is locked while it is filled, so a window that needs a font meanwhile waits for
// it instead of filling it again.
class FontDatabaseFiller {
public:
    FontDatabaseFiller();

private:
    std::jthread m_thread;
};

} // namespace hk::app
