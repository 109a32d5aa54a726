// A window just shown takes no click meant for the one before it: the second click of a
// double-click on a button that closes its window, at the same spot, on the window shown in its
// place. A click made later, or elsewhere, is taken as any other.

#include "shared/widgets/FormMenuBar.h"
#include "shared/widgets/FormWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <gtest/gtest.h>

namespace hk {
namespace {

// A window with one button at the same place on each: the first's closes it and shows the second.
class ClickGuardPair : public ::testing::Test {
protected:
    ClickGuardPair()
    {
        for (FormWindow *window : {&first, &second}) {
            window->setGeometry(100, 100, 300, 200);
            auto *button = new QPushButton(QStringLiteral("Exit"), window);
            button->setGeometry(10, 10, 80, 30);
        }
        QObject::connect(firstButton(), &QPushButton::clicked, [this] {
            first.hide();
            second.show();
        });
        QObject::connect(secondButton(), &QPushButton::clicked, [this] { ++secondClicks; });
        first.show();
    }

    QPushButton *firstButton() { return first.findChild<QPushButton *>(); }
    QPushButton *secondButton() { return second.findChild<QPushButton *>(); }

    // A mouse event on the button at `at` (its own coordinates) at that time, as the window system
    // delivers it.
    static void send(QPushButton *button, QEvent::Type type, quint64 time, QPoint at = {40, 15})
    {
        QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(button, &event);
    }
    static void click(QPushButton *button, quint64 time, QPoint at = {40, 15})
    {
        send(button, QEvent::MouseButtonPress, time, at);
        send(button, QEvent::MouseButtonRelease, time + 40, at);
    }

    // Far from the times of other tests' clicks.
    static constexpr quint64 Start = 1'000'000'000;

    FormWindow first{QStringLiteral("First")};
    FormWindow second{QStringLiteral("Second")};
    int secondClicks = 0;
};

TEST_F(ClickGuardPair, TheSecondClickOfADoubleClickIsNotTheNewWindows)
{
    const quint64 interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    click(firstButton(), Start);
    ASSERT_TRUE(second.isVisible());
    // The second half of the double-click: press, double-click and release, all at the same spot.
    send(secondButton(), QEvent::MouseButtonPress, Start + interval / 2);
    send(secondButton(), QEvent::MouseButtonDblClick, Start + interval / 2);
    send(secondButton(), QEvent::MouseButtonRelease, Start + interval / 2 + 40);
    EXPECT_EQ(secondClicks, 0);
    EXPECT_FALSE(secondButton()->isDown());
    // The next click is the window's, however soon.
    click(secondButton(), Start + interval / 2 + 100);
    EXPECT_EQ(secondClicks, 1);
}

TEST_F(ClickGuardPair, AClickLaterOrElsewhereIsTheNewWindows)
{
    const quint64 interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    click(firstButton(), Start + 200000);
    click(secondButton(), Start + 200000 + 40 + interval + 1);
    EXPECT_EQ(secondClicks, 1);

    second.hide();
    first.show();
    click(firstButton(), Start + 300000);
    ASSERT_TRUE(second.isVisible());
    click(secondButton(), Start + 300000 + interval / 2, {70, 25}); // moved away from the first click
    EXPECT_EQ(secondClicks, 2);
}

// The same on the menu bar, where Exit Setup and the main menu's Exit stand at the same spot and
// act on the release: a double-click on Exit Setup ended the program once.
TEST(ClickGuard, TheSecondClickOnAMenuEntryIsNotTheNewWindows)
{
    FormWindow setup(QStringLiteral("Setup"));
    FormWindow menu(QStringLiteral("Menu"));
    int exits = 0;
    QMenuBar *bars[2] = {};
    QAction *entries[2] = {};
    for (int at = 0; at < 2; ++at) {
        FormWindow *window = at == 0 ? &setup : &menu;
        window->setGeometry(100, 100, 400, 300);
        bars[at] = addMenuBar(window).bar;
        entries[at] = addMenuEntry(bars[at], "ExitBar", at == 0 ? QStringLiteral("Exit Setup") : QStringLiteral("Exit"));
    }
    QObject::connect(entries[0], &QAction::triggered, [&] {
        setup.hide();
        menu.show();
    });
    QObject::connect(entries[1], &QAction::triggered, [&] { ++exits; });
    setup.show();
    QApplication::processEvents();
    const quint64 start = 2'000'000'000;
    const auto click = [&](int at, quint64 time) {
        const QPoint spot = bars[at]->actionGeometry(entries[at]).topLeft() + QPoint(8, 6);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, spot, bars[at]->mapToGlobal(spot), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            event.setTimestamp(type == QEvent::MouseButtonPress ? time : time + 40);
            QApplication::sendEvent(bars[at], &event);
        }
    };
    click(0, start);
    ASSERT_TRUE(menu.isVisible());
    click(1, start + 150);
    EXPECT_EQ(exits, 0);
    click(1, start + 5000);
    EXPECT_EQ(exits, 1);
}

} // namespace
} // namespace hk
