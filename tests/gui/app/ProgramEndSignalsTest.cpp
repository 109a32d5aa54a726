// A signal to end the program runs the end from the event loop, never in the handler: any number
// of signals at once ask for one end; one while the end is running (its question up) asks nothing
// more; one while another box is up waits until that box is answered.

#include "app/ProgramEndRequests.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace hk::app {
namespace {

TEST(ProgramEndSignalsTest, ASignalEndsFromTheEventLoopOnceAndNeverOverABox)
{
    int ends = 0;
    std::function<void()> whileEnding;
    {
        const ProgramEndSignals endSignals([&] {
            ++ends;
            if (const std::function<void()> then = std::exchange(whileEnding, {}))
                then();
        });
        std::raise(SIGTERM);
        std::raise(SIGHUP);
        std::raise(SIGINT);
        EXPECT_EQ(ends, 0) << "the handler only tells";
        QApplication::processEvents();
        EXPECT_EQ(ends, 1);

        whileEnding = [] {
            std::raise(SIGTERM);
            QApplication::processEvents();
        };
        std::raise(SIGTERM);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(ends, 2) << "a signal while the end's question is up asks nothing more";

        QWidget box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &box);
        std::raise(SIGHUP);
        QApplication::processEvents();
        std::raise(SIGTERM);
        QApplication::processEvents();
        EXPECT_EQ(ends, 2) << "nothing stacked over the box";
        box.hide();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(ends, 3) << "once the box is answered";
    }
    // Gone, it leaves the signals as it found them.
    struct sigaction action {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

} // namespace
} // namespace hk::app
