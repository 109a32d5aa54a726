#pragma once
// A desktop of the tests' own: a virtual X server (Xvfb) on a free display, with a window manager
// on it that frames, places and activates the program's windows as on a user's desktop, or bare,
// without one: a window then has no frame, and it has the keys only when the program gives them
// to it or a click lands on it. The program's windows then run on it (the xcb platform), and
// xdotool moves the real pointer, clicks, types and activates windows as a user or a task bar
// does. Without Xvfb, a window manager (when one is asked for) or xdotool there is no desktop,
// and the tests that need one skip, saying what is missing; the program then exits with
// DesktopSkipped, which ctest reports as skipped. With them installed, a desktop that cannot be
// started fails the program: nothing would be tested, and nothing may pass.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <sys/types.h>

#include <initializer_list>

struct xcb_connection_t;

namespace hk::test {

// The exit of a run whose every case skipped for a tool not installed: the desktop test's
// SKIP_RETURN_CODE (tests/CMakeLists.txt).
constexpr int DesktopSkipped = 77;

class DesktopSession {
public:
    enum class Manager { WindowManager, None };
    // Starts the server and, when asked, the window manager; the desktop's display, or why there
    // is none.
    explicit DesktopSession(Manager manager = Manager::WindowManager);
    ~DesktopSession();
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    bool running() const { return !m_display.isEmpty(); }
    const QString &display() const { return m_display; }
    // Why there is no desktop: a tool not installed, or what failed to start.
    const QString &missing() const { return m_missing; }
    // Everything is installed, yet the desktop could not be started.
    bool startFailed() const { return m_startFailed; }
    // The window manager's program; empty on a bare desktop.
    const QString &windowManager() const { return m_windowManager; }
    bool managed() const { return !m_windowManager.isEmpty(); }

    // A window as the X server has it, whatever the program believes: shown (mapped), the frame
    // the window manager gave it and where its inside stands on the screen.
    struct Seen {
        bool viewable = false;
        // In a frame of the window manager's (a child of one of its windows, not of the root).
        bool inFrame = false;
        QMargins frame;
        QRect inside;
        bool framed() const { return viewable && !frame.isNull(); }
        QRect outside() const { return inside.marginsAdded(frame); }
    };
    Seen seen(WId window) const;
    // Where the pointer stands on the screen.
    QPoint pointer() const;
    // The window the window manager made the active one; on a bare desktop, the window that has
    // the keyboard's focus (or the top-level window holding it).
    WId activeWindow() const;

    // What a window manager reads of the window's size and frame buttons: the least and largest
    // size of its WM_NORMAL_HINTS (empty when it names none), whether its _MOTIF_WM_HINTS ask for
    // a maximise function or button, and the actions the window manager allows it
    // (_NET_WM_ALLOWED_ACTIONS, by name).
    struct Hints {
        QSize least, largest;
        bool motifMaximise = true;
        QStringList allowed;
    };
    Hints hints(WId window) const;
    // Asks the window manager to maximise the window, as its key or the maximise button does.
    void askToMaximise(WId window) const;
    // Asks the window to close, as a window manager's close box does (WM_DELETE_WINDOW).
    void askToClose(WId window) const;

private:
    // A client message about the window, of that type and data, sent to `to` for `mask`.
    void sendMessage(WId window, quint32 type, std::initializer_list<quint32> data, quint32 to, quint32 mask) const;

    QString m_display;
    QString m_missing;
    bool m_startFailed = false;
    QString m_windowManager;
    pid_t m_server = 0;
    pid_t m_manager = 0;
    // The tests' own connection to the server, for asking it what stands where.
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    quint32 m_frameExtents = 0;
    quint32 m_activeWindow = 0;
    quint32 m_motifHints = 0;
    quint32 m_allowedActions = 0;
    quint32 m_state = 0;
    quint32 m_maximisedAcross = 0;
    quint32 m_maximisedDown = 0;
    quint32 m_protocols = 0;
    quint32 m_deleteWindow = 0;
};

// The desktop the test program runs on; nullptr before main made it.
const DesktopSession *desktop();
void setDesktop(const DesktopSession *session);

// xdotool with those arguments; true when it ran and succeeded.
bool xdotool(const QStringList &arguments);

} // namespace hk::test
