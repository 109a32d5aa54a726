// The main of the windows' test programs: the program's own application object, and every case
// begun as the program begins, with no window current.
#include "app/GuardedApplication.h"
#include "shared/widgets/CurrentWindow.h"
#include "support/TestMain.h"

namespace {

class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { hk::CurrentWindow::forget(); }
};

} // namespace

int main(int argc, char **argv)
{
    // The listeners own it.
    return hk::test::runTests<hk::app::GuardedApplication>(argc, argv, new FreshStart);
}
