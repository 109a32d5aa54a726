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
    QIcon icon(); // waits for the pictures

private:
    QList<QImage> m_pictures;
    std::jthread m_thread;
};

} // namespace hk::app
