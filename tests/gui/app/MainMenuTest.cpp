// The main menu: the start to a shown menu with its pictures, activation, the module buttons,
// About, the web-site link, Help and the ways out.
#include "support/widgets/AppFixture.h"
#include "support/widgets/FakeWindow.h"

#include "app/WebSite.h"
#include "platform/widgets/PicturePanel.h"
#include "shared/Twips.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomParametersDialog.h"
#include "shared/widgets/CurrentWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include "support/widgets/OpenDocument.h"

using namespace hk;
using namespace hk::app;
using hk::test::AppFixture;
using hk::test::FakeWindow;

namespace {

// Fixture for the main-menu tests: it writes picture names into the settings table, swaps in fake
// windows through the window registry, and computes where a centred window should sit.
class MainMenuTest : public AppFixture {
protected:
    void setPictures(const FieldValue &background, const FieldValue &picture)
    {
        // Both picture columns are written in one statement, background first; FieldValue lets a
        // case store a null.
        onSettings(QStringLiteral("UPDATE Table1 SET BackgroundPix = ?, StartupPix = ?"), {background, picture});
    }
    FakeWindow *defineFake(WindowName name, bool showsOnLoad)
    {
        // The registry's factory for this name now returns this one fake, which shares loadLog
        // with every other fake of the test; the tests expect its name to appear there once it is
        // loaded.
        auto *fake = new FakeWindow(nameOf(name), showsOnLoad, &loadLog);
        windows().define(name, [fake] { return fake; });
        return fake;
    }
    QPixmap picture(const char *panel) const { return find<PicturePanel>(mainMenu.get(), panel)->picture(); }
    void click(const char *button) const { QTest::mouseClick(find<QPushButton>(mainMenu.get(), button), Qt::LeftButton); }
    QPoint centredTopLeft(const QWidget *window) const
    {
        // Centres the outer frame, not the client area, on the primary screen's available area.
        // For example, an area at (0, 0) of 1920 by 1040 and a 640 by 480 frame give (640, 280),
        // with integer division dropping any odd pixel.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize outer = window->frameGeometry().size();
        return {area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2};
    }

    // Names of fake windows in the order they were loaded; this is the evidence that a window was
    // built.
    QStringList loadLog;
};

} // namespace

TEST_F(MainMenuTest, StartsToAShownMainMenuWithItsPictures)
{
    // The start should read these names from the settings record and show them without any
    // message.
    setPictures(QStringLiteral("Bkgsky.bmp"), QStringLiteral("House1.bmp"));
    MainMenu &menu = startMainMenu();

    EXPECT_TRUE(dialogs->shown().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Hestwick Kelvoran - Main Menu"));
    EXPECT_EQ(picture("PixBackground").size(), QSize(623, 427));
    EXPECT_EQ(picture("PixBackground2").size(), QSize(577, 342));
    // The picture panels must keep no decoded pixels of these files while showing them.
    for (const char *panel : {"PixBackground", "PixBackground2"})
        EXPECT_FALSE(find<PicturePanel>(&menu, panel)->shownPicture().heldDecoded())
            << panel << ": the program's pictures are painted from their files, none of their pixels held";
    EXPECT_EQ(CurrentWindow::name(), WindowName::MainMenu);
    // Read from the settings record during the start; the empty-table test expects 0 instead.
    EXPECT_EQ(appState().PrintTopMargin, 180);
    // The menu's size in twips, which at 1440 an inch is 6⅔ by 5 inches; a return to the menu
    // restores the same values.
    EXPECT_EQ(menu.widthTwips(), 9600);
    EXPECT_EQ(menu.heightTwips(), 7200);
    EXPECT_EQ(menu.frameGeometry().topLeft(), centredTopLeft(&menu));
    // When the application has no focused window at all, the focus check is waived.
    EXPECT_TRUE(find<QWidget>(&menu, "PixBackground2")->hasFocus() || !QGuiApplication::focusWindow());
}

TEST_F(MainMenuTest, ControlsStandWhereTheyBelongWithTheirCaptions)
{
    MainMenu &menu = startMainMenu();
    struct Expected {
        const char *name;
        const char *parent;
        QString caption;
    };
    // Each control's expected parent is given by object name; an empty caption marks a control
    // that is neither a button nor a label.
    const Expected controls[] = {
        {"Command1", "client", QStringLiteral("Residential Load Calculation")},
        {"Command2", "client", QStringLiteral("Branch Duct Sizing Calculations")},
        {"Command7", "client", QStringLiteral("Print Reports")},
        {"Command8", "client", QStringLiteral("Setup and Maintenance")},
        {"Command9", "client", QStringLiteral("Internet - https://www.hestwick.example")},
        {"cmdAbout", "PixBackground2", QStringLiteral("About This Program")},
        {"amdHelp", "PixBackground2", QStringLiteral("Help")},
        {"cmdExit", "PixBackground2", QStringLiteral("Exit")},
        {"lblTitle", "PixBackground", QStringLiteral("Hestwick Kelvoran")},
        {"lblCompanyName", "PixBackground", QStringLiteral("Hestwick")},
        {"PixBackground2", "PixBackground", QString()},
    };
    for (const Expected &c : controls) {
        SCOPED_TRACE(c.name);
        QWidget *widget = find<QWidget>(&menu, c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        // Whole within the panel that holds it, so nothing of it is cut off.
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()));
        EXPECT_FALSE(widget->size().isEmpty());
        // Captions are compared only for buttons and labels; other widgets are checked for place
        // and size alone.
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            EXPECT_EQ(button->text(), c.caption);
        }
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            EXPECT_EQ(label->text(), c.caption);
        }
    }
    // On the window the twelve buttons form one column, none over another.
    QList<QRect> column;
    // The buttons sit in different parents, client and PixBackground2, so their positions are
    // mapped into menu coordinates before comparing. Each must share the first button's left edge
    // and start below the previous one's bottom. This on-screen order differs from the tab order
    // checked further down.
    for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                             "Command8", "cmdAbout", "Command9", "amdHelp", "cmdExit"}) {
        const QWidget *button = find<QWidget>(&menu, name);
        const QRect onWindow(button->mapTo(&menu, QPoint(0, 0)), button->size());
        if (!column.isEmpty()) {
            EXPECT_EQ(onWindow.left(), column.first().left()) << name;
            EXPECT_GT(onWindow.top(), column.last().bottom()) << name;
        }
        column << onWindow;
    }
    EXPECT_EQ(find<QLabel>(&menu, "lblContact1")->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_TRUE(find<QLabel>(&menu, "lblContact1")->text().contains(QStringLiteral("hestwick.example")));
    // The menu-bar Exit is an action, found by its object name like a widget.
    auto *exitBar = find<QAction>(&menu, "ExitBar");
    ASSERT_NE(exitBar, nullptr);
    EXPECT_EQ(exitBar->text(), QStringLiteral("Exit"));

    // The tab stops in focus-chain order, from Command1 round to it again.
    QStringList order;
    QWidget *first = find<QWidget>(&menu, "Command1");
    QWidget *at = first;
    // The focus chain is circular, so the walk ends back at Command1; widgets without tab focus
    // are passed over.
    do {
        if (at->focusPolicy() & Qt::TabFocus)
            order << at->objectName();
        at = at->nextInFocusChain();
    } while (at != first);
    EXPECT_EQ(order, (QStringList{"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                                  "Command8", "Command9", "PixBackground", "PixBackground2", "cmdExit", "cmdAbout",
                                  "amdHelp"}));
}

// The start makes the main menu alone, on a new job at its first room; every other window is
// made when it is first asked for.
TEST_F(MainMenuTest, StartUpMakesTheMainMenuAloneOnANewJob)
{
    // Fakes stand in for the job windows so that building any of them shows in loadLog. The job is
    // set to an existing one at room 7 so that the start's reset to a new job at room 1 is
    // visible.
    for (const WindowName name : {WindowName::CustomerJob, WindowName::LoadWorksheet, WindowName::DuctWorksheet, WindowName::RoomParameters})
        defineFake(name, false);
    test::jobDocument().setStatus(model::JobStatus::Existing);
    test::jobDocument().setCurrentRoom(7);
    startMainMenu();
    EXPECT_TRUE(loadLog.isEmpty());
    for (const WindowName name : windows().names())
        EXPECT_EQ(windows().made(name) != nullptr, name == WindowName::MainMenu) << qPrintable(nameOf(name));
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_EQ(test::jobDocument().status(), model::JobStatus::New);
    EXPECT_EQ(test::jobDocument().currentRoom(), 1);

    // Each program window is made by its first use, none before.
    resetWindows();
    startMainMenu();
    for (const WindowName name : windows().names())
        EXPECT_EQ(windows().made(name) != nullptr, name == WindowName::MainMenu) << qPrintable(nameOf(name));
}

TEST_F(MainMenuTest, WithoutASettingsRecordTheMenuShowsWithoutPicturesOrWorkWindows)
{
    // With the settings table empty, the start names that once, shows the bare menu, builds no
    // work window and leaves the print margin at zero.
    onSettings(QStringLiteral("DELETE FROM Table1"));
    defineFake(WindowName::CustomerJob, false);
    MainMenu &menu = startMainMenu();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("No records in initialization table!")});
    EXPECT_TRUE(loadLog.isEmpty());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(picture("PixBackground").isNull());
    EXPECT_TRUE(picture("PixBackground2").isNull());
    EXPECT_EQ(appState().PrintTopMargin, 0);
}

// A picture deleted or damaged since it was chosen is named once, and the start goes on without it.
TEST_F(MainMenuTest, APictureThatCannotBeShownIsNamedAndTheMenuStillShows)
{
    writeNotAPicture(QStringLiteral("Broken.bmp"));
    const auto named = [](const char *name, const char *number) {
        return QStringLiteral("The picture ") + QLatin1String(name) + QStringLiteral(" cannot be read: ")
               + QLatin1String(number)
               + QStringLiteral(".\rThe program goes on without it. Choose another picture in Basic Setup.");
    };
    // Each case gives a background name, a startup name and the expected messages. A missing name
    // and an unreadable file give different numbers in the message, and a name used by both fields
    // is named once. A null background with an empty startup name gives no message.
    const std::tuple<FieldValue, FieldValue, QStringList> cases[] = {
        {QStringLiteral("Bkgsky.bmp"), QStringLiteral("Broken.bmp"), {named("Broken.bmp", "481")}},
        {QStringLiteral("none"), QStringLiteral("House1.bmp"), {named("none", "53")}},
        {QStringLiteral("Gone.bmp"), QStringLiteral("Gone.bmp"), {named("Gone.bmp", "53")}},
        {FieldValue::null(), QString(), {}},
    };
    for (const auto &[background, startup, messages] : cases) {
        // The trace shows the startup name, or <Null> when the field is null.
        SCOPED_TRACE(qPrintable(startup.textOr(QStringLiteral("<Null>"))));
        setPictures(background, startup);
        // Windows are discarded and dialogs cleared, so each case starts a new menu that reads the
        // pictures again and is judged on its own messages.
        resetWindows();
        dialogs->clear();
        MainMenu &menu = startMainMenu();
        EXPECT_EQ(shownTexts(), messages);
        EXPECT_TRUE(menu.isVisible());
    }
    // The last case: no background and an empty picture name show nothing and say nothing.
    EXPECT_TRUE(picture("PixBackground").isNull());
    EXPECT_TRUE(picture("PixBackground2").isNull());
}

TEST_F(MainMenuTest, EveryReturnCentresTheMenuAndMakesItTheCurrentWindow)
{
    MainMenu &menu = startMainMenu();
    // The menu is hidden, moved and shrunk, and another window is made current, so the return must
    // undo each of these.
    menu.hide();
    menu.move(3, 5);
    menu.resize(300, 200);
    CurrentWindow::set(WindowName::CoolingCostWorksheet);
    returnToMainMenu();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::MainMenu);
    EXPECT_EQ(menu.widthTwips(), 9600);
    EXPECT_EQ(menu.heightTwips(), 7200);
    EXPECT_EQ(menu.frameGeometry().topLeft(), centredTopLeft(&menu));
}

TEST_F(MainMenuTest, ExitExitBarAndTheCloseBoxEndTheProgramAtOnce)
{
    MainMenu &menu = startMainMenu();
    // An About box is opened first so the exits are tried while another window is up.
    click("cmdAbout"); // an open About box does not hold the end back
    click("cmdExit");
    // programEnds counts end requests; each of the three ways adds exactly one and asks no
    // question.
    EXPECT_EQ(programEnds, 1);
    find<QAction>(&menu, "ExitBar")->trigger();
    EXPECT_EQ(programEnds, 2);
    menu.close();
    EXPECT_EQ(programEnds, 3);
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(MainMenuTest, AboutOpensBesideTheMenuOnceAndClosesWithOK)
{
    MainMenu &menu = startMainMenu();
    // The About box is placed 1800 twips right of and 1500 below the menu: 1500 + 1800 = 3300 and
    // 900 + 1500 = 2400.
    menu.moveTwips(1500, 900);
    click("cmdAbout");
    FormWindow *about = windows().loaded(WindowName::AboutBox);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(about->leftTwips(), 1500 + 1800);
    EXPECT_EQ(about->topTwips(), 900 + 1500);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About This Program"));
    EXPECT_EQ(find<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version 1.05"));
    EXPECT_EQ(find<QLabel>(about, "lblProgramName")->text(), QStringLiteral("Hestwick Kelvoran"));
    EXPECT_EQ(find<QLabel>(about, "lblTitle")->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // Moved to the corner so that a second click which placed it again would show.
    about->moveTwips(0, 0);
    click("cmdAbout"); // already loaded: nothing happens
    EXPECT_EQ(about->leftTwips(), 0);

    // OK unloads the box from the registry as well as hiding it, and the menu stays shown.
    QTest::mouseClick(find<QPushButton>(about, "CmdOK"), Qt::LeftButton);
    EXPECT_EQ(windows().loaded(WindowName::AboutBox), nullptr);
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(MainMenuTest, TheWebSiteOpensInTheBrowserOrTheUserIsTold)
{
    startMainMenu();
    click("Command9");
    // The fixture records in openedUrls each address handed to the desktop.
    EXPECT_EQ(openedUrls, QList<QUrl>{QUrl(QStringLiteral("https://www.hestwick.example"))});
    EXPECT_TRUE(dialogs->shown().isEmpty());

    // With desktopOpens false the open fails, and the user gets one titled message while the menu
    // stays shown.
    desktopOpens = false;
    click("Command9");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("We tried to connect to the Internet but couldn't."));
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Connect to Internet"));
    EXPECT_TRUE(mainMenu->isVisible());
}

TEST_F(MainMenuTest, HelpWithoutAHelpFileSaysSo)
{
    // ProgramFolder is joined to the file name directly, so it is expected to end with a
    // separator.
    QFile::remove(appState().ProgramFolder + QStringLiteral("LOADHELP.html"));
    startMainMenu();
    click("amdHelp");
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Help File Not Found")});
}

TEST_F(MainMenuTest, ModuleButtonsOpenTheirWindows)
{
    // Each case gives a button, a window, and whether the menu hides. The four worksheets replace
    // the menu, while the job-list print window opens with the menu still shown.
    const std::tuple<const char *, WindowName, bool> cases[] = {
        {"Command3", WindowName::CoolingCostWorksheet, true},   {"Command4", WindowName::HeatingCostWorksheet, true},
        {"Command5", WindowName::PaybackWorksheet, true}, {"Command6", WindowName::BidWorksheet, true},
        {"Command7", WindowName::JobListPrint, false},
    };
    for (const auto &[button, name, hidesMenu] : cases) {
        SCOPED_TRACE(button);
        resetWindows();
        loadLog.clear();
        // Defined to show on load, so the click's own effect on the menu is what is checked.
        defineFake(name, true);
        startMainMenu();
        click(button);
        EXPECT_EQ(loadLog, QStringList{nameOf(name)});
        ASSERT_NE(windows().loaded(name), nullptr);
        EXPECT_TRUE(windows().loaded(name)->isVisible());
        EXPECT_EQ(mainMenu->isVisible(), !hidesMenu);
    }
}

TEST_F(MainMenuTest, JobWorksheetsOpenEnabledWithNothingUnsaved)
{
    for (const auto &[button, name] : {std::pair{"Command1", WindowName::LoadWorksheet},
                                       std::pair{"Command2", WindowName::DuctWorksheet}}) {
        SCOPED_TRACE(button);
        resetWindows();
        FakeWindow *worksheet = defineFake(name, false);
        // The real customer window, worksheets and room parameter dialog connect only to each
        // other: with one of them a stand-in, the others are stand-ins too.
        for (const WindowName other :
             {WindowName::CustomerJob, WindowName::LoadWorksheet, WindowName::DuctWorksheet, WindowName::RoomParameters})
            if (other != name)
                defineFake(other, false);
        startMainMenu();
        // Disabled before the click, so the test sees the click enable it.
        worksheet->setEnabled(false);
        click(button);
        EXPECT_TRUE(worksheet->isEnabled());
        EXPECT_TRUE(worksheet->isVisible());
        // The fake records which window was current when it was activated; it is still the main
        // menu then, so the switch of current window comes after activation.
        EXPECT_EQ(worksheet->currentAtActivation, WindowName::MainMenu);
        EXPECT_FALSE(test::jobDocument().isUnsaved());
        EXPECT_FALSE(mainMenu->isVisible());
    }
}

TEST_F(MainMenuTest, TheLoadWorksheetIsMadeWhenFirstShownAndComesAndGoesThroughTheMenu)
{
    startMainMenu();
    // Neither the worksheet nor its room parameter dialog exists before the first click.
    EXPECT_EQ(windows().made(WindowName::LoadWorksheet), nullptr);
    EXPECT_EQ(windows().made(WindowName::RoomParameters), nullptr);
    EXPECT_EQ(test::jobDocument().status(), model::JobStatus::New);

    // The menu is moved so that the sheet's matching position shows it takes the menu's place.
    mainMenu->moveTwips(900, 600);
    click("Command1");
    FormWindow *sheet = windows().loaded(WindowName::LoadWorksheet);
    ASSERT_NE(sheet, nullptr);
    FormWindow *parameters = &windows().form(WindowName::RoomParameters);
    // The registry's room parameter dialog is the very one the worksheet holds, and it stays
    // hidden.
    EXPECT_EQ(parameters, static_cast<FormWindow *>(qobject_cast<loadsheet::LoadWorksheet *>(sheet)->roomParam()));
    EXPECT_FALSE(parameters->isVisible());
    EXPECT_EQ(test::jobDocument().status(), model::JobStatus::New);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::LoadWorksheet);
    EXPECT_EQ(sheet->pos(), mainMenu->pos());
    EXPECT_FALSE(sheet->findChild<QWidget *>(QStringLiteral("cmdSaveJob"))->isHidden());

    // Returning through the sheet's menu bar hides the sheet, shows the menu and makes it current
    // again, with no message.
    find<QAction>(sheet, "MainMenuBar")->trigger();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::MainMenu);
    EXPECT_TRUE(dialogs->shown().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
}
