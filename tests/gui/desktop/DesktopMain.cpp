// The main of the tests on a desktop of their own: Xvfb with a window manager, or bare without one
// (--without-window-manager), the program's own application object on it (the xcb platform).
// Without the tools of a desktop the tests skip, and the run says it skipped; a desktop that cannot
// be started though they are installed fails it.
#include "app/GuardedApplication.h"
#include "desktop/DesktopSession.h"
#include "shared/widgets/CurrentWindow.h"
#include "support/TestMain.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { hk::CurrentWindow::forget(); }
};

} // namespace

int main(int argc, char **argv)
{
    using hk::test::DesktopSession;
    const bool bare = std::any_of(argv + 1, argv + argc,
                                  [](const char *argument) { return std::strcmp(argument, "--without-window-manager") == 0; });
    const DesktopSession desktop(bare ? DesktopSession::Manager::None : DesktopSession::Manager::WindowManager);
    hk::test::setDesktop(&desktop);
    if (desktop.running()) {
        qputenv("DISPLAY", desktop.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    hk::test::temporaryFilesInMemory();
    hk::app::GuardedApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    if (desktop.startFailed())
        std::fprintf(stderr, "No desktop for the windows although its tools are installed: %s\n",
                     qPrintable(desktop.missing()));
    const int result = RUN_ALL_TESTS();
    if (desktop.startFailed())
        return 1;
    const ::testing::UnitTest &run = *::testing::UnitTest::GetInstance();
    if (result == 0 && !desktop.running() && run.test_to_run_count() > 0
        && run.skipped_test_count() == run.test_to_run_count())
        return hk::test::DesktopSkipped;
    return result;
}
