#include "app/ProgramEndRequests.h"

#include "app/MainMenu.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <iterator>
#include <csignal>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace hk::app {

namespace {

constexpr int EndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the socket pair, for the handler: a signal handler may do little more than
// write(), and never blocks here (the socket does not wait: a full one has a request already).
volatile std::sig_atomic_t signalWriteEnd = -1;
// What each signal did before, put back when the program no longer takes them.
struct sigaction previousActions[std::size(EndSignals)];

extern "C" void requestEnd(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
    errno = saved;
}

} // namespace

ProgramEndSignals::ProgramEndSignals(std::function<void()> end, QObject *parent)
    : QObject(parent), m_end(std::move(end))
{
    if (signalWriteEnd != -1)
        throw std::logic_error("the program's end signals are taken twice");
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket pair for the program's end signals");
    m_readEnd = ends[0];
    signalWriteEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ProgramEndSignals::takeSignals);
    struct sigaction action {};
    action.sa_handler = requestEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(EndSignals); ++i)
        ::sigaction(EndSignals[i], &action, &previousActions[i]);
}

ProgramEndSignals::~ProgramEndSignals()
{
    for (std::size_t i = 0; i < std::size(EndSignals); ++i)
        ::sigaction(EndSignals[i], &previousActions[i], nullptr);
    ::close(signalWriteEnd);
    signalWriteEnd = -1;
    delete m_notifier;
    ::close(m_readEnd);
}

void ProgramEndSignals::takeSignals()
{
    // Any number of signals since the last look ask for one end.
    char bytes[64];
    while (::read(m_readEnd, bytes, sizeof bytes) > 0) {
    }
    if (m_ending || m_waiting)
        return;
    endWhenFree();
}

void ProgramEndSignals::endWhenFree()
{
    // Over a box or dialog the user is answering, the question would stack on it, and the end
    // would leave that box's caller half done: the end waits until it is answered (hidden or
    // gone), then asks from the event loop.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        m_waiting = true;
        m_modal = modal;
        modal->installEventFilter(this);
        connect(modal, &QObject::destroyed, this, &ProgramEndSignals::modalAnswered);
        return;
    }
    const QScopedValueRollback ending(m_ending, true);
    m_end();
}

bool ProgramEndSignals::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_modal && event->type() == QEvent::Hide) {
        m_modal->removeEventFilter(this);
        modalAnswered();
    }
    return QObject::eventFilter(watched, event);
}

void ProgramEndSignals::modalAnswered()
{
    if (!m_modal)
        return;
    disconnect(m_modal, nullptr, this, nullptr);
    m_modal = nullptr;
    // Still waiting (a signal meanwhile asks nothing more) until the loop runs the end.
    QMetaObject::invokeMethod(this, [this] {
        m_waiting = false;
        endWhenFree();
    }, Qt::QueuedConnection);
}

bool mayLogOut(MainMenu &menu, const std::function<bool()> &allowsInteraction)
{
    if (!menu.endLosesWork() || !allowsInteraction())
        return true;
    return menu.mayEndProgram();
}

} // namespace hk::app
