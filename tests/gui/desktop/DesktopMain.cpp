// The main of the tests on a desktop of their own: Xvfb with a window manager, or bare without one
// (--without-window-manager), the program's own application object on it (the xcb platform).
// Without a desktop the tests skip.
#include "app/GuardedApplication.h"
#include "desktop/DesktopSession.h"
#include "shared/widgets/CurrentWindow.h"
#include "support/TestMain.h"

#include <algorithm>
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
    return RUN_ALL_TESTS();
}
