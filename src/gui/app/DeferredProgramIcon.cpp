/*
 * Sets the application's window icon once, either when something needs it right away or after a
 * window is first painted. apply creates the ProgramIconReader itself when none exists and takes
 * its icon. applyAfterFirstPaint waits for the window's first exposure, then starts a reader whose
 * callback queues applyThen back onto this object. m_applied keeps the icon from being set twice,
 * and m_then runs at most once, whichever path gets there.
 */
#include "app/DeferredProgramIcon.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace hk::app {

DeferredProgramIcon::DeferredProgramIcon(const QString &factoryFolder, DialogLayer &dialogs)
    : m_factoryFolder(factoryFolder)
    , m_dialogs(dialogs)
{
}

void DeferredProgramIcon::apply()
{
    if (m_applied)
        return;
    m_applied = true;
    // When no reading has started yet, the reader is made here, so an early message box still gets
    // the icon.
    if (!m_reader)
        m_reader.emplace(m_factoryFolder);
    QApplication::setWindowIcon(m_reader->icon());
}

void DeferredProgramIcon::applyAfterFirstPaint(QWidget *window, std::function<void()> then)
{
    m_then = std::move(then);
    // A null or hidden window, or one already exposed, has nothing to wait for, so reading starts
    // on the next turn of the event loop.
    QWindow *shown = window && window->isVisible() ? window->windowHandle() : nullptr;
    if (!shown || shown->isExposed()) {
        QTimer::singleShot(0, this, [this] { startReading(); });
        return;
    }
    // The window paints itself as it handles its first exposure; the icon follows from the queue.
    m_waiting = true;
    shown->installEventFilter(this);
}

bool DeferredProgramIcon::eventFilter(QObject *watched, QEvent *event)
{
    // Only an Expose that leaves the window exposed counts. The filter removes itself so it fires
    // once, and it returns false so the window still handles the event and paints.
    if (m_waiting && event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        m_waiting = false;
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { startReading(); });
    }
    return false;
}

void DeferredProgramIcon::startReading()
{
    if (m_reader) { // a message box has read it
        applyThen();
        return;
    }
    // The reader invokes the callback, so applyThen is queued to this object rather than called
    // directly.
    m_reader.emplace(m_factoryFolder,
                     [this] { QMetaObject::invokeMethod(this, [this] { applyThen(); }, Qt::QueuedConnection); });
}

void DeferredProgramIcon::applyThen()
{
    apply();
    // std::exchange empties m_then before it runs, so a second call to applyThen does not run it
    // again.
    if (std::function<void()> then = std::exchange(m_then, {}))
        then();
}

int DeferredProgramIcon::show(const QString &text, const QString &title, Buttons buttons, Icon icon)
{
    // The icon is set before the box appears, so a box shown before the menu has it too.
    apply();
    return m_dialogs.show(text, title, buttons, icon);
}

int DeferredProgramIcon::choose(const QString &text, const QString &title, const QStringList &buttons, Icon icon,
                                int defaultButton)
{
    apply();
    return m_dialogs.choose(text, title, buttons, icon, defaultButton);
}

} // namespace hk::app
