// The main of the tests on a desktop of their own: Xvfb with a window manager, the program's own
// application object on it (the xcb platform). Without a desktop the tests skip.
#include "app/GuardedApplication.h"
#include "desktop/DesktopSession.h"
#include "shared/widgets/CurrentWindow.h"
#include "support/TestMain.h"

namespace {

class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { hk::CurrentWindow::forget(); }
};

} // namespace

int main(int argc, char **argv)
{
    const hk::test::DesktopSession desktop;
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
