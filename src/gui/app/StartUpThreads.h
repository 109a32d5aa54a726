#pragma once
// Work of the start that waits on nothing else of it, done on a thread of its own meanwhile: the
// main menu's construction spends milliseconds waiting on the session bus.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <thread>

namespace hk::app {

// The program icon's pictures, decoded while the main menu is built.
class ProgramIconReader {
public:
    // `whenRead` runs on the reading thread once the pictures are read.
    explicit ProgramIconReader(const QString &factoryFolder, std::function<void()> whenRead = {});
    QIcon icon(); // waits for the pictures, the first time

private:
    QList<QImage> m_pictures; // given up to the icon
    QIcon m_icon;
    std::jthread m_thread;
};

// The font configuration read (its files parsed, the fonts of the system listed) from the first
// moment of the program, while the application connects to the display: the greater part of
// filling Qt's font database, which finds it read.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    void wait(); // by one thread only: the font database's filler

private:
    std::jthread m_thread;
};

// Qt's font database filled (every family listed) while the main menu is built and the settings
// read: the menu's first layout would wait for it otherwise. Qt's font database is locked while
// it is filled, so a window that needs a font meanwhile waits for it instead of filling it again.
class FontDatabaseFiller {
public:
    explicit FontDatabaseFiller(FontConfigurationReader &configuration);

private:
    std::jthread m_thread;
};

} // namespace hk::app
