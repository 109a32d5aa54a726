// Basic Setup: filling the boxes, what every way out stores in Table1, the picture choices, the
// data folder check, the menu bar and the close box.
#include "support/widgets/AppFixture.h"
#include "support/widgets/FakeWindow.h"

#include "setup/BasicSetupWindow.h"
#include "settings/SettingsRecord.h"
#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FilePaths.h"
#include "platform/widgets/PicturePanel.h"
#include "shared/widgets/CurrentWindow.h"
#include "support/WindowNamed.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace hk;
using namespace hk::app;
using namespace hk::setup;
using hk::test::AppFixture;
using hk::test::FakeWindow;

namespace {

// Drives Basic Setup the way a user does: the main menu's Command8 button, typed keys, clicks and
// menu actions. box, type, click and pickFromList look their widgets up in setup, so openSetup()
// must come first.
class BasicSetup : public AppFixture {
protected:
    // The main menu's "Setup and Maintenance".
    FormWindow *openSetup()
    {
        // The main menu starts only once per fixture. Tests that reset mainMenu get a fresh one at
        // their next openSetup().
        if (!mainMenu)
            startMainMenu();
        // Cleared so that a test sees only the messages shown after Setup opened.
        dialogs->clear();
        QTest::mouseClick(find<QPushButton>(mainMenu.get(), "Command8"), Qt::LeftButton);
        setup = windows().loaded(WindowName::BasicSetup);
        // EXPECT_NE rather than ASSERT_NE, because gtest's fatal assertions can only return from a
        // function that returns void.
        EXPECT_NE(setup, nullptr);
        return setup;
    }
    QLineEdit *box(const char *name) const { return find<QLineEdit>(setup, name); }
    void type(const char *name, const QString &text) const
    {
        // The box is cleared first so the typed text replaces what was there. keyClicks then sends
        // real key presses, so each box's typing limit and key handlers apply as they would for a
        // user.
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
    void click(const char *button) const { QTest::mouseClick(find<QPushButton>(setup, button), Qt::LeftButton); }
    void menuEntry(const char *name) const { find<QAction>(setup, name)->trigger(); }
    void pickFromList(const char *list, const QString &item) const
    {
        auto *widget = find<QListWidget>(setup, list);
        const auto found = widget->findItems(item, Qt::MatchExactly);
        // Exactly one item must match. ASSERT_EQ ends the helper there, before it can click an
        // item that does not exist.
        ASSERT_EQ(found.size(), 1);
        const QRect at = widget->visualItemRect(found.first());
        // The click lands at the item's centre in viewport coordinates, so the list reacts as to a
        // user's click and fills its box.
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, at.center());
    }

    FormWindow *setup = nullptr;
};

} // namespace

TEST_F(BasicSetup, OpensAtTheMainMenuWithTheSettingsInItsBoxes)
{
    // The stored " TX " should come back trimmed as "TX" in its box.
    onSettings(QStringLiteral("UPDATE Table1 SET CoName = 'Acme', CoState = ' TX ', BackgroundPix = 'None', "
                              "StartupPix = 'House1.bmp'"));
    startMainMenu();
    // The main menu is moved first so that the setup window's left and top below can be checked
    // against the place the menu had.
    mainMenu->moveTwips(1200, 600);
    openSetup();
    EXPECT_TRUE(setup->isVisible());
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(setup->windowTitle(), QStringLiteral("Hestwick Kelvoran - Basic Setup"));
    EXPECT_EQ(CurrentWindow::name(), WindowName::BasicSetup);
    EXPECT_EQ(setup->leftTwips(), 1200);
    EXPECT_EQ(setup->topTwips(), 600);
    EXPECT_EQ(setup->widthTwips(), 9600);
    EXPECT_EQ(setup->heightTwips(), 7200);
    EXPECT_EQ(box("txtCoName")->text(), QStringLiteral("Acme"));
    EXPECT_EQ(box("TxtCoState")->text(), QStringLiteral("TX"));
    EXPECT_EQ(box("TxtCoAddress")->text(), QString());
    EXPECT_EQ(box("txtPictureName")->text(), QStringLiteral("House1.bmp"));
    EXPECT_EQ(box("TxtBackgroundName")->text(), QStringLiteral("None"));
    EXPECT_EQ(box("TxtNetworkPath")->text(), QString()) << "the program folder, wherever it stands";
    for (const char *hidden : {"LstBackground", "LstPicture", "Picture1"})
        EXPECT_TRUE(find<QWidget>(setup, hidden)->isHidden()) << hidden;
    // The limits are read from the boxes themselves, for example 40 characters for the company
    // name and 60 for the data folder.
    const std::pair<const char *, int> limits[] = {{"txtCoName", 40}, {"TxtCoCity", 25}, {"TxtCoState", 12},
                                                   {"TxtCoZip", 10},  {"TxtLicense", 80}, {"TxtNetworkPath", 60}};
    for (const auto &[name, limit] : limits)
        EXPECT_EQ(test::typingLimit(box(name)), limit) << name;
    QStringList entries;
    for (QAction *entry : setup->findChildren<QMenuBar *>().first()->actions())
        entries << entry->text();
    EXPECT_EQ(entries, (QStringList{"Exit Setup", "Temperatures and Conditions", "Program Maintenance",
                                    "Print Setup", "Duct Specifications", "Help"}));
}

TEST_F(BasicSetup, ExitSetupStoresWhatWasTypedNormalised)
{
    openSetup();
    struct Case {
        const char *box;
        QString typed;
        const char *field;
        QString stored;
    };
    // Worked rules: "  Acme Heating  " is stored trimmed as "Acme Heating". An empty or all-space
    // box is stored as one space. An empty background name is stored as "None". An empty data
    // folder is stored empty.
    const Case cases[] = {
        {"txtCoName", QStringLiteral("  Acme Heating  "), "CoName", QStringLiteral("Acme Heating")},
        {"TxtCoAddress", QString(), "CoAddress", QStringLiteral(" ")},
        {"TxtCoCity", QStringLiteral(" Austin"), "CoCity", QStringLiteral("Austin")},
        {"TxtCoState", QStringLiteral(" tx "), "CoState", QStringLiteral("tx")},
        {"TxtCoZip", QStringLiteral("   "), "CoZip", QStringLiteral(" ")},
        {"TxtCoPhone", QStringLiteral("555-0100"), "CoPhone", QStringLiteral("555-0100")},
        {"TxtCoFax", QString(), "CoFax", QStringLiteral(" ")},
        {"TxtCoEmail", QStringLiteral("a@b.example"), "CoEmail", QStringLiteral("a@b.example")},
        {"TxtLicense", QString(), "CoLicenseNumber", QStringLiteral(" ")},
        {"TxtBackgroundName", QString(), "BackgroundPix", QStringLiteral("None")},
        {"txtPictureName", QStringLiteral("  None "), "StartupPix", QStringLiteral("None")},
        {"TxtNetworkPath", QString(), "NetworkPath", QString()},
    };
    for (const Case &c : cases)
        type(c.box, c.typed);
    // ExitBar is the "Exit Setup" entry; the other bar entries hand over to other setup windows
    // instead.
    menuEntry("ExitBar");

    EXPECT_TRUE(dialogs->shown().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
    for (const Case &c : cases) {
        EXPECT_EQ(storedSetting(QString::fromLatin1(c.field)), c.stored) << c.field;
        // The run keeps what the next start reads back: no blank for an empty field.
        EXPECT_EQ(settings::settingsMember(appState().Company, QString::fromLatin1(c.field)), c.stored.trimmed())
            << c.field;
    }
    EXPECT_EQ(windows().loaded(WindowName::BasicSetup), nullptr);
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::MainMenu);
    // Exit Setup leaves DesignDataState empty; only the Temperatures entry, checked in the
    // handover test, sets it.
    EXPECT_TRUE(appState().DesignDataState.isEmpty());
}

// A phone number with its area code and an extension is kept whole and printed so; the box takes
// no more than the letterhead's field keeps, and is wide enough to show it.
TEST_F(BasicSetup, APhoneAndFaxWithAreaCodeAndExtensionAreKeptWhole)
{
    openSetup();
    const QString phone = QStringLiteral("(614) 555-0142 ext. 2201");
    const QString fax = QStringLiteral("+1 (614) 555-0143");
    type("TxtCoPhone", phone);
    type("TxtCoFax", fax);
    EXPECT_EQ(box("TxtCoPhone")->text(), phone);
    // The phone number is 24 characters, so a limit of at least 30 takes it whole. The width check
    // shows the whole text fits in the box without scrolling.
    EXPECT_GE(test::typingLimit(box("TxtCoPhone")), 30);
    EXPECT_GE(test::typingLimit(box("TxtCoFax")), 30);
    EXPECT_GE(box("TxtCoPhone")->width(), box("TxtCoPhone")->fontMetrics().horizontalAdvance(phone));
    menuEntry("ExitBar");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_EQ(storedSetting(QStringLiteral("CoPhone")), phone);
    EXPECT_EQ(storedSetting(QStringLiteral("CoFax")), fax);
    EXPECT_EQ(appState().Company.CoPhone, phone);
}

TEST_F(BasicSetup, TheDataFolderIsClosedByASeparatorAndMustExist)
{
    QTemporaryDir data;
    openSetup();
    type("TxtNetworkPath", data.path());
    dialogs->answerNext(answer::Yes); // a job database is made in the empty folder
    menuEntry("ExitBar");
    // The typed folder has no trailing separator, and a "/" is added before it is stored.
    EXPECT_EQ(storedSetting(QStringLiteral("NetworkPath")), data.path() + QLatin1Char('/'));

    openSetup();
    type("txtCoName", QStringLiteral("Changed"));
    // The message shows this path with the "/" already added, so the check is made on the
    // normalised form.
    type("TxtNetworkPath", QStringLiteral("/no/such/hestwick/folder"));
    menuEntry("ExitBar");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("The network path /no/such/hestwick/folder/ does not exist "
                                                       "or cannot be reached.\rPlease check the path. Nothing has "
                                                       "been saved."));
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Network Path"));
    // Nothing taken over, nothing stored, and the user's typing is still there to correct.
    EXPECT_EQ(storedSetting(QStringLiteral("NetworkPath")), data.path() + QLatin1Char('/'));
    EXPECT_EQ(storedSetting(QStringLiteral("CoName")), QStringLiteral("Your Company Name"));
    EXPECT_EQ(appState().Company.NetworkPath, data.path() + QLatin1Char('/'));
    EXPECT_TRUE(setup->isVisible());
    // The changed company name was not stored either: the folder check stops the whole save, not
    // just the folder.
    EXPECT_EQ(box("txtCoName")->text(), QStringLiteral("Changed"));
}

// A data folder without a job database would fail every search and save ("3024"): the folder is
// taken only with a new, empty job database made there on the user's Yes (the settings database
// going along), and not at all on No.
TEST_F(BasicSetup, AnEmptyDataFolderIsTakenOnlyWithANewJobDatabase)
{
    QTemporaryDir data;
    const QString jobs = joinPath(data.path(), QStringLiteral("LPROJECTS.MDB"));
    openSetup();
    type("TxtNetworkPath", data.path());
    dialogs->clear();
    menuEntry("ExitBar");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].buttons, Buttons::YesNo);
    // The question shows the folder with native separators, while the stored path keeps "/".
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith("The folder " + QDir::toNativeSeparators(data.path()) + " has no job database (LPROJECTS.MDB)."));
    // No answer is queued for this first exit, and the folder is not taken: the path stays
    // unstored and no job database file appears.
    EXPECT_EQ(storedSetting(QStringLiteral("NetworkPath")), QString());
    EXPECT_TRUE(setup->isVisible());
    EXPECT_FALSE(QFileInfo::exists(jobs));

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    menuEntry("ExitBar");
    EXPECT_EQ(storedSetting(QStringLiteral("NetworkPath")), data.path() + QLatin1Char('/'));
    const Database made = Database::open(jobs, OpenMode::ReadOnly);
    EXPECT_TRUE(made.hasTable("Projects") && made.hasTable("Rooms"));
    EXPECT_EQ(made.openQuery("SELECT COUNT(*) FROM Projects").field(0).integer(), 0);
    EXPECT_EQ(made.openQuery("SELECT JobNumber FROM JobNumber").field(0).integer(), 1);
    // The new file's user_version must equal that of the job database in the program folder, so
    // both carry the same schema version.
    EXPECT_EQ(made.openQuery("PRAGMA user_version").field(0).integer(),
              Database::open(joinPath(programFolder(), QStringLiteral("LPROJECTS.MDB")), OpenMode::ReadOnly)
                  .openQuery("PRAGMA user_version").field(0).integer());
    EXPECT_TRUE(QFileInfo::exists(joinPath(data.path(), QStringLiteral("LINIFILE.MDB"))));
}

TEST_F(BasicSetup, ANewDataFolderLetsGoOfTheConnectionsToTheFilesOfTheOldOne)
{
    // A temporary table lives only on the connection that made it.
    const auto mark = [](const QString &file) { Database::open(file).execute("CREATE TEMP TABLE mark (x)"); };
    // True only when Database::open hands back the connection that made the mark. A new connection
    // has no temp.mark, so the query throws and this returns false.
    const auto marked = [](const QString &file) {
        try {
            Database::open(file).openQuery("SELECT * FROM temp.mark");
            return true;
        } catch (const AppError &) {
            return false;
        }
    };
    const QString jobs = joinPath(programFolder(), QStringLiteral("LPROJECTS.MDB"));
    mark(jobs);
    openSetup();
    type("txtCoName", QStringLiteral("Same folder"));
    menuEntry("ExitBar");
    EXPECT_TRUE(marked(jobs)) << "kept while the data folder stays";

    QTemporaryDir data;
    openSetup();
    type("TxtNetworkPath", data.path());
    dialogs->answerNext(answer::Yes);
    menuEntry("ExitBar");
    ASSERT_EQ(appState().Company.NetworkPath, data.path() + QLatin1Char('/'));
    // After the folder changes, opening the old job file gives a new connection without the mark,
    // which shows that the old connection was let go.
    EXPECT_FALSE(marked(jobs));
}

TEST_F(BasicSetup, PictureListsFillTheirBoxesAndExitSetupShowsTheChoiceOnTheMainMenu)
{
    startMainMenu();
    windows().load(WindowName::LoadWorksheet); // opened once before: it waits hidden
    openSetup();
    auto *backgrounds = find<QListWidget>(setup, "LstBackground");
    QStringList items;
    for (int i = 0; i < backgrounds->count(); ++i)
        items << backgrounds->item(i)->text();
    // Order matters: "None" comes first, then the background files in the order the list shows
    // them.
    EXPECT_EQ(items, (QStringList{"None", "Bkgsky.bmp", "Bkgcarml.bmp", "Bkgmarbl.bmp", "Bkgyello.bmp", "Bkgpurpl.bmp"}));

    // Each click on the select button toggles the list between shown and hidden.
    click("cmdSelectBackground");
    EXPECT_FALSE(backgrounds->isHidden());
    click("cmdSelectBackground");
    EXPECT_TRUE(backgrounds->isHidden());
    click("cmdSelectBackground");
    QTest::keyClick(box("TxtBackgroundName"), Qt::Key_X);
    EXPECT_TRUE(backgrounds->isHidden()) << "typing in the box hides the list";

    click("cmdSelectBackground");
    pickFromList("LstBackground", QStringLiteral("Bkgmarbl.bmp"));
    EXPECT_EQ(box("TxtBackgroundName")->text(), QStringLiteral("Bkgmarbl.bmp"));
    EXPECT_TRUE(backgrounds->isHidden());
    click("cmdSelectPicture");
    pickFromList("LstPicture", QStringLiteral("House1.bmp"));
    EXPECT_EQ(box("txtPictureName")->text(), QStringLiteral("House1.bmp"));
    EXPECT_TRUE(find<QWidget>(setup, "LstPicture")->isHidden());

    menuEntry("ExitBar");
    EXPECT_EQ(storedSetting(QStringLiteral("BackgroundPix")), QStringLiteral("Bkgmarbl.bmp"));
    EXPECT_EQ(storedSetting(QStringLiteral("StartupPix")), QStringLiteral("House1.bmp"));
    // 623 × 427 is the size of the background loaded here, and 577 × 342 is the size of
    // House1.bmp. An empty picture would have no size.
    EXPECT_EQ(find<PicturePanel>(mainMenu.get(), "PixBackground")->picture().size(), QSize(623, 427));
    EXPECT_EQ(find<PicturePanel>(mainMenu.get(), "PixBackground2")->picture().size(), QSize(577, 342));

    FormWindow *worksheet = windows().loaded(WindowName::LoadWorksheet);
    ASSERT_NE(worksheet, nullptr);
    const auto worksheetBackground = [worksheet] {
        return worksheet->findChild<PicturePanel *>(QStringLiteral("PixBackground"))->picture();
    };
    EXPECT_EQ(worksheetBackground().size(), QSize(623, 427));
    // A worksheet first opened now shows the new picture too.
    FormWindow &duct = windows().load(WindowName::DuctWorksheet);
    // The duct worksheet is created only after the exit, and it reads the new background as it
    // opens.
    EXPECT_EQ(duct.findChild<PicturePanel *>(QStringLiteral("PixBackground"))->picture().size(), QSize(623, 427));

    // A picture of "None" never clears the picture shown; with background "None" the main menu and
    // the load worksheet lose their background and the main menu keeps its picture.
    const std::tuple<QString, QString, bool> later[] = {
        {QStringLiteral("Bkgsky.bmp"), QStringLiteral("None"), true},
        {QStringLiteral("None"), QStringLiteral("None"), false},
    };
    for (const auto &[background, picture, hasBackground] : later) {
        SCOPED_TRACE(qPrintable(background));
        openSetup();
        type("TxtBackgroundName", background);
        type("txtPictureName", picture);
        menuEntry("ExitBar");
        EXPECT_EQ(find<PicturePanel>(mainMenu.get(), "PixBackground")->picture().isNull(), !hasBackground);
        EXPECT_EQ(worksheetBackground().isNull(), !hasBackground);
        EXPECT_EQ(find<PicturePanel>(mainMenu.get(), "PixBackground2")->picture().size(), QSize(577, 342));
        EXPECT_TRUE(dialogs->shown().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
    }
}

// A picture chosen here is saved whichever way the user leaves Basic Setup, and the main menu and
// the worksheets show it once setup is left, also through another setup window.
TEST_F(BasicSetup, APictureChosenBeforeMovingToAnotherSetupWindowIsShownOnLeavingSetup)
{
    startMainMenu();
    windows().load(WindowName::LoadWorksheet); // opened once before: it waits hidden
    openSetup();
    FormWindow *worksheet = windows().loaded(WindowName::LoadWorksheet);
    ASSERT_NE(worksheet, nullptr);
    auto *worksheetBackground = worksheet->findChild<PicturePanel *>(QStringLiteral("PixBackground"));
    auto *menuBackground = find<PicturePanel>(mainMenu.get(), "PixBackground");
    ASSERT_FALSE(worksheetBackground->picture().isNull());
    ASSERT_FALSE(menuBackground->picture().isNull());

    type("TxtBackgroundName", QStringLiteral("None"));
    menuEntry("TemperaturesBar");
    FormWindow *temperatures = windows().loaded(WindowName::DefaultDesignData);
    ASSERT_NE(temperatures, nullptr);
    // The setting is stored at the handover itself, before the temperatures window is left.
    EXPECT_EQ(storedSetting(QStringLiteral("BackgroundPix")), QStringLiteral("None"));
    // This test returns to the main menu by the temperatures window's own Exit, not Basic Setup's.
    find<QAction>(temperatures, "ExitBar")->trigger();

    EXPECT_TRUE(menuBackground->picture().isNull());
    EXPECT_TRUE(worksheetBackground->picture().isNull());
    EXPECT_TRUE(dialogs->shown().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
}

// A name that cannot be read would break every later start: the previous picture stays, stored
// and shown, and the user is told so.
TEST_F(BasicSetup, AnUnreadablePictureIsReportedAndThePreviousOneKept)
{
    // The two cases fail in different ways: Broken.bmp exists but is not a picture, while Gone.bmp
    // does not exist. Their messages carry different numbers.
    writeNotAPicture(QStringLiteral("Broken.bmp"));
    struct Case {
        const char *box, *field, *name, *message;
    };
    const Case cases[] = {
        {"txtPictureName", "StartupPix", "Broken.bmp",
         "Error loading main menu picture:  481. A Windows bitmap .BMP filename is required.\r"
         "The picture stays House1.bmp."},
        {"TxtBackgroundName", "BackgroundPix", "Gone.bmp",
         "Error loading background picture:  53. A Windows bitmap .BMP filename is required.\r"
         "The picture stays Bkgsky.bmp."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        openSetup();
        type(c.box, QString::fromLatin1(c.name));
        // Exit still leaves Setup after the error, which is why the main menu is visible again at
        // the end of each case.
        menuEntry("ExitBar");
        EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_NE(storedSetting(QString::fromLatin1(c.field)), QString::fromLatin1(c.name));
        EXPECT_TRUE(mainMenu->isVisible());
    }
    EXPECT_EQ(storedSetting(QStringLiteral("StartupPix")), QStringLiteral("House1.bmp"));
    EXPECT_EQ(storedSetting(QStringLiteral("BackgroundPix")), QStringLiteral("Bkgsky.bmp"));
    EXPECT_FALSE(find<PicturePanel>(mainMenu.get(), "PixBackground2")->picture().isNull());

    // The next start shows both pictures and says nothing.
    dialogs->clear();
    // A fresh start reads the stored names back, so a bad name kept in storage would show up here
    // as a message or an empty picture.
    resetWindows();
    startMainMenu();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_FALSE(find<PicturePanel>(mainMenu.get(), "PixBackground")->picture().isNull());
}

TEST_F(BasicSetup, TestBackgroundShowsTheNamedPictureOnThisWindowOnly)
{
    writeNotAPicture(QStringLiteral("Broken.bmp"));
    openSetup();
    auto *background = find<PicturePanel>(setup, "PixBackground");
    // The surrounding spaces are trimmed before the file is looked up, so " Bkgsky.bmp " loads.
    type("TxtBackgroundName", QStringLiteral(" Bkgsky.bmp "));
    click("cmdTestBackground");
    EXPECT_EQ(background->picture().size(), QSize(623, 427));

    type("TxtBackgroundName", QStringLiteral("Broken.bmp"));
    click("cmdTestBackground");
    // Unlike Exit Setup, the test button's message names no picture that stays, because nothing is
    // being stored.
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error loading background picture:  481. A Windows bitmap "
                                                       ".BMP filename is required.")});
    EXPECT_FALSE(background->picture().isNull()) << "keeps what it showed";

    for (const QString &cleared : {QString(), QStringLiteral("None")}) {
        // A 10 × 10 picture is put in first, so an empty result proves that the button emptied the
        // panel rather than finding it already empty.
        background->setPicture(Picture(QImage(10, 10, QImage::Format_RGB32)));
        type("TxtBackgroundName", cleared);
        click("cmdTestBackground");
        EXPECT_TRUE(background->picture().isNull());
    }
    // Nothing is taken over or stored by a test.
    EXPECT_EQ(appState().Company.BackgroundPix, QStringLiteral("Bkgsky.bmp"));
    EXPECT_EQ(storedSetting(QStringLiteral("BackgroundPix")), QStringLiteral("Bkgsky.bmp"));
}

TEST_F(BasicSetup, PreviewShowsTheMainMenuPictureInItsFrame)
{
    openSetup();
    auto *frame = find<QWidget>(setup, "Picture1");
    auto *preview = find<PicturePanel>(setup, "PixPreview");
    // The trailing space is trimmed, so House1.bmp loads at 577 × 342.
    type("txtPictureName", QStringLiteral("House1.bmp "));
    click("cmdPreviewPicture");
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(preview->picture().size(), QSize(577, 342));
    click("cmdCloseWindow");
    EXPECT_TRUE(frame->isHidden());

    type("txtPictureName", QStringLiteral("None"));
    click("cmdPreviewPicture");
    EXPECT_FALSE(frame->isHidden());
    // "None" shows the frame with an empty picture and no message, unlike a bad file name.
    EXPECT_TRUE(preview->picture().isNull());
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(BasicSetup, TheCloseBoxReturnsWithoutSaving)
{
    openSetup();
    type("txtCoName", QStringLiteral("Not Saved"));
    // The close box discards the typing: neither the settings table nor Company in memory takes
    // "Not Saved".
    setup->close();
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::MainMenu);
    EXPECT_EQ(storedSetting(QStringLiteral("CoName")), QStringLiteral("Your Company Name"));
    EXPECT_EQ(appState().Company.CoName, QStringLiteral("Your Company Name"));
    openSetup();
    EXPECT_EQ(box("txtCoName")->text(), QStringLiteral("Your Company Name"));
}

TEST_F(BasicSetup, AnEmptySettingsTableGetsItsRowOnTheFirstExit)
{
    // With Table1 empty there is no row to update, so the first exit must add one.
    onSettings(QStringLiteral("DELETE FROM Table1"));
    openSetup();
    type("txtCoName", QStringLiteral("First"));
    menuEntry("ExitBar");
    EXPECT_EQ(storedSetting(QStringLiteral("CoName")), QStringLiteral("First"));
    EXPECT_EQ(storedSetting(QStringLiteral("NetworkPath")), QString());
}

TEST_F(BasicSetup, SetupMenuEntriesSaveThenHandOverToTheNextWindow)
{
    const std::pair<const char *, QString> entries[] = {{"TemperaturesBar", QStringLiteral("LSetup2")},
                                                        {"MaintenanceBar", QStringLiteral("LSetup4")},
                                                        {"PrintBar", QStringLiteral("LPrintSetup")},
                                                        {"DuctBar", QStringLiteral("LSetup5")}};
    for (const auto &[entry, target] : entries) {
        SCOPED_TRACE(entry);
        // Both the windows and the main menu are reset in each round, so each handover starts from
        // a fresh main menu and a fresh set of window definitions.
        resetWindows();
        mainMenu.reset();
        QStringList log;
        auto *next = new FakeWindow(target, true, &log);
        // The target window makes itself the current window when shown, and the window name
        // checked after the handover relies on that.
        next->setsCurrentWindow = true;
        windows().define(windowNamed(target), [next] { return next; });
        openSetup();
        type("TxtCoState", QStringLiteral(" tx "));
        menuEntry(entry);
        EXPECT_EQ(log, QStringList{target});
        EXPECT_EQ(storedSetting(QStringLiteral("CoState")), QStringLiteral("tx"));
        EXPECT_EQ(windows().loaded(WindowName::BasicSetup), nullptr);
        EXPECT_FALSE(mainMenu->isVisible()) << "the next setup window is the current window";
        EXPECT_EQ(CurrentWindow::name(), windowNamed(target));
        if (target == QLatin1String("LSetup2")) {
            // The handover to the temperatures window passes the state box's text untrimmed (" tx
            // "), while the stored CoState is trimmed to "tx".
            EXPECT_EQ(appState().DesignDataState, QStringLiteral(" tx "));
        }
    }
    // A setup window that does not come up: the settings are saved and Basic Setup stays open.
    resetWindows();
    windows().define(WindowName::ProgramMaintenance, [] { return new FakeWindow(QStringLiteral("LSetup4"), false, nullptr); });
    mainMenu.reset();
    openSetup();
    type("txtCoName", QStringLiteral("Saved Anyway"));
    menuEntry("MaintenanceBar");
    EXPECT_EQ(storedSetting(QStringLiteral("CoName")), QStringLiteral("Saved Anyway"));
    // Since the target window never came up, Basic Setup stays open even though the settings were
    // stored.
    EXPECT_TRUE(setup->isVisible());
}

TEST_F(BasicSetup, AFailedSaveIsReportedAndTheSettingsStayInMemory)
{
    openSetup();
    // Dropped after Setup opened, so the boxes were already filled from the table and only the
    // save meets the missing table.
    onSettings(QStringLiteral("DROP TABLE Table1"));
    type("txtCoName", QStringLiteral("Kept"));
    menuEntry("ExitBar");
    // The number, then the file that lacks the table and the way back.
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error saving company data:  3078\r")
                                        + failureExplanation(err::ObjectNotFound, joinPath(programFolder(), "LINIFILE.MDB"),
                                                             FailureCause::Unspecified, "Table1")});
    EXPECT_EQ(appState().Company.CoName, QStringLiteral("Kept"));
    // Exit goes on to the main menu even though the save failed, and Company in memory keeps
    // "Kept".
    EXPECT_TRUE(mainMenu->isVisible());
}
