/*
 * Starts a private X desktop for the GUI tests and answers questions about the windows on it. The
 * constructor first checks that every tool is on PATH. It then spawns Xvfb, reads its display
 * number from a pipe, optionally spawns a window manager and waits until it names its check
 * window, and finally opens its own xcb connection and interns the atoms the later queries use.
 * The query methods (seen, pointer, activeWindow, hints) make blocking round trips on that
 * connection and return default values when there is none. sendMessage posts the client messages
 * behind askToMaximise and askToClose. A process-wide pointer set through setDesktop is what
 * desktop() returns.
 */
#include "desktop/DesktopSession.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <vector>

// The process environment; spawn copies it, minus DISPLAY, into each child it starts.
extern char **environ;

namespace hk::test {

namespace {

// A function-local static shared by desktop() and setDesktop(); it is returned by reference so
// setDesktop can assign through it.
const DesktopSession *&session()
{
    static const DesktopSession *current = nullptr;
    return current;
}

// The first of the programs found on PATH.
QString firstFound(const QStringList &programs)
{
    // List order is preference: with both openbox and icewm installed, openbox is chosen. Only the
    // name is returned, so posix_spawnp searches PATH again.
    for (const QString &program : programs)
        if (!QStandardPaths::findExecutable(program).isEmpty())
            return program;
    return {};
}

// Starts the program with its output to nothing, `fd` (when not -1) as its descriptor 3 and
// DISPLAY set when given; 0 when it cannot start.
pid_t spawn(const QStringList &command, int fd = -1, const QByteArray &display = {})
{
    // These actions run only in the child: stdout and stderr go to /dev/null, and fd is duplicated
    // onto 3 for Xvfb's "-displayfd 3". dup2 clears close-on-exec on the copy, so it survives the
    // exec even though the pipe was made O_CLOEXEC.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (fd != -1)
        posix_spawn_file_actions_adddup2(&actions, fd, 3);
    // The encoded bytes live in texts while arguments only points into them, so both vectors must
    // stay alive until posix_spawnp returns.
    std::vector<QByteArray> texts;
    for (const QString &part : command)
        texts.push_back(part.toLocal8Bit());
    std::vector<char *> arguments;
    for (QByteArray &text : texts)
        arguments.push_back(text.data());
    arguments.push_back(nullptr);
    // Every DISPLAY entry is dropped and the given one added, so with an empty display (as for
    // Xvfb itself) the child has no DISPLAY at all.
    std::vector<QByteArray> environment;
    for (char **each = environ; *each; ++each)
        if (!QByteArray(*each).startsWith("DISPLAY="))
            environment.emplace_back(*each);
    if (!display.isEmpty())
        environment.push_back("DISPLAY=" + display);
    std::vector<char *> variables;
    for (QByteArray &variable : environment)
        variables.push_back(variable.data());
    variables.push_back(nullptr);
    // The program starts with no signal blocked or ignored, whatever this one does with them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    // A nonzero result is an error number; it maps to 0, which stop() takes as no process.
    const int failed = posix_spawnp(&child, arguments[0], &actions, &attributes, arguments.data(), variables.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : child;
}

void stop(pid_t &child)
{
    // Zero means never started or already stopped, so a second call does nothing. kill with 0 or a
    // negative id would signal a whole process group.
    if (child <= 0)
        return;
    kill(child, SIGTERM);
    int status = 0;
    // The blocking wait reaps the child, so no zombie is left behind.
    waitpid(child, &status, 0);
    child = 0;
}

// The display number the server writes once it takes clients; empty when it does not within the
// bound (a server that cannot start at all).
QString readDisplayNumber(int fd)
{
    QByteArray number;
    // One 20-second bound for the whole read, not for each chunk.
    const QDeadlineTimer bound(20'000);
    // Bytes arrive in chunks of up to 16 and are appended until a newline ends the number. For
    // example "99\n" becomes ":99".
    while (!number.endsWith('\n') && !bound.hasExpired()) {
        pollfd waiting{fd, POLLIN, 0};
        // A timeout or a poll error ends the loop. read returns 0 once the server has exited,
        // because the parent holds no write end of the pipe.
        if (poll(&waiting, 1, static_cast<int>(bound.remainingTime())) <= 0)
            break;
        char buffer[16];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, got);
    }
    return number.endsWith('\n') ? QStringLiteral(":") + QString::fromLatin1(number.trimmed()) : QString();
}

// only_if_exists is 0, so the atom is created if the server lacks it. With no reply the result is
// XCB_ATOM_NONE.
quint32 atomNamed(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, quint16(strlen(name)), name), nullptr);
    const quint32 found = atom ? atom->atom : quint32(XCB_ATOM_NONE);
    free(atom);
    return found;
}

// The 32-bit values of the window's property, as many as it has up to `count`.
std::vector<quint32> property(xcb_connection_t *connection, quint32 window, quint32 name, quint32 type, quint32 count)
{
    // The length is asked in 32-bit units. The reply's value length is in bytes, hence the
    // division by 4. A reply of another format gives an empty vector.
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, count), nullptr);
    std::vector<quint32> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

// Whether a window manager manages the display's screen (it names its check window on the root).
bool windowManagerRuns(const QByteArray &display)
{
    // A fresh short connection for each check, closed again before returning.
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    // The root window of the first screen.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    bool runs = false;
    if (atom) {
        xcb_get_property_reply_t *property = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        // Only a non-empty property counts; the window it names is not looked at.
        runs = property && xcb_get_property_value_length(property) > 0;
        free(property);
        free(atom);
    }
    xcb_disconnect(connection);
    return runs;
}

} // namespace

// All tools are checked before anything starts, so every absence is reported at once and
// m_startFailed stays false, which marks a skip rather than a failure. For example, with no Xvfb
// and no xdotool the message is "Xvfb, xdotool not installed".
DesktopSession::DesktopSession(Manager manager)
{
    const QString server = firstFound({QStringLiteral("Xvfb")});
    if (manager == Manager::WindowManager)
        m_windowManager = firstFound({QStringLiteral("openbox"), QStringLiteral("icewm")});
    QStringList lacking;
    if (server.isEmpty())
        lacking << QStringLiteral("Xvfb");
    if (manager == Manager::WindowManager && m_windowManager.isEmpty())
        lacking << QStringLiteral("a window manager (openbox or icewm)");
    if (firstFound({QStringLiteral("xdotool")}).isEmpty())
        lacking << QStringLiteral("xdotool");
    if (!lacking.isEmpty()) {
        m_missing = lacking.join(QStringLiteral(", ")) + QStringLiteral(" not installed");
        return;
    }
    int channel[2];
    // O_CLOEXEC keeps both pipe ends out of every spawned program except as the copy on descriptor
    // 3.
    if (pipe2(channel, O_CLOEXEC) != 0) {
        m_missing = QStringLiteral("no pipe to the X server");
        m_startFailed = true;
        return;
    }
    // -noreset: a look at the display before the window manager came would start the server afresh.
    m_server = spawn({server, QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1280x1024x24")},
                     channel[1]);
    // Closing the parent's write end at once lets readDisplayNumber see end-of-file if the server
    // dies before writing.
    close(channel[1]);
    // A server that failed to spawn (0) is not read from at all.
    const QString display = m_server ? readDisplayNumber(channel[0]) : QString();
    close(channel[0]);
    if (display.isEmpty()) {
        stop(m_server);
        m_missing = QStringLiteral("Xvfb did not start");
        m_startFailed = true;
        return;
    }
    if (manager == Manager::WindowManager) {
        m_manager = spawn({m_windowManager}, -1, display.toLocal8Bit());
        // Polls every 20 ms for up to 20 seconds, and stops at once if the window manager failed
        // to spawn.
        const QDeadlineTimer bound(20'000);
        while (m_manager && !windowManagerRuns(display.toLocal8Bit()) && !bound.hasExpired())
            QThread::msleep(20);
        // Asked once more, since the loop may have ended on the bound alone.
        if (!m_manager || !windowManagerRuns(display.toLocal8Bit())) {
            stop(m_manager);
            stop(m_server);
            m_missing = m_windowManager + QStringLiteral(" did not start");
            m_startFailed = true;
            return;
        }
    }
    m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        stop(m_manager);
        stop(m_server);
        m_missing = QStringLiteral("no connection to Xvfb");
        m_startFailed = true;
        return;
    }
    // Each atom is interned once here and reused by the queries and messages below.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_frameExtents = atomNamed(m_connection, "_NET_FRAME_EXTENTS");
    m_activeWindow = atomNamed(m_connection, "_NET_ACTIVE_WINDOW");
    m_motifHints = atomNamed(m_connection, "_MOTIF_WM_HINTS");
    m_allowedActions = atomNamed(m_connection, "_NET_WM_ALLOWED_ACTIONS");
    m_state = atomNamed(m_connection, "_NET_WM_STATE");
    m_maximisedAcross = atomNamed(m_connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    m_maximisedDown = atomNamed(m_connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    m_protocols = atomNamed(m_connection, "WM_PROTOCOLS");
    m_deleteWindow = atomNamed(m_connection, "WM_DELETE_WINDOW");
    // Set last, so running() is true only when every step above succeeded.
    m_display = display;
}

DesktopSession::Seen DesktopSession::seen(WId window) const
{
    Seen seen;
    if (!m_connection)
        return seen;
    // Four requests, each reply awaited in turn. If any reply is missing, every field keeps its
    // default.
    const auto id = static_cast<xcb_window_t>(window);
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, id), nullptr);
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr);
    xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, id, m_root, 0, 0), nullptr);
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, id), nullptr);
    if (attributes && geometry && at && tree) {
        // A window the window manager has reparented into its frame no longer has the root as its
        // parent.
        seen.inFrame = tree->parent != m_root;
        seen.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        // Translating the window's (0, 0) to the root gives the top-left of its inside on the
        // screen.
        seen.inside = QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
        // Left, right, top, bottom.
        const std::vector<quint32> extents = property(m_connection, id, m_frameExtents, XCB_ATOM_CARDINAL, 4);
        // The extents arrive as left, right, top, bottom but QMargins takes left, top, right,
        // bottom. For example {1, 1, 20, 4} gives QMargins(1, 20, 1, 4).
        if (extents.size() == 4)
            seen.frame = QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
    }
    free(attributes);
    free(geometry);
    free(at);
    free(tree);
    return seen;
}

QPoint DesktopSession::pointer() const
{
    if (!m_connection)
        return {};
    // The pointer's position relative to the root, which is screen coordinates.
    xcb_query_pointer_reply_t *at = xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr);
    const QPoint shown = at ? QPoint(at->root_x, at->root_y) : QPoint();
    free(at);
    return shown;
}

WId DesktopSession::activeWindow() const
{
    if (!m_connection)
        return 0;
    // With a window manager the answer is the EWMH root property; a missing one gives 0.
    if (managed()) {
        const std::vector<quint32> active = property(m_connection, m_root, m_activeWindow, XCB_ATOM_WINDOW, 1);
        return active.empty() ? 0 : WId(active.front());
    }
    xcb_get_input_focus_reply_t *focus = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
    xcb_window_t window = focus ? focus->focus : xcb_window_t(XCB_NONE);
    free(focus);
    // The focus may stand in a window inside the top-level one: its top-level window is the child
    // of the root it lies in.
    while (window != XCB_NONE && window != XCB_INPUT_FOCUS_POINTER_ROOT && window != m_root) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t(XCB_NONE);
        free(tree);
        if (parent == m_root)
            return WId(window);
        window = parent;
    }
    return 0;
}

DesktopSession::Hints DesktopSession::hints(WId window) const
{
    Hints hints;
    if (!m_connection)
        return hints;
    const auto id = static_cast<xcb_window_t>(window);
    // flags, x, y, width, height, min width, min height, max width, max height, ...
    const std::vector<quint32> normal = property(m_connection, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 18);
    constexpr quint32 MinimumSize = 1U << 4, MaximumSize = 1U << 5;
    if (normal.size() >= 9) {
        if (normal[0] & MinimumSize)
            hints.least = QSize(int(normal[5]), int(normal[6]));
        if (normal[0] & MaximumSize)
            hints.largest = QSize(int(normal[7]), int(normal[8]));
    }
    // flags, functions, decorations, ...: a maximise asked unless the flags name the functions and
    // decorations and neither holds maximise (nor "all", which inverts them).
    const std::vector<quint32> motif = property(m_connection, id, m_motifHints, m_motifHints, 5);
    constexpr quint32 Functions = 1, Decorations = 2, All = 1, FunctionMaximise = 0x10, DecorationMaximise = 0x40;
    // motifMaximise stays true unless the flags name both fields. For example, flags 3 with
    // functions 0 and decorations 0 gives false, while functions 1 ("all") gives true.
    if (motif.size() >= 3 && (motif[0] & Functions) && (motif[0] & Decorations))
        hints.motifMaximise = (motif[1] & (All | FunctionMaximise)) || (motif[2] & (All | DecorationMaximise));
    // Up to 64 allowed actions, each name fetched with its own round trip; an atom with no reply
    // is skipped.
    for (const quint32 action : property(m_connection, id, m_allowedActions, XCB_ATOM_ATOM, 64)) {
        xcb_get_atom_name_reply_t *name =
            xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, action), nullptr);
        if (name)
            hints.allowed << QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
        free(name);
    }
    return hints;
}

void DesktopSession::askToMaximise(WId window) const
{
    // Add both, asked by the user (a pager, a key).
    sendMessage(window, m_state, {1, m_maximisedAcross, m_maximisedDown, 2}, m_root,
                XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

void DesktopSession::askToClose(WId window) const
{
    // With an empty event mask the X server delivers the event to the client that created the
    // window, which is the program itself.
    sendMessage(window, m_protocols, {m_deleteWindow, XCB_CURRENT_TIME}, static_cast<quint32>(window), XCB_EVENT_MASK_NO_EVENT);
}

void DesktopSession::sendMessage(WId window, quint32 type, std::initializer_list<quint32> data, quint32 to,
                                 quint32 mask) const
{
    if (!m_connection)
        return;
    // Zero-initialised so unused data words are 0. data must hold at most the five 32-bit words
    // data32 has.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(m_connection, 0, to, mask, reinterpret_cast<const char *>(&message));
    // Flushed because nothing waits for a reply that would flush it.
    xcb_flush(m_connection);
}

// The connection closes first, then the window manager is stopped before the server whose display
// it uses.
DesktopSession::~DesktopSession()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    stop(m_manager);
    stop(m_server);
}

const DesktopSession *desktop() { return session(); }

// Only the pointer is stored; the session's lifetime stays with whoever made it.
void setDesktop(const DesktopSession *current) { session() = current; }

bool xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    // False on a failure to start, a crash, a nonzero exit or the 20-second bound running out. A
    // tool still running is killed by QProcess's destructor.
    return tool.waitForFinished(20'000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace hk::test
