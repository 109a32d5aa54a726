#pragma once
// The program on the tests' desktop, as a user meets it: the main menu started, and what the user
// does through the window system (xdotool): clicks where controls stand on the screen, keys typed
// to whatever has the keyboard. What follows is waited for as the X server shows it, within a
// bound, never for a time.
#include "desktop/DesktopSession.h"
#include "support/widgets/AppFixture.h"

#include "shared/Twips.h"
#include "shared/widgets/FormWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>

namespace hk::test {

class DesktopFixture : public AppFixture {
protected:
    void SetUp() override
    {
        if (!desktop() || !desktop()->running())
            GTEST_SKIP() << "no desktop for the windows: " << (desktop() ? desktop()->missing() : QString()).toStdString();
        startMainMenu();
        // A window manager just started may not yet frame the first window mapped: the main
        // menu shown again is.
        if (!comesTrue([this] { return framed(mainMenu.get()); })) {
            mainMenu->hide();
            mainMenu->showForm();
        }
    }

    static FormWindow *form(WindowName name) { return &app::windows().form(name); }

    // Whether the condition comes true while the window system's events are handled (the
    // window manager frames, places and activates the windows in its own time).
    static bool comesTrue(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 20'000); }

    // A wait that only shortens when the condition comes true early: the outcome that follows
    // holds either way, in a sound program.
    static void waitAWhileFor(const std::function<bool()> &condition) { (void)QTest::qWaitFor(condition, 3'000); }
    static QRect outside(const QWidget *window) { return desktop()->seen(window->winId()).outside(); }

    // On the screen as the X server has it: in the frame the window manager gave it, or on a bare
    // desktop shown.
    static bool framed(const QWidget *window)
    {
        const DesktopSession::Seen seen = desktop()->seen(window->winId());
        return window->isVisible() && seen.viewable && (seen.framed() || !desktop()->managed());
    }
    static std::string shown(const QRect &outer)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height()).toStdString();
    }

    // The window framed and standing on the screen as `outer`, frame included; false (and said)
    // when it does not within the bound.
    static ::testing::AssertionResult standsAs(const QWidget *window, const QRect &outer)
    {
        if (comesTrue([&] { return framed(window) && desktop()->seen(window->winId()).outside() == outer; }))
            return ::testing::AssertionSuccess();
        const DesktopSession::Seen seen = desktop()->seen(window->winId());
        return ::testing::AssertionFailure() << window->objectName().toStdString() << " stands at "
                                             << shown(seen.outside()) << ", not " << shown(outer)
                                             << (window->isVisible() ? "" : ", hidden")
                                             << (seen.viewable ? "" : ", not shown on the screen")
                                             << (seen.frame.isNull() ? ", without a frame" : "");
    }

    // The user's click at the middle of the control where it stands on the screen, once the
    // window is in front (the active one) as the user sees it, unless the click is meant for a
    // window behind.
    enum class Window { InFront, AnyWhere };
    static void userClick(const QWidget *window, const char *name, Window where = Window::InFront)
    {
        const auto *control = window->findChild<QWidget *>(QLatin1StringView(name));
        ASSERT_NE(control, nullptr) << name;
        ASSERT_TRUE(comesTrue([window, where] {
            return framed(window) && (where == Window::AnyWhere || activeOnTheDesktop(window));
        })) << name << " of " << window->objectName().toStdString() << " not "
            << (where == Window::AnyWhere ? "shown" : "in front");
        // Where the server has the window, not where the program last heard it is: the window
        // system tells the program of each step of the window manager's framing, in its own time.
        const QPoint at = desktop()->seen(window->winId()).inside.topLeft() + control->mapTo(window, control->rect().center());
        // A user's clicks on two controls are two clicks: a click within the double-click
        // interval of the one before is its second click, which a window just shown refuses.
        static QElapsedTimer sinceLastClick;
        if (sinceLastClick.isValid())
            QTest::qWait(int(qMax<qint64>(0, QApplication::doubleClickInterval() + 50 - sinceLastClick.elapsed())));
        // A move to where the pointer stands already moves nothing, and xdotool would wait for it.
        if (desktop()->pointer() == at)
            ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        else
            ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                                 QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
        sinceLastClick.start();
        QTest::qWait(0);
    }

    // Keys as the user types them on the keyboard: to whatever window and control has it.
    static void userTypes(const QString &keys)
    {
        ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), keys}));
    }
    // A key (xdotool's name for it, "n", "alt+F4") pressed by the user.
    static void userPresses(const QString &key)
    {
        ASSERT_TRUE(xdotool({QStringLiteral("key"), key}));
    }

    // The window the window manager made the active one (on a bare desktop, the one with the keys).
    static bool activeOnTheDesktop(const QWidget *window) { return desktop()->activeWindow() == window->winId(); }
    static void type(QWidget *window, const char *name, const QString &keys)
    {
        auto *box = window->findChild<QLineEdit *>(QLatin1StringView(name));
        ASSERT_NE(box, nullptr) << name;
        box->setFocus();
        QTest::keyClicks(box, keys);
    }

    // The window where the main menu stands: the main windows' size, in the middle of the screen.
    QRect homePlace() const
    {
        const QRect area = mainMenu->screen()->availableGeometry();
        const QSize outer(twips(FormWindow::MainWidthTwips), twips(FormWindow::MainHeightTwips));
        return {QPoint(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2),
                outer};
    }
};

} // namespace hk::test
