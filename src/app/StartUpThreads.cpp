#include "app/StartUpThreads.h"

#include "shared/ProgramPictures.h"

namespace hk::app {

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
