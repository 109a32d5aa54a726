#pragma once
// Work of the start that waits on nothing else of it, done on threads of its own meanwhile: the
// application spends most of its first tens of milliseconds waiting on the display and the
// session bus.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

#include <thread>

namespace hk::app {

// Fontconfig reads its whole configuration (tens of files) the first time any text is measured.
// Begun at the first line of main, it is read while the application connects to the display.
// `wait` before the first text is measured, so that the two never read it both.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    void wait();

private:
    std::jthread m_thread;
};

// The program icon's pictures, decoded while the main menu is built.
class ProgramIconReader {
public:
    explicit ProgramIconReader(const QString &factoryFolder);
    QIcon icon(); // waits for the pictures

private:
    QList<QImage> m_pictures;
    std::jthread m_thread;
};

} // namespace hk::app
