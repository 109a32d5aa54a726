// Every test program of the core runs under the offscreen platform with a GUI application, for
// the printer's fonts and the hourglass cursor; it links no widget code. Started with a child
// routine's name (support/ChildProcess.h), it runs that routine instead of the tests.
#include "support/ChildProcess.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (const std::optional<int> exitCode = hk::test::runChildRoutine(QGuiApplication::arguments()))
        return *exitCode;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
