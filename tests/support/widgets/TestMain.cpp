// Every test program of the windows runs under the offscreen platform with the program's own
// application object. Started with a child routine's name (support/ChildProcess.h), it runs that
// routine instead of the tests.
#include "app/GuardedApplication.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    hk::app::GuardedApplication application(argc, argv);
    if (const std::optional<int> exitCode = hk::test::runChildRoutine(QApplication::arguments()))
        return *exitCode;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
