#include "shared/widgets/FormWindow.h"

#include "shared/Help.h"
#include "shared/Twips.h"
#include "shared/widgets/AccessKeys.h"
#include "shared/widgets/ClickGuard.h"
#include "shared/widgets/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPointer>
#include <QHash>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace hk {

namespace {

// The window of the program that was activated last, by the program or by the user.
QPointer<FormWindow> &lastActivated()
{
    static QPointer<FormWindow> window;
    return window;
}

// The frame the window system gave the last window of the program it framed, by the window's
// flags: a window manager frames a dialog and a main window each its own way, alike for its kind.
QHash<int, QMargins> &framesSeen()
{
    static QHash<int, QMargins> frames;
    return frames;
}

} // namespace

// Every frame button but maximise: the window keeps its size.
constexpr Qt::WindowFlags FixedSizeFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                           | Qt::WindowCloseButtonHint;

FormWindow::FormWindow(const QString &name, QWidget *parent)
    : QWidget(parent, FixedSizeFrame)
    , m_helpTopic(name)
{
    setObjectName(name);
    keepAccessKeysOutOfBoxes();
    keepClicksForTheirWindow();
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &FormWindow::showHelp);
}

void FormWindow::load()
{
    if (m_loaded || m_loading)
        return;
    m_loading = true;
    try {
        onLoad();
    } catch (...) {
        m_loading = false;
        throw;
    }
    m_loading = false;
    m_loaded = true;
}

bool FormWindow::unload()
{
    if (!m_loaded)
        return true;
    const QScopedValueRollback unloading(m_unloading, true);
    return close();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    if (!m_loaded) {
        event->accept();
        return;
    }
    bool cancel = false;
    {
        const QScopedValueRollback byUser(m_closedByUser, !m_unloading);
        onUnload(cancel);
    }
    if (cancel) {
        event->ignore();
        return;
    }
    m_loaded = false;
    event->accept();
    emit unloaded();
}

void FormWindow::answerEscape(QWidget *part, QAbstractButton *button)
{
    answerEscape(part, [button = QPointer<QAbstractButton>(button)] {
        if (button && button->isVisible())
            button->click();
    });
}

void FormWindow::answerEscape(QWidget *part, std::function<void()> answer)
{
    m_escapeAnswers.push_back({part, std::move(answer)});
}

// Reached by an Escape that no control of the window took for itself.
void FormWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && (event->modifiers() | Qt::KeypadModifier) == Qt::KeypadModifier) {
        for (const EscapeAnswer &escape : m_escapeAnswers) {
            if (escape.part && escape.part->isVisible()) {
                escape.answer();
                event->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::changeEvent(QEvent *event)
{
    constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & Enlarged))
        setWindowState(windowState() & ~Enlarged);
    QWidget::changeEvent(event);
}

void FormWindow::setVisible(bool visible)
{
    if (visible && !m_loaded)
        load(); // its load handler may show the window itself
    const bool appears = visible && isHidden();
    // Each time it appears it takes the place and size last set, once its frame is known: a
    // window manager may give it back, when it hid it, where its frame stood.
    if (appears)
        m_placeDue = true;
    QWidget::setVisible(visible);
    // Its frame comes when the window system shows it (QEvent::Expose).
    if (QWindow *shown = windowHandle())
        shown->installEventFilter(this);
    // A window system that shows it at once, or frames it as it is made, gives its frame now.
    if (onScreen() || !ownFrame().isNull())
        settleFrame();
    if (appears && isVisible()) {
        m_activationEchoDue = true;
        activate();
    }
}

void FormWindow::showForm()
{
    if (isVisible() && lastActivated() != this) {
        m_activationEchoDue = true;
        activate();
    }
    show();
    raise();
    activateWindow();
}

void FormWindow::activate()
{
    lastActivated() = this;
    onActivate();
    emit activated();
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window manager frames the window before it shows it, or after (the frame then moves or
    // resizes the window, see event()): the place and size set are the outer ones, so they are
    // set again for the frame it has.
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose && watched == windowHandle() && onScreen())
        settleFrame();
    return QWidget::eventFilter(watched, event);
}

bool FormWindow::event(QEvent *event)
{
    // Here rather than on the window system's window: the widget's geometry is up to date.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && onScreen())
        settleFrame();
    if (event->type() == QEvent::WindowActivate) {
        // The window system's activations arrive in order, so an echo still due for another
        // window will not come any more.
        const bool echo = m_activationEchoDue;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<FormWindow *>(top))
                form->m_activationEchoDue = false;
        if (!echo && lastActivated() != this && isVisible()) {
            if (QWidget *working = windowTakingInput())
                bringToFront(working);
            else if (isEnabled())
                activate();
        }
    }
    return QWidget::event(event);
}

// A window that takes no input is no place to move to. Without a window manager a click on it
// still gives it the keyboard, and the window system's activation, arriving late, would raise it
// over the window the user works in: a message box open over the program, or, for a disabled
// window (one that waits for the customer window or a dialog), the window activated last.
QWidget *FormWindow::windowTakingInput() const
{
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this)
        return modal;
    if (isEnabled())
        return nullptr;
    FormWindow *last = lastActivated();
    return last && last->isVisible() && last->isEnabled() ? last : nullptr;
}

void FormWindow::bringToFront(QWidget *window)
{
    window->raise();
    window->activateWindow();
}

void FormWindow::showHelp()
{
    Notices told;
    hk::showHelp(m_helpTopic, told);
    showNotices(told);
}

QStringList FormWindow::missingConnections() const
{
    QStringList missing;
    const QMetaObject *own = metaObject();
    for (int index = staticMetaObject.methodCount(); index < own->methodCount(); ++index) {
        const QMetaMethod method = own->method(index);
        if (method.methodType() == QMetaMethod::Signal && !isSignalConnected(method))
            missing << QString::fromLatin1(method.name());
    }
    return missing;
}

bool FormWindow::onScreen() const
{
    return isVisible() && windowHandle() && windowHandle()->isExposed();
}

QMargins FormWindow::ownFrame() const
{
    // The window system's own account: the widget's copy of it follows only at the next move or
    // resize, and a hidden window keeps the frame it had.
    return testAttribute(Qt::WA_WState_Created) && windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

QMargins FormWindow::frameExtents() const
{
    // On the screen the window has its own frame, none included; hidden or not yet shown, a
    // window manager gives it none, and it is placed for the one it will have, unless the window
    // system framed it as it made it.
    const QMargins own = ownFrame();
    return onScreen() || !own.isNull() ? own : framesSeen().value(int(windowFlags()));
}

void FormWindow::settleFrame()
{
    const QMargins own = ownFrame();
    if (!own.isNull())
        framesSeen().insert(int(windowFlags()), own);
    // The size is checked against the frame the window has now whatever frame it was last placed
    // for: a place set while the frame was known does not make a size set before it right.
    if (m_setSizePixels.isValid()
        && size().grownBy(own) != QSize(twips(m_setSizeTwips.width()), twips(m_setSizeTwips.height())))
        resizeTwips(m_setSizeTwips.width(), m_setSizeTwips.height());
    // The place when the window has just appeared or its frame changed: a window the user moved
    // stays where it was put while it shows.
    if (own == m_frameSetFor && !m_placeDue)
        return;
    m_placeDue = false;
    if (m_centred)
        centreOnScreen();
    else if (m_setPosPixels != QPoint(-1, -1))
        moveTwips(m_setPosTwips.x(), m_setPosTwips.y());
    m_frameSetFor = own;
}

QPoint FormWindow::outerTopLeft() const
{
    // Before the window exists, its position is the outer one (QWidget::move).
    if (!testAttribute(Qt::WA_WState_Created))
        return pos();
    const QMargins frame = frameExtents();
    return geometry().topLeft() - QPoint(frame.left(), frame.top());
}

void FormWindow::placeOuterAt(QPoint at)
{
    m_frameSetFor = frameExtents();
    if (!testAttribute(Qt::WA_WState_Created)) {
        // The window system puts the frame there when it shows the window, whatever frame it is.
        move(at);
        return;
    }
    if (outerTopLeft() != at)
        setGeometry(QRect(at + QPoint(m_frameSetFor.left(), m_frameSetFor.top()), size()));
}

void FormWindow::setGeometryTwips(int left, int top, int width, int height)
{
    moveTwips(left, top);
    resizeTwips(width, height);
}

void FormWindow::moveTwips(int left, int top)
{
    m_centred = false;
    placeOuterAt({twips(left), twips(top)});
    m_setPosTwips = {left, top};
    m_setPosPixels = outerTopLeft();
}

void FormWindow::resizeTwips(int width, int height)
{
    const QMargins frame = frameExtents();
    setFixedSize(qMax(0, twips(width) - frame.left() - frame.right()),
                 qMax(0, twips(height) - frame.top() - frame.bottom()));
    m_setSizeTwips = {width, height};
    m_setSizePixels = size().grownBy(frame);
}

QPoint FormWindow::positionTwips() const
{
    const QPoint at = outerTopLeft();
    return at == m_setPosPixels ? m_setPosTwips : QPoint(pixelsToTwips(at.x()), pixelsToTwips(at.y()));
}

QSize FormWindow::sizeTwips() const
{
    const QSize size = this->size().grownBy(frameExtents());
    return size == m_setSizePixels ? m_setSizeTwips : QSize(pixelsToTwips(size.width()), pixelsToTwips(size.height()));
}

void FormWindow::centreOnScreen()
{
    QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    const QRect area = shownOn->availableGeometry();
    const QSize outer = size().grownBy(frameExtents());
    placeOuterAt({area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2});
    m_centred = true;
}

} // namespace hk
