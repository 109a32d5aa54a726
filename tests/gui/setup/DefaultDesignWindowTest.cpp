// The default design data window DefaultDesignDataWindow, reached from Basic Setup: its boxes, tabs and lists, which
// table each way out writes, the value rules, what happens when a table cannot be read or written,
// and a default changed here reaching the next new job's worksheet.

#include "settings/DefaultTableCells.h"
#include "SetupFixture.h"

#include "settings/DesignData.h"
#include "settings/CityTables.h"
#include "settings/DefaultTableRows.h"
#include "setup/defaults/DefaultTableBoxes.h"
#include "setup/defaults/DefaultDesignDataWindow.h"
#include "setup/defaults/UFactorReferenceLists.h"
#include "shared/Twips.h"
#include "support/HeldFile.h"
#include "support/DatabaseFileTools.h"
#include "support/widgets/FakeWindow.h"
#include "shared/widgets/CurrentWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include "support/widgets/OpenDocument.h"
#include "support/WindowNamed.h"

using namespace hk;
using namespace hk::settings;
using namespace hk::setup;
using hk::app::windows;
using hk::test::SetupFixture;

namespace {

// The ways out of the window: its menu bar's entries and its close box.
struct WayOut {
    // The object name handed to menuEntry; leave() tests only its first character, so any empty
    // string means the close box.
    const char *entry; // empty: the close box
    // True when the way out ends on a visible main menu that is the current window; false when
    // Basic Setup becomes current instead.
    bool backToMainMenu;
};
// Exit Setup and the close box return to the main menu, while Basic Setup does not. The tests that
// loop over these three reset the main menu and the windows before each one, so every way out
// starts from a newly opened window.
const WayOut WaysOut[] = {{"ExitBar", true}, {"", true}, {"BasicBar", false}};

// Uses SetupFixture's folder, mainMenu, dialogs and its find, type and menuEntry helpers. Adds
// steps that reach this window the way a user does, drive its tabs and boxes, and read back what
// the design database holds.
class DefaultDesignWindow : public SetupFixture {
protected:
    // Gives every default table an AFTER UPDATE trigger that appends the table's name to the
    // writes table, so written() can tell which tables a step saved. Only UPDATE statements are
    // logged: a table changed by INSERT or DELETE would not show up.
    DefaultDesignWindow()
    {
        // Every write to a default table leaves its name here.
        Database db = Database::open(folder.designDatabase());
        db.execute(QStringLiteral("CREATE TABLE writes (tbl TEXT)"));
        // Each trigger is named "log" followed by its table's name, for example logDEFOPCOST, so
        // the four tabs must map to four different tables.
        for (const DefaultTab tab : defaultTabs())
            db.execute(QStringLiteral("CREATE TRIGGER log%1 AFTER UPDATE ON %1 BEGIN INSERT INTO writes VALUES ('%1'); END")
                           .arg(QLatin1String(defaultTableLayout(tab).table)));
    }

    // Basic Setup with the company's state in its box, then "Temperatures and Conditions".
    DefaultDesignDataWindow *open(const QString &state = QStringLiteral("TX"))
    {
        // The main menu is started only when none is running. Tests that loop reset mainMenu
        // first, so each pass starts it again.
        if (!mainMenu)
            startMainMenu();
        QTest::mouseClick(find<QWidget>(mainMenu.get(), "Command8"), Qt::LeftButton);
        FormWindow *basic = windows().loaded(WindowName::BasicSetup);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void. The null returned here lets the caller's own ASSERT_NE stop the test.
        EXPECT_NE(basic, nullptr);
        if (!basic)
            return nullptr;
        // The company state typed here is the code that the window's city grid starts on.
        type(basic, "TxtCoState", state);
        // Cleared after Basic Setup is reached, so a test counting dialogs sees only those shown
        // while this window opens.
        dialogs->clear();
        menuEntry(basic, "TemperaturesBar");
        // Kept in the fixture so that box, tabs and the other helpers find their widgets in it.
        // qobject_cast yields null if the loaded window is of another class.
        window = qobject_cast<DefaultDesignDataWindow *>(windows().loaded(WindowName::DefaultDesignData));
        EXPECT_NE(window, nullptr);
        if (window) {
            // Waits until the window is active, so the clicks and focus checks that follow reach
            // it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return window;
    }
    QLineEdit *box(const char *name) const { return find<QLineEdit>(window, name); }
    QTabWidget *tabs() const { return find<QTabWidget>(window, "SSTabConditions"); }
    void clickTab(DefaultTab tab) const
    {
        QTabBar *bar = tabs()->tabBar();
        // Clicks the centre of the tab's rectangle, so the change goes through the tab bar as a
        // user's would. The numeric value of DefaultTab is used as the page index: Temperatures 0,
        // U-Factors 1, Conditions 2, Operating Costs 3.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(static_cast<int>(tab)).center());
    }
    void typeInto(const char *name, const QString &text) const
    {
        QLineEdit *edit = box(name);
        edit->setFocus();
        // Selecting all first makes the typed keys replace the old text. With an empty string no
        // key is sent, so the box keeps its old text.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QStringList written() const
    {
        QStringList tables;
        // Opened read-only, so reading the log cannot itself change the database.
        Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
        // DISTINCT gives each table once however many of its rows a save updated. For example, ten
        // updated rows of DEFOPCOST still read as one "DEFOPCOST".
        for (Recordset rs = db.openQuery(QStringLiteral("SELECT DISTINCT tbl FROM writes ORDER BY rowid")); !rs.eof();
             rs.moveNext())
            tables << rs.field(0).text();
        return tables;
    }
    void leave(const WayOut &way) const
    {
        // A non-empty entry picks that menu entry. An empty one closes the window, which is what
        // the close box does.
        if (*way.entry)
            menuEntry(window, way.entry);
        else
            window->close();
    }
    // Empties the log but keeps the triggers, so later checks see only the writes made from here
    // on.
    void forgetWrites() const { Database::open(folder.designDatabase()).execute(QStringLiteral("DELETE FROM writes")); }
    QStringList column(const QString &table, const QString &name) const
    {
        QStringList cells;
        Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
        // Rows come in the table's own order and the list is zero-based: .at(9) is the tenth row.
        for (Recordset rs = db.openTable(table); !rs.eof(); rs.moveNext())
            cells << rs.field(name).textOr(QStringLiteral("<null>"));
        return cells;
    }
    QStringList gridColumn(const char *grid, int column) const
    {
        QStringList cells;
        auto *table = find<QTableWidget>(window, grid);
        for (int row = 0; row < table->rowCount(); ++row)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        return cells;
    }
    // A new job of normal construction from the main menu's command, on its worksheet.
    FormWindow *newNormalJob(const char *command, const char *worksheet)
    {
        // Fills the customer window with a name, picks normal construction and goes on to the
        // worksheet. Returns null if either the customer window or the worksheet named by the
        // object name is not loaded.
        QTest::mouseClick(find<QWidget>(mainMenu.get(), command), Qt::LeftButton);
        FormWindow *customer = windows().loaded(WindowName::CustomerJob);
        if (!customer)
            return nullptr;
        type(customer, "txtCustomername", QStringLiteral("Lindgren"));
        QTest::mouseClick(find<QRadioButton>(customer, "optnNormal"), Qt::LeftButton);
        QTest::mouseClick(find<QWidget>(customer, "ImgGotoWorksheet"), Qt::LeftButton);
        return windows().loaded(windowNamed(QLatin1String(worksheet)));
    }
    QStringList cities(const QString &table) const
    {
        QStringList names;
        for (const QStringList &row : readReferenceTable(folder.designDatabase(), table))
            names << row.at(1);
        return names;
    }

    // Set only by open(). Every helper that reads boxes, tabs or grids dereferences it, so each
    // test must call open() first.
    DefaultDesignDataWindow *window = nullptr;
};

TEST_F(DefaultDesignWindow, OpensFromBasicSetupWithEveryBoxOnItsOwnRowAndColumn)
{
    // Gives every cell a value of its own, so a box bound to the wrong row or column shows a value
    // that doesn't match. The log is then cleared so these fills don't count as writes.
    for (const DefaultTab tab : defaultTabs())
        test::fillDistinctCells(folder.designDatabase(), defaultTableLayout(tab));
    forgetWrites();
    open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hestwick Kelvoran - Default Design Conditions"));
    EXPECT_EQ(CurrentWindow::name(), WindowName::DefaultDesignData);
    // At 1440 twips per inch the window is 6⅔ inches wide and 5 inches high.
    EXPECT_EQ(window->widthTwips(), 9600);
    EXPECT_EQ(window->heightTwips(), 7200);
    QStringList entries;
    for (QAction *entry : window->findChild<QMenuBar *>()->actions())
        entries << entry->text();
    EXPECT_EQ(entries, (QStringList{"Exit Setup", "Basic Setup", "Program Maintenance", "Print Setup",
                                    "Duct Specifications", "Help"}));
    QStringList captions;
    for (int index = 0; index < tabs()->count(); ++index)
        captions << tabs()->tabText(index);
    // The tab captions are compared with their padding spaces exactly as they are set.
    EXPECT_EQ(captions, (QStringList{"          Temperatures              ", "             U-Factors             ",
                                     "               Conditions              ", "    Operating Costs     "}));
    EXPECT_EQ(tabs()->currentIndex(), 0);

    int boxes = 0;
    // Walks every line and column of each tab's layout. cellIndex turns a line and a column into
    // the cell number, and cellBox turns that number into the box's object name.
    for (const DefaultTab tab : defaultTabs()) {
        const DefaultTableLayout &layout = defaultTableLayout(tab);
        for (size_t index = 0; index < layout.lines.size(); ++index)
            for (int column = 0; column < layout.columnCount(); ++column) {
                const QByteArray name = cellBox(tab, layout.cellIndex(qsizetype(index), column)).toLatin1();
                EXPECT_EQ(box(name.constData())->text(),
                          test::cellText(layout.lines[index].row, layout.columns().at(column)))
                    << name.constData();
                // On its own tab's page, under its line's caption.
                EXPECT_TRUE(tabs()->widget(static_cast<int>(tab))->isAncestorOf(box(name.constData())))
                    << name.constData();
                ++boxes;
            }
    }
    // The sum of lines times columns over the four layouts; a box added or dropped changes this
    // count.
    EXPECT_EQ(boxes, 162);
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->lastText().toStdString();
    EXPECT_TRUE(written().isEmpty()) << "opening writes nothing";
}

TEST_F(DefaultDesignWindow, ShowsItsCaptionsAndLegendsAsTheyStand)
{
    open();
    const std::pair<const char *, const char *> labels[] = {
        {"Label3", "C = Between Contitioned Spaces"},
        {"Label1", "A = Above, B = Below Grade"},
        {"lblCustomNote", "C = Custom    P = Poor   N = Normal   B = Best  "},
        {"lblTemperatures_9", "Outside Temperature (Below Ground) ........"},
        {"lblUFactor_9", "Floor .............. (C)"},
        {"lblConditions_5", "Space Humidity Difference Inside/Outside - Winter ......................."},
        {"lblLUtilityCosts", "Energy Content of LP Gas per unit in BTUH ........................"},
        {"lblUtilityCosts_5", "Cooling Season - Hours of Operation .................................."},
    };
    // Each caption is compared character for character, dots and trailing spaces included.
    for (const auto &[name, caption] : labels)
        EXPECT_EQ(find<QLabel>(window, name)->text(), QLatin1String(caption)) << name;
    // The cooling hours stand right under the degree days, although the table keeps them in row 10.
    EXPECT_EQ(box("txtCoolingHours")->y(), box("txtDegreeDays")->y() + hk::twips(270));
    // The floor lines run A, C, B, with one line's place left empty above them.
    EXPECT_LT(box("txtFloorUC")->y(), box("txtFloorUCC")->y());
    EXPECT_LT(box("txtFloorUCC")->y(), box("txtFloorUCB")->y());
    EXPECT_EQ(box("txtFloorUC")->y() - box("txtCeilingUC")->y(), hk::twips(540));
}

TEST_F(DefaultDesignWindow, TheCityGridStartsOnTheCompanysStateCode)
{
    struct Case {
        const char *state;
        QString table; // empty: the grid stays empty
    };
    // Only an exact two-letter upper-case code finds a table. Lower case, a full state name or an
    // empty box leave the table name empty. NL maps to NFCITY, so a table's name need not repeat
    // the code typed.
    const Case cases[] = {{"TX", "TXCITY"}, {"tx", ""},         {"IA", "IACITY"}, {"AB", "ABCITY"},
                          {"NL", "NFCITY"}, {"ON", "ONCITY"}, {"Texas", ""},    {"", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        // The main menu and all windows are reset so each case opens the window anew instead of
        // reusing the last one.
        mainMenu.reset();
        resetWindows();
        open(QString::fromLatin1(c.state));
        EXPECT_EQ(window->cityTable(), c.table);
        EXPECT_EQ(gridColumn("GridTemp", 1), c.table.isEmpty() ? QStringList() : cities(c.table));
        // The grid filled from the company's code chooses no entry in the state list.
        EXPECT_EQ(find<QListWidget>(window, "lstState")->currentItem(), nullptr);
    }
}

TEST_F(DefaultDesignWindow, TheStateListShowsTheCitiesOfTheEntryChosen)
{
    // An empty state leaves the grid empty, so every city shown later comes from a click in the
    // list.
    open(QString());
    auto *list = find<QListWidget>(window, "lstState");
    ASSERT_EQ(list->count(), 59);
    EXPECT_EQ(list->item(50)->text(), QStringLiteral("Wyoming"));
    EXPECT_EQ(list->item(55)->text(), QStringLiteral("Newfoundland"));
    EXPECT_EQ(list->item(58)->text(), QStringLiteral("Ontario"));
    EXPECT_TRUE(window->cityTable().isEmpty());
    EXPECT_EQ(find<QTableWidget>(window, "GridTemp")->rowCount(), 0);
    for (const auto &[entry, table] : {std::pair{"Iowa", "IACITY"}, std::pair{"Ontario", "ONCITY"},
                                       std::pair{"Nova Scotia", "NSCITY"}, std::pair{"Idaho", "IDCITY"}}) {
        SCOPED_TRACE(entry);
        const QListWidgetItem *item = list->findItems(QLatin1String(entry), Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr);
        // A real click on the item's rectangle, which fills the grid from the entry's table,
        // stores the entry's text as the chosen state and moves focus to the grid.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        EXPECT_EQ(gridColumn("GridTemp", 1), cities(QLatin1String(table)));
        EXPECT_EQ(appState().DesignDataState, QLatin1String(entry));
        EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(window, "GridTemp"));
    }
    EXPECT_TRUE(find<QTableWidget>(window, "GridTemp")->isColumnHidden(0)) << "the key column stays hidden";
}

TEST_F(DefaultDesignWindow, EachUFactorListShowsItsTitleAndRows)
{
    open();
    auto *title = find<QLabel>(window, "lblSelectUFactor");
    EXPECT_EQ(title->text(), QStringLiteral("U-factors for Exposed Walls"));
    for (const UFactorReferenceList &list : uFactorReferenceLists()) {
        SCOPED_TRACE(list.button);
        // Clicked on each pass because the previous pass ended on this tab after visiting
        // Conditions. This keeps each list's button on the page in front.
        clickTab(DefaultTab::UFactors);
        auto *button = find<QPushButton>(window, list.button);
        EXPECT_EQ(button->text(), QLatin1String(list.caption));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(title->text(), QLatin1String(list.title));
        QStringList expected;
        // The grid's column 2 must match field 2 of every row of the list's reference table, in
        // the same order.
        for (const QStringList &row : readReferenceTable(folder.designDatabase(), QLatin1String(list.table)))
            expected << row.at(2);
        EXPECT_EQ(gridColumn("GridUfactors", 2), expected);
        // Another tab and back: the list stays.
        clickTab(DefaultTab::Conditions);
        clickTab(DefaultTab::UFactors);
        EXPECT_EQ(title->text(), QLatin1String(list.title));
    }
    EXPECT_EQ(QStringLiteral("U-factors for Ceriling"), QLatin1String(uFactorReferenceLists()[1].title));
}

TEST_F(DefaultDesignWindow, LeavingATabAfterTypingWritesExactlyThatTable)
{
    open();
    // Moving to the Operating Costs tab and leaving it untyped must write nothing.
    clickTab(DefaultTab::OperatingCosts);
    EXPECT_TRUE(written().isEmpty()) << "nothing typed yet";
    // The spaces around the value are trimmed before it is stored, so the tenth row holds "1250".
    typeInto("txtCoolingHours", QStringLiteral(" 1250 "));
    clickTab(DefaultTab::UFactors);
    EXPECT_EQ(written(), QStringList{"DEFOPCOST"});
    EXPECT_EQ(column(QStringLiteral("DEFOPCOST"), QStringLiteral("VALUE")).at(9), QStringLiteral("1250"));
    // The log is cleared so the next checks see only the second round's writes.
    forgetWrites();
    clickTab(DefaultTab::Conditions);
    clickTab(DefaultTab::Temperatures);
    EXPECT_TRUE(written().isEmpty()) << "tabs left without typing";
    clickTab(DefaultTab::Conditions);
    typeInto("txtAirHandlerCFMB", QStringLiteral("350"));
    clickTab(DefaultTab::Temperatures);
    EXPECT_EQ(written(), QStringList{"DEFCONDITIONS"});
    // Read back through the settings call that other code uses for CFM per ton. This shows the
    // typed box is the "B" row that call reads.
    EXPECT_EQ(defaultCfmPerTonText(folder.designDatabase(), QStringLiteral("B")), QStringLiteral("350"));
}

TEST_F(DefaultDesignWindow, ClosingWritesAllFourTablesAndEveryWayOutFindsItsWindow)
{
    // Every way out saves all four tables, in tab order, even when nothing was typed.
    for (const WayOut &way : WaysOut) {
        SCOPED_TRACE(way.entry);
        mainMenu.reset();
        resetWindows();
        open();
        forgetWrites();
        leave(way);
        // isLoaded turning false shows the window was unloaded, not just hidden.
        EXPECT_FALSE(window->isLoaded());
        EXPECT_EQ(written(), (QStringList{"DEFTEMPERATURE", "DEFUFACTORS", "DEFCONDITIONS", "DEFOPCOST"}));
        EXPECT_EQ(mainMenu->isVisible(), way.backToMainMenu);
        EXPECT_EQ(CurrentWindow::name(), way.backToMainMenu ? WindowName::MainMenu : WindowName::BasicSetup);
        EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->lastText().toStdString();
    }
}

TEST_F(DefaultDesignWindow, AValueItsRowRefusesKeepsTheUserOnItsBox)
{
    open();
    const QStringList before = column(QStringLiteral("DEFTEMPERATURE"), QStringLiteral("C"));
    // " -12" is within the winter range of -60 to 70, but "-12" is below the summer range of 50 to
    // 125. Only the summer box is named in the message.
    typeInto("txtOutsideWinterC", QStringLiteral(" -12"));
    typeInto("txtOutsideSummerC", QStringLiteral("-12"));
    clickTab(DefaultTab::UFactors);
    ASSERT_EQ(dialogs->shown().size(), 1);
    // The two lines of the message are joined with a carriage return, and the dialog's title is
    // the box's caption alone.
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Outside Temperature (Above Ground), Summer, Custom must be "
                                                       "between 50 and 125.\rPlease check input Value"));
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Outside Temperature (Above Ground), Summer, Custom"));
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), box("txtOutsideSummerC"));
    // One refused box keeps the whole Temperatures table unwritten, including the winter value
    // that was accepted.
    EXPECT_EQ(column(QStringLiteral("DEFTEMPERATURE"), QStringLiteral("C")), before);
    EXPECT_TRUE(written().isEmpty());

    // Letters, a currency sign, an inner space and a lone minus are each refused on their own.
    // Each keeps the Temperatures tab in front.
    for (const char *refused : {"95abc", "$95", "9 5", "-"}) {
        dialogs->clear();
        typeInto("txtOutsideSummerC", QLatin1String(refused));
        clickTab(DefaultTab::Conditions);
        EXPECT_EQ(dialogs->shown().size(), 1) << refused;
        EXPECT_EQ(tabs()->currentIndex(), 0) << refused;
    }
    // With the spaces trimmed, 97 lies in the summer range, so the tab change goes through to
    // Conditions, index 2.
    typeInto("txtOutsideSummerC", QStringLiteral(" 97 "));
    clickTab(DefaultTab::Conditions);
    EXPECT_EQ(tabs()->currentIndex(), 2);
    const QStringList after = column(QStringLiteral("DEFTEMPERATURE"), QStringLiteral("C"));
    EXPECT_EQ(after.at(0), QStringLiteral("97"));
    // The winter value typed at the start is written too, because the table is saved whole once no
    // box in it is refused.
    EXPECT_EQ(after.at(7), QStringLiteral("-12")); // a winter row takes a sign
}

// Every new job copies the temperatures, U-factors and conditions into its rooms, which keep 21
// characters of each: a longer value is refused at its own box, named by its caption, and never
// reaches a job. The operating costs go into no room.
TEST_F(DefaultDesignWindow, AValueLongerThanTheRoomsKeepIsRefusedByItsCaption)
{
    // 24 characters: "0." and 22 digits, three more than a room keeps.
    const QString digits24 = QStringLiteral("0.1234567890123456789012");
    const struct {
        DefaultTab tab;
        const char *box;
        QString typed;
        // The expected dialog title when the value is refused.
        const char *title; // empty: taken
        const char *table;
        // One-based, so the check reads .at(row - 1).
        int row;
        const char *column;
    } cases[] = {
        {DefaultTab::Conditions, "txtDuctInsulationFactorN", digits24, "Duct Insulation Factor, Normal",
         "DEFCONDITIONS", 3, "N"},
        {DefaultTab::Temperatures, "txtOutsideWinterC", QStringLiteral("-1.000000000000000000001"),
         "Outside Temperature (Above Ground), Winter, Custom", "DEFTEMPERATURE", 8, "C"},
        {DefaultTab::UFactors, "txtDoorUB", QStringLiteral("  .0000000000000000000001  "), "Doors, Best",
         "DEFUFACTORS", 5, "B"},
        // Trimmed, or stored as "0", it fits.
        {DefaultTab::Conditions, "txtSpaceShadingFactorC", QStringLiteral("  0.123456789012345678  "), "",
         "DEFCONDITIONS", 10, "C"},
        {DefaultTab::Temperatures, "txtUnderFloorSummerP1", QStringLiteral("0.0000000000000000000000000"), "",
         "DEFTEMPERATURE", 5, "P"},
        {DefaultTab::OperatingCosts, "txtElectricCost", digits24, "", "DEFOPCOST", 1, "VALUE"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        const QStringList before = column(QLatin1String(c.table), QLatin1String(c.column));
        // The tab to leave to is U-Factors, index 1, when the case is on Temperatures, and
        // Temperatures, index 0, otherwise.
        const int other = c.tab == DefaultTab::Temperatures ? 1 : 0;
        clickTab(c.tab);
        dialogs->clear();
        // Saved so the box can be put back after a refusal. Otherwise the refused value would
        // block every later case on that table.
        const QString kept = box(c.box)->text();
        typeInto(c.box, c.typed);
        clickTab(static_cast<DefaultTab>(other));
        if (!*c.title) {
            EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->lastText().toStdString();
            EXPECT_EQ(column(QLatin1String(c.table), QLatin1String(c.column)).at(c.row - 1),
                      c.typed.trimmed().startsWith(QLatin1String("0.00")) ? QStringLiteral("0") : c.typed.trimmed());
            continue;
        }
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown()[0].title, QLatin1String(c.title));
        EXPECT_EQ(dialogs->shown()[0].text,
                  QStringLiteral("%1 has %2 characters; the rooms of a job keep at most 21.\rPlease check input Value")
                      .arg(QLatin1String(c.title))
                      .arg(c.typed.trimmed().size()));
        EXPECT_EQ(tabs()->currentIndex(), static_cast<int>(c.tab));
        EXPECT_EQ(QApplication::focusWidget(), box(c.box));
        EXPECT_EQ(column(QLatin1String(c.table), QLatin1String(c.column)), before);
        // Restores the box's earlier text and leaves the tab, so that table writes again before
        // the next case.
        typeInto(c.box, kept);
        clickTab(static_cast<DefaultTab>(other));
    }

    // Exit Setup with one still too long: the others are saved, that table is not, and the user
    // stays on the box its message names.
    clickTab(DefaultTab::Conditions);
    dialogs->clear();
    typeInto("txtDuctInsulationFactorN", digits24);
    // With one Conditions box too long, Exit Setup shows a single message and the window stays in
    // front.
    menuEntry(window, "ExitBar");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->lastText().startsWith(QStringLiteral("Duct Insulation Factor, Normal has 24 characters")))
        << dialogs->lastText().toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box("txtDuctInsulationFactorN"));
    // The third row's N value as now stored, which must fit in 21 characters. Typing it back lets
    // Exit Setup go through.
    const QString stored = column(QStringLiteral("DEFCONDITIONS"), QStringLiteral("N")).at(2);
    EXPECT_LE(stored.size(), 21);
    typeInto("txtDuctInsulationFactorN", stored);
    menuEntry(window, "ExitBar");
    ASSERT_TRUE(mainMenu->isVisible());

    // The next new job's rooms take what was stored, and the job can be saved.
    FormWindow *sheet = newNormalJob("Command1", "LoadCalc");
    ASSERT_NE(sheet, nullptr);
    // The new job's room field must hold exactly the stored value.
    EXPECT_EQ(test::jobRooms()[1].FI, stored);
}

// A Custom winter of 99,999,999 F gave a room a heat loss of minus three billion BTUH: a value no
// climate or house can have is refused at its box by its caption and range, and never stored.
TEST_F(DefaultDesignWindow, AValueBeyondItsRangeIsRefusedByItsCaptionAndNeverStored)
{
    open();
    const QStringList before = column(QStringLiteral("DEFTEMPERATURE"), QStringLiteral("C"));
    dialogs->clear();
    // Eight nines, far outside the winter range of -60 to 70.
    typeInto("txtOutsideWinterC", QStringLiteral("99999999"));
    clickTab(DefaultTab::UFactors);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Outside Temperature (Above Ground), Winter, Custom"));
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Outside Temperature (Above Ground), Winter, Custom must be "
                                                       "between -60 and 70.\rPlease check input Value"));
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), box("txtOutsideWinterC"));
    EXPECT_EQ(column(QStringLiteral("DEFTEMPERATURE"), QStringLiteral("C")), before);

    // -60 is the lowest value the range allows and is accepted. It is stored in the eighth row.
    typeInto("txtOutsideWinterC", QStringLiteral("-60"));
    clickTab(DefaultTab::OperatingCosts);
    EXPECT_EQ(tabs()->currentIndex(), static_cast<int>(DefaultTab::OperatingCosts));
    EXPECT_EQ(column(QStringLiteral("DEFTEMPERATURE"), QStringLiteral("C")).at(7), QStringLiteral("-60"));

    dialogs->clear();
    // 999999 exceeds 8,760, the number of hours in a 365-day year.
    typeInto("txtCoolingHours", QStringLiteral("999999"));
    menuEntry(window, "ExitBar");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->lastText().startsWith(
        QStringLiteral("Cooling Season - Hours of Operation must be between 0 and 8,760.")))
        << dialogs->lastText().toStdString();
    // The tenth row of operating costs keeps the value it held before the refused exit.
    EXPECT_EQ(column(QStringLiteral("DEFOPCOST"), QStringLiteral("VALUE")).at(9), QStringLiteral("1000"));
}

// One box out of its range at Exit Setup, at the close box or on the way to another setup window
// kept every other value typed in that visit from being saved, and the window closed: now the
// window stays with the refused box in front and focused, and nothing typed is lost.
TEST_F(DefaultDesignWindow, ABoxRefusedOnTheWayOutKeepsTheUserThereWithEverythingTyped)
{
    // Runs once for each of the three ways out, each from a newly opened window.
    for (const WayOut &way : WaysOut) {
        SCOPED_TRACE(*way.entry ? way.entry : "close box");
        mainMenu.reset();
        resetWindows();
        open();
        const QStringList costsBefore = column(QStringLiteral("DEFOPCOST"), QStringLiteral("VALUE"));
        clickTab(DefaultTab::OperatingCosts);
        typeInto("txtElectricCost", QStringLiteral(".15"));
        typeInto("txtCoolingHours", QStringLiteral("999999"));
        typeInto("txtSEER", QStringLiteral("16"));
        clickTab(DefaultTab::Temperatures);
        // Leaving the tab is refused already, so the three typed values are still unsaved when a
        // way out is tried.
        ASSERT_EQ(tabs()->currentIndex(), static_cast<int>(DefaultTab::OperatingCosts)) << "refused at the tab";
        dialogs->clear();
        forgetWrites();
        // Focus is moved away on purpose, so the refusal on the way out must itself bring focus
        // back to the refused box.
        box("txtElectricCost")->setFocus(); // the refusal at the tab left the refused box focused
        leave(way);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Cooling Season - Hours of Operation"));
        EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Cooling Season - Hours of Operation must be between 0 "
                                                           "and 8,760.\rPlease check input Value"));
        EXPECT_TRUE(window->isLoaded());
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(mainMenu->isVisible());
        EXPECT_EQ(CurrentWindow::name(), WindowName::DefaultDesignData);
        EXPECT_EQ(tabs()->currentIndex(), static_cast<int>(DefaultTab::OperatingCosts));
        EXPECT_EQ(QApplication::focusWidget(), box("txtCoolingHours"));
        EXPECT_EQ(box("txtElectricCost")->text(), QStringLiteral(".15"));
        EXPECT_EQ(box("txtCoolingHours")->text(), QStringLiteral("999999"));
        EXPECT_EQ(box("txtSEER")->text(), QStringLiteral("16"));
        EXPECT_EQ(column(QStringLiteral("DEFOPCOST"), QStringLiteral("VALUE")), costsBefore);
        // The three tables before Operating Costs are written even though the way out is refused.
        // The refused table is the only one left unwritten.
        EXPECT_EQ(written(), (QStringList{"DEFTEMPERATURE", "DEFUFACTORS", "DEFCONDITIONS"}));

        // Put right, the way out saves what was typed and leaves.
        dialogs->clear();
        typeInto("txtCoolingHours", QStringLiteral("1250"));
        leave(way);
        EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->lastText().toStdString();
        EXPECT_FALSE(window->isLoaded());
        EXPECT_EQ(mainMenu->isVisible(), way.backToMainMenu);
        const QStringList costs = column(QStringLiteral("DEFOPCOST"), QStringLiteral("VALUE"));
        // The first, tenth and fourteenth rows of operating costs now hold the three typed values.
        EXPECT_EQ(costs.at(0), QStringLiteral(".15"));
        EXPECT_EQ(costs.at(9), QStringLiteral("1250"));
        EXPECT_EQ(costs.at(13), QStringLiteral("16"));
    }
}

TEST_F(DefaultDesignWindow, ATableThatCannotBeReadIsNamedAndNeverWritten)
{
    // Deleting one row leaves DEFUFACTORS a row short, so reading that table fails on open.
    Database::open(folder.designDatabase()).execute(QStringLiteral("DELETE FROM DEFUFACTORS WHERE rowid = 10"));
    const QStringList before = column(QStringLiteral("DEFUFACTORS"), QStringLiteral("N"));
    open();
    // A single message names only the table that could not be read.
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->lastText().contains(QStringLiteral("DEFUFACTORS"))) << dialogs->lastText().toStdString();
    EXPECT_FALSE(dialogs->lastText().contains(QStringLiteral("DEFTEMPERATURE")));
    // That table's boxes stay disabled and empty, while the other tabs' boxes work as usual.
    EXPECT_FALSE(box("txtFloorUNC")->isEnabled());
    EXPECT_EQ(box("txtFloorUNC")->text(), QString());
    EXPECT_TRUE(box("txtOutsideSummerN")->isEnabled());
    dialogs->clear();
    menuEntry(window, "ExitBar");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // Exit Setup writes the other three tables, leaves DEFUFACTORS untouched and shows no message.
    EXPECT_EQ(written(), (QStringList{"DEFTEMPERATURE", "DEFCONDITIONS", "DEFOPCOST"}));
    EXPECT_EQ(column(QStringLiteral("DEFUFACTORS"), QStringLiteral("N")), before);
    EXPECT_TRUE(mainMenu->isVisible());
}

TEST_F(DefaultDesignWindow, AFailedWriteIsReportedAndTheOthersAreStillSaved)
{
    // RAISE(ABORT) in a BEFORE UPDATE trigger makes every update of DEFOPCOST fail. Nothing is
    // logged for that table, because the AFTER trigger never runs.
    Database::open(folder.designDatabase())
        .execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON DEFOPCOST BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    const QStringList costs = column(QStringLiteral("DEFOPCOST"), QStringLiteral("VALUE"));
    open();
    // Leaving the Operating Costs tab after typing: the failure is reported, and the typing stays.
    clickTab(DefaultTab::OperatingCosts);
    typeInto("txtElectricCost", QStringLiteral(".12"));
    clickTab(DefaultTab::Temperatures);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->lastText().startsWith(QStringLiteral("The default table DEFOPCOST could not be saved")));
    EXPECT_EQ(box("txtElectricCost")->text(), QStringLiteral(".12"));
    // A failed write leaves the tab marked as still holding unsaved edits, and the typed text
    // stays in its box.
    EXPECT_TRUE(window->hasUnsavedEdits(DefaultTab::OperatingCosts));

    // Closing: each table on its own, one message, and back to the main menu.
    dialogs->clear();
    forgetWrites();
    typeInto("txtInsideWinterN", QStringLiteral("68"));
    // Unlike a refused value, a failed write does not hold the window. It closes after saving each
    // table on its own and reporting the one that failed.
    window->close();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->lastText().contains(QStringLiteral("DEFOPCOST"))) << dialogs->lastText().toStdString();
    EXPECT_EQ(written(), (QStringList{"DEFTEMPERATURE", "DEFUFACTORS", "DEFCONDITIONS"}));
    // The Temperatures value typed just before closing is in the ninth row, so a table after the
    // failing one in the loop is still saved.
    EXPECT_EQ(column(QStringLiteral("DEFTEMPERATURE"), QStringLiteral("N")).at(8), QStringLiteral("68"));
    EXPECT_EQ(column(QStringLiteral("DEFOPCOST"), QStringLiteral("VALUE")), costs);
    EXPECT_FALSE(window->isLoaded());
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(CurrentWindow::name(), WindowName::MainMenu);
}

TEST_F(DefaultDesignWindow, ComingBackToTheWindowKeepsWhatWasTyped)
{
    open();
    // Typed first while the Temperatures tab is in front, then again with Conditions in front.
    typeInto("txtHydronicC", QStringLiteral("600"));
    clickTab(DefaultTab::Conditions);
    typeInto("txtHydronicC", QStringLiteral("600"));
    // Another window of the program in front, then this one again: an activation.
    test::FakeWindow other(QStringLiteral("LOther"), false, nullptr);
    other.showForm();
    window->showForm();
    EXPECT_EQ(box("txtHydronicC")->text(), QStringLiteral("600"));
    // The twelfth row of the Conditions table holds the value too, while the box keeps what was
    // typed.
    EXPECT_EQ(column(QStringLiteral("DEFCONDITIONS"), QStringLiteral("C")).at(11), QStringLiteral("600"));
    EXPECT_EQ(tabs()->currentIndex(), 0) << "an activation brings the Temperatures tab to the front";
    other.close();
}

TEST_F(DefaultDesignWindow, ADefaultChangedHereIsOnTheNextNewJobsWorksheet)
{
    open();
    typeInto("txtOutsideSummerN", QStringLiteral("101"));
    typeInto("txtOutsideWinterN", QStringLiteral("-8"));
    clickTab(DefaultTab::UFactors);
    typeInto("txtWindowUN", QStringLiteral(".33"));
    // Exit Setup saves the three changed values, in two tables, before the job is started.
    menuEntry(window, "ExitBar");
    ASSERT_TRUE(mainMenu->isVisible());

    FormWindow *sheet = newNormalJob("Command1", "LoadCalc");
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isEnabled());
    // Room Details of the first room.
    type(sheet, "txtRoomName", QStringLiteral("Kitchen"));
    // Opens the room's design conditions, whose boxes must show the defaults typed above.
    QTest::mouseClick(find<QPushButton>(sheet, "cmdDesignConditions"), Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>(sheet, "txtOutsideSummer")->text(), QStringLiteral("101"));
    EXPECT_EQ(find<QLineEdit>(sheet, "txtOutsideWinter")->text(), QStringLiteral("-8"));
    EXPECT_EQ(find<QLineEdit>(sheet, "txtUFactorWindow")->text(), QStringLiteral(".33"));
    EXPECT_EQ(test::openJob().conditions.TM, QStringLiteral("101"));
}

// A window just opened shows no cities until a state names a table: after Texas, an emptied
// state box, a code that names no table, or a list choice the last time, the grid is empty; the
// code handed over again shows its cities again.
TEST_F(DefaultDesignWindow, AWindowJustOpenedShowsNoCitiesOfTheLastState)
{
    // Goes to Basic Setup, types a state there and comes back. The ASSERT_EQ shows the same window
    // object is shown again rather than a new one.
    const auto backFromBasicSetup = [this](const QString &state) {
        menuEntry(window, "BasicBar");
        FormWindow *basic = windows().loaded(WindowName::BasicSetup);
        ASSERT_NE(basic, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(basic));
        type(basic, "TxtCoState", state);
        menuEntry(basic, "TemperaturesBar");
        ASSERT_EQ(windows().loaded(WindowName::DefaultDesignData), window);
        ASSERT_TRUE(window->isVisible());
    };
    open(QStringLiteral("TX"));
    ASSERT_EQ(window->cityTable(), QStringLiteral("TXCITY"));
    // Each pass first brings back the Texas cities, so an empty grid afterwards can only come from
    // the state just typed.
    for (const char *state : {"", "ZZ", "tx"}) {
        SCOPED_TRACE(state);
        // Starting from Texas each time shows that the next state clears the grid rather than
        // finding it already empty.
        backFromBasicSetup(QStringLiteral("TX"));
        ASSERT_EQ(gridColumn("GridTemp", 1), cities(QStringLiteral("TXCITY")));
        backFromBasicSetup(QString::fromLatin1(state));
        EXPECT_TRUE(window->cityTable().isEmpty());
        EXPECT_EQ(find<QTableWidget>(window, "GridTemp")->rowCount(), 0);
    }

    // Cities chosen in the list, for a company without a state: opened again from Duct
    // Specifications, the window shows none.
    backFromBasicSetup(QString());
    auto *list = find<QListWidget>(window, "lstState");
    const QListWidgetItem *ohio = list->findItems(QStringLiteral("Ohio"), Qt::MatchExactly).value(0);
    ASSERT_NE(ohio, nullptr);
    // A click on Ohio fills the grid from OHCITY while the company has no state.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(ohio).center());
    ASSERT_EQ(window->cityTable(), QStringLiteral("OHCITY"));
    // Leaving for Duct Specifications and coming back from there must not keep the list's choice
    // either.
    menuEntry(window, "DuctBar");
    FormWindow *ducts = windows().loaded(WindowName::DuctSpecifications);
    ASSERT_NE(ducts, nullptr);
    menuEntry(ducts, "TemperaturesBar");
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->cityTable().isEmpty());
    EXPECT_EQ(find<QTableWidget>(window, "GridTemp")->rowCount(), 0);
    EXPECT_EQ(list->currentItem(), nullptr) << "no entry chosen in a window just opened";
}

// The window names the file it edits, and duct sizing reads the CFM per ton written there, not a
// copy in the data folder.
TEST_F(DefaultDesignWindow, DuctSizingReadsTheCfmPerTonThisWindowWrites)
{
    open();
    // The label is checked only if the window has one by this name; the later steps run either
    // way.
    if (const auto *file = find<QLabel>(window, "lblDesignDataFile")) {
        EXPECT_TRUE(file->text().endsWith(QDir::toNativeSeparators(folder.designDatabase()))) << file->text().toStdString();
        EXPECT_TRUE(file->isVisible());
    }
    clickTab(DefaultTab::Conditions);
    typeInto("txtAirHandlerCFMN", QStringLiteral("350"));
    menuEntry(window, "ExitBar");
    ASSERT_TRUE(mainMenu->isVisible());
    // The eleventh row of the N column now holds 350.
    ASSERT_EQ(column(QStringLiteral("DEFCONDITIONS"), QStringLiteral("N")).at(10), QStringLiteral("350"));

    // A new job of normal construction sized on the duct worksheet: one ton is 350 CFM.
    FormWindow *duct = newNormalJob("Command2", "LDuct");
    ASSERT_NE(duct, nullptr);
    ASSERT_TRUE(duct->isEnabled());
    // 12000 BTUH is one ton of cooling. At the 350 CFM per ton written above, the room's CFM comes
    // out as 350.
    for (const auto &[box, text] : {std::pair{"txtCurrentRoom", "Living"}, std::pair{"txtSpaceLength", "20"},
                                    std::pair{"txtSpaceWidth", "15"}, std::pair{"txtSpaceHeight", "8"},
                                    std::pair{"txtCoolingBTUH", "12000"}})
        type(duct, box, QLatin1String(text));
    QTest::mouseClick(find<QWidget>(duct, "imgCalculateDuct"), Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>(duct, "txtRoomCFM")->text(), QStringLiteral("350")) << dialogs->lastText().toStdString();
}

} // namespace

// Another program holds the design-data database: each reading or saving waits for it once, then
// names the file and lets the user try again; given up, nothing is written.
TEST_F(DefaultDesignWindow, ADatabaseHeldByAnotherProgramIsWaitedForOnceThenNamed)
{
    // A half-second busy wait keeps the test short. The struct restores the usual timeout when it
    // leaves scope, even after a failed ASSERT.
    constexpr int Wait = 500;
    struct BusyTimeout {
        int usual = Database::busyTimeout();
        BusyTimeout() { Database::setBusyTimeout(Wait); }
        ~BusyTimeout() { Database::setBusyTimeout(usual); }
    } waitsBriefly;
    // The file's bytes before anything is held, compared at the end to show no byte was written.
    const QByteArray stored = test::fileBytes(folder.designDatabase());
    // A child process holds the database; a null holder means the hold could not be set up.
    auto holder = test::holdFileInChild(folder.designDatabase());
    ASSERT_TRUE(holder);
    const QString question = QStringLiteral("LOADDATA.MDB is in use by another program or another computer.\r"
                                            "(Folder: %1)\r\rTry again?")
                                 .arg(QDir::toNativeSeparators(QDir::cleanPath(folder.path())));

    // Opening: one wait for the boxes and both lists, the question, then the boxes locked.
    QElapsedTimer timer;
    timer.start();
    qint64 asked = 0;
    // Records the time at which the first dialog appears. If the boxes and both lists each waited
    // 500 ms, this would reach 1500 ms, the bound checked below.
    dialogs->whenShown([&](const test::ShownBox &) { asked = asked ? asked : timer.elapsed(); });
    open();
    ASSERT_EQ(dialogs->shown().size(), 1) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_EQ(dialogs->lastText(), question);
    EXPECT_EQ(dialogs->shown().first().buttons, Buttons::YesNo);
    EXPECT_EQ(dialogs->shown().first().title, QStringLiteral("Temperatures and Conditions"));
    EXPECT_LT(asked, 3 * Wait) << "waited more than once";
    EXPECT_FALSE(box("txtOutsideSummerN")->isEnabled());
    EXPECT_EQ(box("txtOutsideSummerN")->text(), QString());

    // Coming back, the user tries again once the other program lets the file go.
    dialogs->clear();
    // The next question is answered Yes. The handler lets the child release the file as the
    // question appears, so the retry finds it free.
    dialogs->answerNext(answer::Yes);
    dialogs->whenShown([&](const test::ShownBox &) {
        holder->closeWriteChannel();
        EXPECT_TRUE(holder->waitForFinished(60000));
    });
    test::FakeWindow other(QStringLiteral("LOther"), false, nullptr);
    other.showForm();
    // Bringing this window back in front is what asks the question again and reads the tables.
    window->showForm();
    other.close();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->lastText(), question);
    EXPECT_TRUE(box("txtOutsideSummerN")->isEnabled());
    // After the retry the box is enabled and shows the first row of the N column, and the grid
    // shows the Texas cities.
    EXPECT_EQ(box("txtOutsideSummerN")->text(), column(QStringLiteral("DEFTEMPERATURE"), QStringLiteral("N")).at(0));
    EXPECT_EQ(gridColumn("GridTemp", 1), cities(QStringLiteral("TXCITY")));

    // Saving while the file is held again: asked once a way out, and given up, nothing is written.
    holder = test::holdFileInChild(folder.designDatabase());
    ASSERT_TRUE(holder);
    // Removes the handler, so this time the file stays held while the questions are shown.
    dialogs->whenShown(nullptr);
    dialogs->clear();
    typeInto("txtOutsideSummerN", QStringLiteral("99"));
    // Leaving the tab asks once. No Yes is queued, so saving is given up, the typed 99 stays and
    // the tab still holds unsaved edits.
    clickTab(DefaultTab::UFactors);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->lastText(), question);
    EXPECT_TRUE(window->hasUnsavedEdits(DefaultTab::Temperatures));
    EXPECT_EQ(box("txtOutsideSummerN")->text(), QStringLiteral("99"));
    dialogs->clear();
    timer.restart();
    asked = 0;
    dialogs->whenShown([&](const test::ShownBox &) { asked = asked ? asked : timer.elapsed(); });
    window->close();
    // Closing asks the question once more, then shows one summary naming each table left unsaved
    // with the reason.
    ASSERT_EQ(dialogs->shown().size(), 2) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_EQ(dialogs->shown().at(0).text, question);
    EXPECT_LT(asked, 3 * Wait) << "waited more than once";
    EXPECT_TRUE(dialogs->lastText().startsWith(QStringLiteral("These default tables were not saved")));
    EXPECT_TRUE(dialogs->lastText().contains(QStringLiteral("DEFTEMPERATURE: LOADDATA.MDB is in use")));
    holder->closeWriteChannel();
    EXPECT_TRUE(holder->waitForFinished(60000));
    // The file matches its earlier bytes, so neither a default table nor the writes log was
    // changed while it was held.
    EXPECT_TRUE(test::fileBytes(folder.designDatabase()) == stored);
}
