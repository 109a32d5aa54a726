/*
 * Decodes the icon pictures and fills the font list on threads started at construction; icon()
 * waits for its thread once and keeps the icon.
 */
#include "app/StartUpThreads.h"

#include "shared/ProgramPictures.h"

#include <QFontDatabase>

#include <utility>

namespace hk::app {

ProgramIconReader::ProgramIconReader(const QString &factoryFolder)
    : m_thread([this, factoryFolder] { m_pictures = programIconPictures(factoryFolder); })
{
}

QIcon ProgramIconReader::icon()
{
    // The thread is joinable only until its first join, so every later call returns the kept icon.
    if (m_thread.joinable()) {
        m_thread.join();
        m_icon = iconOf(std::exchange(m_pictures, {}));
    }
    return m_icon;
}

FontDatabaseFiller::FontDatabaseFiller()
    : m_thread([] { QFontDatabase::families(); })
{
}

} // namespace hk::app
