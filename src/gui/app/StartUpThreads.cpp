/*
 * Starts its work on threads launched by each constructor: decoding the icon's pictures,
 * initialising fontconfig, and listing Qt's font families once the fontconfig thread has been
 * joined.
 */
#include "app/StartUpThreads.h"

#include "shared/ProgramPictures.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <utility>

namespace hk::app {

ProgramIconReader::ProgramIconReader(const QString &factoryFolder, std::function<void()> whenRead)
    : m_thread([this, factoryFolder, whenRead = std::move(whenRead)] {
        m_pictures = programIconPictures(factoryFolder);
        if (whenRead)
            whenRead();
    })
{
}

QIcon ProgramIconReader::icon()
{
    // Only the first call joins; later calls find no joinable thread and return the icon already
    // made.
    if (m_thread.joinable()) {
        m_thread.join();
        m_icon = iconOf(std::exchange(m_pictures, {}));
    }
    return m_icon;
}

FontConfigurationReader::FontConfigurationReader()
    : m_thread([] { FcInit(); })
{
}

void FontConfigurationReader::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

FontDatabaseFiller::FontDatabaseFiller(FontConfigurationReader &configuration)
    : m_thread([&configuration] {
        configuration.wait();
        QFontDatabase::families();
    })
{
}

} // namespace hk::app
