// The duct specifications window DuctSpecificationsWindow and the report notes window ReportNotesWindow: reached from
// Basic Setup, filled from the data folder's settings copy on activation, written back on every
// way out; what cannot be read is never written; a failed write is one message and changes nothing.

#include "SetupFixture.h"

#include "app/StartUp.h"
#include "engine/DuctSizing.h"
#include "setup/maintenance/DuctSpecBoxes.h"
#include "setup/maintenance/DuctSpecificationsWindow.h"
#include "setup/maintenance/ReportNoteBoxes.h"
#include "shared/Twips.h"
#include "shared/widgets/Beep.h"
#include "shared/widgets/CurrentWindow.h"
#include "support/WindowNamed.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace hk;
using namespace hk::setup;
using hk::app::windows;
using hk::test::SetupFixture;

namespace {

// Lists each action on the window's menu bar as "objectName=text", in bar order, so one comparison
// checks both the entries and their order.
QStringList menuEntries(const QWidget *window)
{
    QStringList entries;
    for (QAction *entry : window->findChild<QMenuBar *>()->actions())
        entries << entry->objectName() + QLatin1Char('=') + entry->text();
    return entries;
}

// Fixture for the duct specifications window; the window opened last is kept in `window` so each
// helper finds its boxes there.
class DuctSpecifications : public SetupFixture {
protected:
    // Goes through the main menu to Basic Setup and its "DuctBar" entry; the fixture's helper
    // already expects the window to be loaded and active.
    FormWindow *open() { return window = openFromBasicSetup("DuctBar", QStringLiteral("LSetup5")); }
    QLineEdit *box(const QString &name) const { return find<QLineEdit>(window, qPrintable(name)); }
    // With no file given it reads the data folder's copy; passing another file, such as the
    // program folder's, shows which copy a write reached.
    QString storedSize(const QString &field, const QString &file = {}) const
    {
        return stored(file.isEmpty() ? data.settingsDatabase() : file, QStringLiteral("DuctSpec"), field);
    }
    // Every field of the data folder's DuctSpec gets its own text: "<field>!".
    void giveEveryFieldItsOwnSize()
    {
        // Writes each field of the one DuctSpec row, so with no WHERE clause every row the table
        // holds gets the same text, e.g. SDSize1 becomes "SDSize1!".
        Database db = dataSettings();
        for (const settings::RowField &row : ductSpecBoxes())
            db.execute(QStringLiteral("UPDATE DuctSpec SET \"%1\" = ?").arg(row.field), {row.field + QLatin1Char('!')});
    }

    FormWindow *window = nullptr;
};

// Checks the window itself, its menu, that every box shows its own field's text, and how a
// too-long paste is refused.
TEST_F(DuctSpecifications, OpensFromBasicSetupWithEachBandBoxOnItsOwnField)
{
    // Seeded before opening, because the window reads the table when it is activated.
    giveEveryFieldItsOwnSize();
    open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hestwick Kelvoran - Duct Specifications"));
    EXPECT_EQ(CurrentWindow::name(), WindowName::DuctSpecifications);
    EXPECT_FALSE(mainMenu->isVisible());
    // Opening this window unloads Basic Setup.
    EXPECT_EQ(windows().loaded(WindowName::BasicSetup), nullptr);
    EXPECT_EQ(menuEntries(window), (QStringList{"ExitBar=Exit Setup", "BasicBar=Basic Setup",
                                                "TemperaturesBar=Temperatures and Conditions",
                                                "PrintBar=Print Setup", "MaintenanceBar=Program Maintenance",
                                                "HelpBar=Help"}));
    QSet<QString> shown;
    for (const settings::RowField &row : ductSpecBoxes()) {
        // The box name is streamed so a failure points at the box whose text did not match.
        EXPECT_EQ(box(row.box)->text(), row.field + QLatin1Char('!')) << row.box.toStdString();
        EXPECT_EQ(test::typingLimit(box(row.box)), 20);
        EXPECT_TRUE(box(row.box)->isEnabled());
        shown.insert(box(row.box)->text());
    }
    // 64 distinct texts across 64 boxes proves that no two boxes show the same field.
    EXPECT_EQ(shown.size(), 64);
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // A size too long for its field is refused whole, by its column and band.
    const QString grille = box("txtSupplyGrill2")->text();
    // The pasted size has 28 characters against the box's limit of 20, so the whole paste is
    // refused and the earlier text stays.
    test::pasteOver(box("txtSupplyGrill2"), QStringLiteral("12 x 12 stamped steel louvre"));
    EXPECT_EQ(box("txtSupplyGrill2")->text(), grille);
    // Exactly one message, naming the column and the band of the box.
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->shown().back().text.startsWith(
        "Supply Grills, 50 to 100 CFM takes at most 20 characters.\rThe text would have 28;"))
        << dialogs->lastText().toStdString();
    // The label shows the native path of the data folder's copy, which is the copy being edited.
    EXPECT_TRUE(find<QLabel>(window, "lblSettingsFile")->text().endsWith(QDir::toNativeSeparators(data.settingsDatabase())));
}

// Starting on the first box, 63 Tab presses visit all 64 boxes: each duct box is followed by its
// grille box, the 9 supply rows come before the 23 return rows, so index 17 is the 9th supply
// grille and index 63 is the 23rd return grille.
TEST_F(DuctSpecifications, TheTabKeyRunsRowByRowDuctBeforeGrille)
{
    open();
    QStringList order{QStringLiteral("txtSupplyDuct1")};
    box(order.front())->setFocus();
    for (int step = 1; step < 64; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order[1], QStringLiteral("txtSupplyGrill1"));
    EXPECT_EQ(order[17], QStringLiteral("txtSupplyGrill9"));
    EXPECT_EQ(order[18], QStringLiteral("txtReturnDuct1"));
    EXPECT_EQ(order[63], QStringLiteral("txtReturnGrill23"));
}

// However it was left (scrolled to the bottom, the cursor in the last box), the window opens at
// its top with the cursor in the first box; the same after Program Maintenance's other windows.
TEST_F(DuctSpecifications, OpensAtItsTopWithTheFirstBoxFocused)
{
    // Covers leaving by Exit Setup and by Print Setup, since both ways must reset the window for
    // its next opening.
    for (const char *wayOut : {"ExitBar", "PrintBar"}) {
        SCOPED_TRACE(wayOut);
        open();
        auto *bar = find<QScrollBar>(window, "VScroll1");
        QWidget *panel = find<QWidget>(window, "PixScroll");
        EXPECT_EQ(QApplication::focusWidget(), box(QStringLiteral("txtSupplyDuct1")));
        box(QStringLiteral("txtReturnDuct23"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), box(QStringLiteral("txtReturnGrill23")));
        ASSERT_GT(bar->value(), 0);
        // Print Setup opens Report Notes, which is closed so that the next open() starts again
        // from the main menu.
        menuEntry(window, wayOut);
        if (FormWindow *other = windows().loaded(WindowName::ReportNotes))
            other->close();

        open();
        // Lets queued scroll and focus work finish before the window's position and focus are
        // checked.
        QApplication::processEvents();
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(panel->y(), 0);
        EXPECT_EQ(QApplication::focusWidget(), box(QStringLiteral("txtSupplyDuct1")));
        menuEntry(window, "ExitBar");
    }
}

// Each way out (the Exit entry, the close box, the Print Setup entry) must save the typed size
// before the window unloads.
TEST_F(DuctSpecifications, EveryWayOutStoresWhatWasTypedInTheDataFoldersCopy)
{
    struct Way {
        const char *entry; // empty: the close box
        bool backToMainMenu;
        const char *next;
    };
    // An empty entry means the close box; `next` names the window that should follow, empty when
    // the main menu returns.
    const Way ways[] = {{"ExitBar", true, ""}, {"", true, ""}, {"PrintBar", false, "LPrintSetup"}};
    int typed = 0;
    for (const Way &way : ways) {
        SCOPED_TRACE(way.entry);
        open();
        // A different size on each pass (" 1 x 6 ", " 2 x 6 ", and so on), so a value left over
        // from an earlier pass cannot pass; the blanks at both ends must be stored as typed.
        const QString size = QStringLiteral(" %1 x 6 ").arg(++typed);
        type(window, "txtReturnGrill7", size);
        if (*way.entry)
            menuEntry(window, way.entry);
        else
            window->close();
        EXPECT_FALSE(window->isLoaded());
        EXPECT_EQ(storedSize(QStringLiteral("RGSize7")), size);
        EXPECT_EQ(mainMenu->isVisible(), way.backToMainMenu);
        if (*way.next) {
            EXPECT_EQ(CurrentWindow::name(), windowNamed(QLatin1String(way.next)));
        }
        EXPECT_TRUE(dialogs->shown().isEmpty());
        // The following window is closed so the next pass can open this window from Basic Setup
        // again.
        if (*way.next)
            if (FormWindow *next = windows().loaded(windowNamed(QLatin1String(way.next))))
                next->close();
    }
    // The program folder's copy is not the one the sizes are kept in.
    EXPECT_EQ(storedSize(QStringLiteral("RGSize7"), folder.settingsDatabase()), QStringLiteral("20 x 14"));
}

// The run sizes ducts with what the next start reads: the sizes typed here at once, and the same
// after a restart.
TEST_F(DuctSpecifications, ASizeTypedHereIsTheOneDuctSizingTakesAtOnceAndAfterTheNextStart)
{
    // Band 3 is typed, and the test relies on a supply of 120 falling in that band.
    open();
    type(window, "txtSupplyDuct3", QStringLiteral("7 flex"));
    type(window, "txtSupplyGrill3", QStringLiteral("12 x 4"));
    menuEntry(window, "ExitBar");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // Leaving the window must also refresh the running program's duct size tables, not only the
    // file.
    EXPECT_EQ(engine::supplySizes(120.0f, appState().DuctSizes), (engine::DuctPair{"7 flex", "12 x 4"}));
    const DuctSizeTables run = appState().DuctSizes;

    // Drops the main menu, every window and the loaded sizes, so startMainMenu must read them
    // again from the data folder's copy.
    mainMenu.reset();
    resetWindows();
    appState().DuctSizes = {};
    startMainMenu();
    EXPECT_EQ(engine::supplySizes(120.0f, appState().DuctSizes), (engine::DuctPair{"7 flex", "12 x 4"}));
    // The tables read at restart must equal those the window left in memory, all four of them.
    EXPECT_TRUE(appState().DuctSizes.SupplyDuctSizes == run.SupplyDuctSizes
                && appState().DuctSizes.SupplyGrilleSizes == run.SupplyGrilleSizes
                && appState().DuctSizes.ReturnDuctSizes == run.ReturnDuctSizes
                && appState().DuctSizes.ReturnGrilleSizes == run.ReturnGrilleSizes);
}

TEST_F(DuctSpecifications, AFieldThatCannotBeReadIsReportedLockedAndNeverWritten)
{
    // With RGSize23 gone, only that box fails to read; the other 63 boxes are still loaded and
    // saved.
    dataSettings().execute(QStringLiteral("ALTER TABLE DuctSpec DROP COLUMN RGSize23"));
    open();
    ASSERT_EQ(dialogs->shown().size(), 1);
    const QString message = dialogs->lastText();
    EXPECT_TRUE(message.contains(QStringLiteral("RGSize23"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(data.settingsDatabase()))) << message.toStdString();
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Duct Specifications"));
    // The unread box is disabled and empty, so nothing can be typed into it.
    EXPECT_FALSE(box(QStringLiteral("txtReturnGrill23"))->isEnabled());
    EXPECT_EQ(box(QStringLiteral("txtReturnGrill23"))->text(), QString());
    type(window, "txtSupplyDuct1", QStringLiteral("4"));
    // The load message is cleared, so the check after Exit sees only messages raised by the save.
    dialogs->clear();
    menuEntry(window, "ExitBar");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // The change is saved while the neighbouring RGSize22 keeps its stored value.
    EXPECT_EQ(storedSize(QStringLiteral("SDSize1")), QStringLiteral("4"));
    EXPECT_EQ(storedSize(QStringLiteral("RGSize22")), QStringLiteral("36 x 36 (2)"));
}

TEST_F(DuctSpecifications, ATableThatCannotBeReadIsNeverOverwrittenWithEmptyBoxes)
{
    // An empty table, a missing table and a missing file; each case gets its own fresh data
    // folder.
    const QStringList cases[] = {{"DELETE FROM DuctSpec"}, {"DROP TABLE DuctSpec"}, {"remove the file"}};
    for (const QStringList &c : cases) {
        SCOPED_TRACE(c.front().toStdString());
        // Reset before each case, so the next main menu start reads the NetworkPath that points at
        // this case's folder.
        mainMenu.reset();
        resetWindows();
        test::TempDataFolder fresh;
        onSettings(QStringLiteral("UPDATE Table1 SET NetworkPath = ?"), {fresh.path()});
        // Either remove the file or run the case's SQL on the fresh copy.
        if (c.front().startsWith(QLatin1String("remove")))
            QFile::remove(fresh.settingsDatabase());
        else
            Database::open(fresh.settingsDatabase()).execute(c.front());
        open();
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_TRUE(dialogs->lastText().startsWith(QStringLiteral("The duct sizes could not be read from ")));
        // With the whole row unreadable, every size box is disabled.
        for (QLineEdit *size : static_cast<DuctSpecificationsWindow *>(window)->sizeBoxes())
            EXPECT_FALSE(size->isEnabled());
        dialogs->clear();
        window->close();
        EXPECT_TRUE(dialogs->shown().isEmpty());
        EXPECT_TRUE(mainMenu->isVisible());
        // Closing must neither insert a row, recreate a dropped table nor recreate a removed file.
        if (!c.front().startsWith(QLatin1String("remove")))
            EXPECT_EQ(Database::open(fresh.settingsDatabase()).tableNames().contains(QStringLiteral("DuctSpec")),
                      !c.front().startsWith(QLatin1String("DROP")));
        else
            EXPECT_FALSE(QFile::exists(fresh.settingsDatabase()));
    }
}

TEST_F(DuctSpecifications, AFailedWriteIsOneMessageAndLeavesEverySizeAsItWas)
{
    open();
    // Every box is changed, so an unguarded write would touch every field.
    for (QLineEdit *size : static_cast<DuctSpecificationsWindow *>(window)->sizeBoxes())
        size->setText(QStringLiteral("changed"));
    // The trigger aborts any UPDATE of DuctSpec, so the write fails inside the database after the
    // window has collected every box.
    dataSettings().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON DuctSpec "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    menuEntry(window, "ExitBar");
    ASSERT_EQ(dialogs->shown().size(), 1);
    // The message has two blanks after the colon and is shown under the "Program Error" title.
    EXPECT_TRUE(dialogs->lastText().startsWith(QStringLiteral("Error exiting 'Other Settings':  ")));
    EXPECT_TRUE(dialogs->lastText().contains(QDir::toNativeSeparators(data.settingsDatabase())));
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Program Error"));
    // The seeded values of the first and last fields stay, so none of the 64 changes was kept.
    EXPECT_EQ(storedSize(QStringLiteral("SDSize1")), QStringLiteral("5"));
    EXPECT_EQ(storedSize(QStringLiteral("RGSize23")), QStringLiteral("30 x 30 (3)"));
    // Even after the failed write the window unloads and the main menu returns.
    EXPECT_FALSE(window->isLoaded());
    EXPECT_TRUE(mainMenu->isVisible());
}

TEST_F(DuctSpecifications, TheTableScrollsARowOfBoxesAtATime)
{
    open();
    auto *bar = find<QScrollBar>(window, "VScroll1");
    auto *panel = find<QWidget>(window, "PixScroll");
    // One step moves by one row of boxes: 270, then 540.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 270);
    EXPECT_EQ(panel->y(), twips(-270));
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 540);
    // One page up from 540 clamps to 0.
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar->value(), 0) << "a page is the visible rows less one";
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // One page from 0 is 4785 less one row of 270, that is 4515, because a page is the visible
    // rows less one.
    EXPECT_EQ(bar->value(), 4785 - 270);
    const int beeps = beepCount();
    // Jumping to the maximum, 5015, beeps once; the panel's y follows the bar's value converted
    // from twips.
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(bar->value(), 5015);
    EXPECT_EQ(panel->y(), twips(-5015));
    EXPECT_EQ(beepCount(), beeps + 1);
}

// Fixture for the report notes window, which is reached through Basic Setup's Print Setup entry.
class ReportNotesWindow : public SetupFixture {
protected:
    FormWindow *open() { return window = openFromBasicSetup("PrintBar", QStringLiteral("LPrintSetup")); }
    QPlainTextEdit *note(const char *name) const { return find<QPlainTextEdit>(window, name); }
    QString storedNote(const char *field) const
    {
        return stored(data.settingsDatabase(), QStringLiteral("PrintText"), QLatin1String(field));
    }

    FormWindow *window = nullptr;
};

TEST_F(ReportNotesWindow, OpensFromBasicSetupWithTheSevenTextsOfTheDataFolder)
{
    // Gives every field except CoolNote a known text; CoolNote is NULL, and LoadNote holds a CR LF
    // break.
    dataSettings().execute(QStringLiteral("UPDATE PrintText SET BidTitle = 'Quote', LoadNote = ?, CoolNote = NULL, "
                                          "HeatNote = 'H', BidNote = 'B', DuctNote = 'D', PaybackNote = 'P'"),
                           {QStringLiteral("First line\r\nSecond line")});
    open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hestwick Kelvoran - Report Notes"));
    EXPECT_EQ(CurrentWindow::name(), WindowName::ReportNotes);
    EXPECT_EQ(menuEntries(window), (QStringList{"ExitBar=Exit Setup", "BasicBar=Basic Setup",
                                                "TemperaturesBar=Temperatures and Conditions",
                                                "DuctBar=Duct Specifications", "MaintenanceBar=Program Maintenance",
                                                "HelpBar=Help"}));
    EXPECT_EQ(find<QLineEdit>(window, "txtBidTitle")->text(), QStringLiteral("Quote"));
    // The stored CR LF shows as one line break, making two blocks in the editor.
    EXPECT_EQ(note("txtLoadNote")->toPlainText(), QStringLiteral("First line\nSecond line"));
    EXPECT_EQ(note("txtLoadNote")->document()->blockCount(), 2);
    // A NULL note shows as empty text.
    EXPECT_EQ(note("txtCoolNote")->toPlainText(), QString());
    EXPECT_EQ(note("txtHeatNote")->toPlainText(), QStringLiteral("H"));
    EXPECT_EQ(note("txtBidNote")->toPlainText(), QStringLiteral("B"));
    EXPECT_EQ(note("txtDuctNote")->toPlainText(), QStringLiteral("D"));
    EXPECT_EQ(note("txtPaybackNote")->toPlainText(), QStringLiteral("P"));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(ReportNotesWindow, TypedLineBreaksAreStoredAsCrLfAndBlanksTrimmed)
{
    open();
    auto *title = find<QLineEdit>(window, "txtBidTitle");
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("  Proposal  "));
    QPlainTextEdit *load = note("txtLoadNote");
    load->setFocus();
    load->selectAll();
    // The leading blank typed here must be trimmed on save, while the trailing Return must be
    // kept.
    QTest::keyClicks(load, QStringLiteral(" Line one"));
    QTest::keyClick(load, Qt::Key_Return);
    QTest::keyClicks(load, QStringLiteral("Line two"));
    QTest::keyClick(load, Qt::Key_Return);
    // The close box is a way out that saves.
    window->close();
    EXPECT_EQ(storedNote("BidTitle"), QStringLiteral("Proposal"));
    // Each typed break is stored as CR LF, the final one included; only blanks at the ends are
    // trimmed.
    EXPECT_EQ(storedNote("LoadNote"), QStringLiteral("Line one\r\nLine two\r\n"));
    EXPECT_TRUE(mainMenu->isVisible());
    // The program folder's copy keeps its own.
    EXPECT_NE(stored(folder.settingsDatabase(), QStringLiteral("PrintText"), QStringLiteral("LoadNote")),
              storedNote("LoadNote"));
}

// Tab order runs Load, Heat, Duct, Cool, title, Bid, Payback, which differs from the order of the
// field list.
TEST_F(ReportNotesWindow, TheTabKeyRunsDownTheNotesThroughTheTitle)
{
    open();
    note("txtLoadNote")->setFocus();
    QStringList order{QStringLiteral("txtLoadNote")};
    for (int step = 1; step < 7; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // Seven stops are listed, one for each of the seven fields.
    EXPECT_EQ(order, (QStringList{"txtLoadNote", "txtHeatNote", "txtDuctNote", "txtCoolNote", "txtBidTitle",
                                  "txtBidNote", "txtPaybackNote"}));
}

// Left scrolled to its end with the cursor in the last note, it opens again at its top with the
// cursor in the first.
TEST_F(ReportNotesWindow, OpensAtItsTopWithTheFirstNoteFocused)
{
    // Focusing the last note scrolls the panel, which the ASSERT on the bar's value confirms.
    open();
    note("txtPaybackNote")->setFocus();
    ASSERT_GT(find<QScrollBar>(window, "VScroll1")->value(), 0);
    menuEntry(window, "ExitBar");
    open();
    QApplication::processEvents();
    EXPECT_EQ(find<QScrollBar>(window, "VScroll1")->value(), 0);
    EXPECT_EQ(find<QWidget>(window, "PixScrollBox")->y(), 0);
    EXPECT_EQ(QApplication::focusWidget(), note("txtLoadNote"));
}

// A missing column is reported once under the Print Setup title; the other six notes still load
// and save.
TEST_F(ReportNotesWindow, ANoteTheTableLacksIsReportedOnceAndTheOthersSaved)
{
    dataSettings().execute(QStringLiteral("ALTER TABLE PrintText DROP COLUMN PaybackNote"));
    open();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->lastText().contains(QStringLiteral("PaybackNote")));
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Print Setup"));
    // The box for the missing field is disabled.
    EXPECT_FALSE(note("txtPaybackNote")->isEnabled());
    note("txtHeatNote")->setPlainText(QStringLiteral("Heating costs are estimates."));
    dialogs->clear();
    // Leaving by Duct Specifications saves the notes and opens that window in place of the main
    // menu.
    menuEntry(window, "DuctBar");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_EQ(storedNote("HeatNote"), QStringLiteral("Heating costs are estimates."));
    EXPECT_EQ(CurrentWindow::name(), WindowName::DuctSpecifications);
    EXPECT_FALSE(mainMenu->isVisible());
}

TEST_F(ReportNotesWindow, ThePanelScrollsToItsEnd)
{
    open();
    auto *bar = find<QScrollBar>(window, "VScroll1");
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    // The bar's end is 2220, and the panel moves up by the same amount converted from twips.
    EXPECT_EQ(bar->value(), 2220);
    EXPECT_EQ(find<QWidget>(window, "PixScrollBox")->y(), twips(-2220));
}

} // namespace
