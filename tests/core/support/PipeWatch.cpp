#include "support/PipeWatch.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hk::test {

void makePipe(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    ::unlink(name.constData());
    ASSERT_EQ(::mkfifo(name.constData(), 0644), 0) << name.constData();
}

PipeWatch::PipeWatch(QStringList pipes, int boundSeconds) : m_pipes(std::move(pipes))
{
    m_thread = std::thread([this, boundSeconds] {
        std::unique_lock lock(m_lock);
        if (m_stopped.wait_for(lock, std::chrono::seconds(boundSeconds), [this] { return m_stop; }))
            return;
        m_hung = true;
        // A writer lets a waiting reader's open return (it then reads the end of the pipe); with no
        // reader waiting, the open fails at once and is tried again.
        while (!m_stopped.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stop; })) {
            for (const QString &pipe : m_pipes) {
                const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0)
                    ::close(writer);
            }
        }
    });
}

PipeWatch::~PipeWatch()
{
    stop();
}

bool PipeWatch::stop()
{
    {
        std::lock_guard lock(m_lock);
        m_stop = true;
    }
    m_stopped.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    return m_hung.load();
}

} // namespace hk::test
