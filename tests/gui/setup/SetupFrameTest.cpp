// The frame every setup window shares: where it opens, its menu bar, its background picture,
// help, switching to another setup window and the return to the main menu.

#include "setup/SetupWindow.h"
#include "shared/Help.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/PixBackground.h"
#include "support/widgets/AppFixture.h"
#include "support/widgets/FakeWindow.h"
#include "shared/widgets/CurrentWindow.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>

using namespace hk;
using namespace hk::setup;
using hk::test::AppFixture;
using hk::test::FakeWindow;

namespace {

// Menu entries given to the test window, each an action's object name, its caption and the window
// that entry asks for. The menu bar test expects them in this order, between Exit Setup and Help.
constexpr SetupMenuEntry TestEntries[] = {
    {"BasicBar", "Basic Setup", WindowName::BasicSetup},
    {"TemperaturesBar", "Temperatures and Conditions", WindowName::DefaultDesignData},
    {"MaintenanceBar", "Program Maintenance", WindowName::ProgramMaintenance},
};

// A setup window with nothing of its own but a count of its saves, in the duct specifications' place.
class TestSetup : public SetupWindow {
public:
    // loadError is passed to openFrame on load. Empty, no box is expected even when the background
    // cannot be read; with text, a failure is reported in one box starting with that text.
    explicit TestSetup(QString loadError = {})
        : SetupWindow(WindowName::DuctSpecifications, QStringLiteral("Hestwick Kelvoran - Test Setup"), TestEntries)
        , m_loadError(std::move(loadError))
    {
        // The tests look the background up by the name PixBackground and expect it to be its
        // parent's first child.
        const ControlSpec controls[] = {{.name = "PixBackground", .kind = ControlKind::Background, .left = 60,
                                         .width = 9345, .height = 6405}};
        buildControls(client(), controls);
    }
    // saves counts calls to saveOnUnload. currentAtSave records the window CurrentWindow named
    // then, which tells whether the save ran before or after the next window took over.
    int saves = 0;
    std::optional<WindowName> currentAtSave;

protected:
    // The load error chosen at construction goes straight to openFrame, so each test picks whether
    // a failed background is reported.
    void onLoad() override { openFrame(m_loadError); }
    void saveOnUnload() override
    {
        ++saves;
        currentAtSave = CurrentWindow::name();
    }

private:
    QString m_loadError;
};

// Fixture whose open() rebuilds the wiring the program gives a setup window, so the frame is
// tested outside any real setup window.
class SetupFrame : public AppFixture {
protected:
    // A started program with the main menu hidden behind a setup window, as its setup button leaves it.
    std::unique_ptr<TestSetup> open(const QString &loadError = {})
    {
        // The main menu is started only if missing, so a test can start it itself, change the
        // state (such as the background path) and then call open() more than once.
        if (!mainMenu)
            startMainMenu();
        // The setup window opens where the main menu stands: the first test expects left 900 and
        // top 450 twips.
        mainMenu->moveTwips(900, 450);
        auto window = std::make_unique<TestSetup>(loadError);
        // The window places and both signal connections are what missingConnections checks; the
        // last test shows a window lacking them is refused.
        window->setWindowPlaces(&app::windows());
        QObject::connect(window.get(), &SetupWindow::setupWindowRequested,
                         [](WindowName name) { app::windows().load(name); });
        // window.get() as the context object ties the connection's life to the window's.
        QObject::connect(window.get(), &SetupWindow::mainMenuShowRequested, window.get(),
                         [w = window.get()] { app::returnToMainMenu(w); });
        // Cleared so each test sees only the boxes this load shows.
        dialogs->clear();
        window->load();
        mainMenu->hide();
        return window;
    }
    static void menuEntry(QWidget *window, const char *name)
    {
        QAction *entry = window->findChild<QAction *>(QString::fromLatin1(name));
        // ASSERT_NE returns only from menuEntry; the calling test goes on, with the failure
        // recorded.
        ASSERT_NE(entry, nullptr) << name;
        entry->trigger();
    }
};

TEST_F(SetupFrame, OpensAtTheMainMenuInFrontWithItsMenuBar)
{
    const auto window = open();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hestwick Kelvoran - Test Setup"));
    EXPECT_EQ(CurrentWindow::name(), WindowName::DuctSpecifications);
    EXPECT_EQ(window->leftTwips(), 900);
    EXPECT_EQ(window->topTwips(), 450);
    EXPECT_EQ(window->widthTwips(), 9600);
    EXPECT_EQ(window->heightTwips(), 7200);
    QStringList entries;
    for (QAction *entry : window->findChild<QMenuBar *>()->actions())
        entries << entry->objectName() + QLatin1Char('=') + entry->text();
    EXPECT_EQ(entries, (QStringList{"ExitBar=Exit Setup", "BasicBar=Basic Setup",
                                    "TemperaturesBar=Temperatures and Conditions",
                                    "MaintenanceBar=Program Maintenance", "HelpBar=Help"}));
    // The factory background, behind everything else.
    const auto *background = find<PixBackground>(window.get(), "PixBackground");
    EXPECT_FALSE(background->picture().isNull());
    // First among the siblings, the background lies behind every other control.
    EXPECT_EQ(background->parentWidget()->children().first(), background);
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(SetupFrame, ABackgroundThatCannotBeReadLeavesTheWindowPlain)
{
    writeNotAPicture(QStringLiteral("broken.bmp"));
    startMainMenu();
    appState().Company.BackgroundPix = QStringLiteral("broken.bmp");
    {
        const auto quiet = open();
        EXPECT_TRUE(quiet->isVisible());
        EXPECT_TRUE(find<PixBackground>(quiet.get(), "PixBackground")->picture().isNull());
        EXPECT_TRUE(dialogs->shown().isEmpty());
    }
    const auto reporting = open(QStringLiteral("Error loading Test Setup:"));
    EXPECT_TRUE(reporting->isVisible());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->lastText().startsWith(QStringLiteral("Error loading Test Setup: "))) << dialogs->lastText().toStdString();
    // The load failure box has an empty title.
    EXPECT_EQ(dialogs->shown()[0].title, QString());

    // With the background set to None there is no picture and no box, even though a load error
    // text is given.
    appState().Company.BackgroundPix = QStringLiteral("None");
    const auto none = open(QStringLiteral("Error loading Test Setup:"));
    EXPECT_TRUE(find<PixBackground>(none.get(), "PixBackground")->picture().isNull());
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(SetupFrame, EveryWayOutSavesAndTheCloseBoxAndExitReturnToTheMainMenu)
{
    // Both ways out are run on a fresh window each: the close box, then the Exit Setup entry.
    for (const bool closeBox : {true, false}) {
        const auto window = open();
        if (closeBox)
            window->close();
        else
            menuEntry(window.get(), "ExitBar");
        EXPECT_FALSE(window->isLoaded());
        EXPECT_EQ(window->saves, 1);
        // The save runs while this window is still current, before the main menu takes over.
        EXPECT_EQ(window->currentAtSave, WindowName::DuctSpecifications);
        EXPECT_TRUE(mainMenu->isVisible());
        EXPECT_EQ(CurrentWindow::name(), WindowName::MainMenu);
    }
}

TEST_F(SetupFrame, AMenuEntryOpensTheNextWindowFirstThenClosesThisOneWithoutTheMainMenu)
{
    QStringList log;
    auto *next = new FakeWindow(QStringLiteral("LSetup2"), true, &log);
    // The fake window makes itself current when loaded, as a real setup window would.
    next->setsCurrentWindow = true;
    app::windows().define(WindowName::DefaultDesignData, [next] { return next; });
    const auto window = open();
    appState().Company.CoState = QStringLiteral("TX");
    appState().DesignDataState = QStringLiteral("Ohio");
    menuEntry(window.get(), "TemperaturesBar");
    EXPECT_EQ(log, QStringList{"LSetup2"});
    EXPECT_TRUE(next->isVisible());
    EXPECT_FALSE(window->isLoaded());
    EXPECT_EQ(window->saves, 1);
    // The save saw DefaultDesignData as current, so the next window was loaded and made current
    // before this one unloaded.
    EXPECT_EQ(window->currentAtSave, WindowName::DefaultDesignData);
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::DefaultDesignData);
    // The default design data window starts on the company's own state.
    EXPECT_EQ(appState().DesignDataState, QStringLiteral("TX"));
}

TEST_F(SetupFrame, AWindowThatCannotBeOpenedLeavesTheUserWhereHeIs)
{
    // Program Maintenance does not come up when loaded.
    app::windows().define(WindowName::ProgramMaintenance,
                          [] { return new FakeWindow(QStringLiteral("LSetup4"), false, nullptr); });
    const auto window = open();
    menuEntry(window.get(), "MaintenanceBar");
    EXPECT_TRUE(window->isLoaded());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->saves, 0);
    EXPECT_EQ(CurrentWindow::name(), WindowName::DuctSpecifications);
}

TEST_F(SetupFrame, HelpOpensTheWindowsTopic)
{
    const auto window = open();
    menuEntry(window.get(), "HelpBar");
    ASSERT_EQ(openedUrls.size(), 1);
    EXPECT_EQ(openedUrls[0].fragment(), QStringLiteral("LSetup5"));
    // With the help file gone, the same entry shows a message box instead of opening a link.
    QFile::remove(helpFilePath());
    menuEntry(window.get(), "HelpBar");
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("Help File Not Found"));
}

TEST_F(SetupFrame, AWindowWithoutItsConnectionsIsRefused)
{
    // Built without open(), the window has no connections; all three are reported in this order.
    TestSetup window;
    EXPECT_EQ(window.missingConnections(),
              (QStringList{"setupWindowRequested", "mainMenuShowRequested", "WindowPlaces"}));
}

} // namespace
