#include "app/StartUpThreads.h"

#include "shared/ProgramPictures.h"

#include <fontconfig/fontconfig.h>

namespace hk::app {

FontConfigurationReader::FontConfigurationReader() : m_thread([] { FcInit(); }) {}

void FontConfigurationReader::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

ProgramIconReader::ProgramIconReader(const QString &factoryFolder)
    : m_thread([this, factoryFolder] { m_pictures = programIconPictures(factoryFolder); })
{
}

QIcon ProgramIconReader::icon()
{
    if (m_thread.joinable())
        m_thread.join();
    return iconOf(m_pictures);
}

} // namespace hk::app
