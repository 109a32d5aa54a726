/*
 * Tests the window registry. Every named window, made once the main menu has started, must report
 * no missing connections. A definition whose connect step leaves a signal open is refused with a
 * logic_error naming the window and the signal. Asking for a window as the wrong type, or by an
 * unknown name, also throws.
 */
#include "support/widgets/AppFixture.h"

#include "shared/widgets/FormWindow.h"

using namespace hk;
using namespace hk::app;

namespace {

// A window that asks something of the others.
class AskingWindow : public FormWindow {
    Q_OBJECT
public:
    AskingWindow() : FormWindow(QStringLiteral("Asking")) {}
signals:
    void somethingRequested();
    void otherRequested(const QString &what);
};

using WindowCatalogueTest = test::AppFixture;

TEST_F(WindowCatalogueTest, EveryWindowOfTheProgramIsMadeWithAllItsConnections)
{
    startMainMenu();
    for (const char *name : {"LSetup1", "LSetup2", "LSetup4", "LSetup5", "LPrintSetup", "LAbout", "LCustInfo",
                             "LoadCalc", "LDuct", "LCool", "LHeat", "LPaybak", "LBid", "RoomParam", "LPrint",
                             "LPrint2"}) {
        SCOPED_TRACE(name);
        FormWindow *window = nullptr;
        // The assignment sits inside ASSERT_NO_THROW, so a throwing form() fails this test with
        // the window's name in the trace.
        ASSERT_NO_THROW(window = windows().form(QLatin1String(name)));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->missingConnections(), QStringList());
    }
}

TEST_F(WindowCatalogueTest, AWindowWithASignalLeftUnconnectedIsRefusedWhenMade)
{
    WindowRegistry registry;
    // The connect step wires only somethingRequested and leaves otherRequested open.
    registry.define<AskingWindow>(QStringLiteral("Asking"), [] { return new AskingWindow; },
                                  [](AskingWindow &window) {
                                      QObject::connect(&window, &AskingWindow::somethingRequested, [] {});
                                  });
    try {
        registry.form(QStringLiteral("Asking"));
        FAIL() << "an unconnected signal was accepted";
    } catch (const std::logic_error &refused) {
        EXPECT_STREQ(refused.what(), "Asking is not connected: otherRequested");
    }
    registry.clear();
}

TEST_F(WindowCatalogueTest, AConnectionToAWindowOfAnotherTypeIsRefused)
{
    startMainMenu();
    // LAbout exists but is not an AskingWindow, and NoSuchWindow has no entry, yet both throw
    // logic_error.
    EXPECT_THROW(windows().as<AskingWindow>(QStringLiteral("LAbout")), std::logic_error);
    EXPECT_THROW(windows().as<AskingWindow>(QStringLiteral("NoSuchWindow")), std::logic_error);
}

} // namespace

#include "WindowCatalogueTest.moc"
