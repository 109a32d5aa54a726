// A small window built from a control table, driven as a user would drive it.
#include "platform/widgets/ImageButton.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/FormWindow.h"
#include "shared/widgets/NumericKeyFilter.h"
#include "shared/widgets/PendingActionPair.h"
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace hk;

namespace {

// The whole layout of the sheet, in twips. An entry with a parent is built inside the control of
// that name, so the two tab pages go into tabDetails and txtWallU goes onto the U-Factors page.
// imgCalculate and cmdCalculate share one rectangle because the constructor joins them as the two
// faces of one pending action pair.
const ControlSpec RoomSheetControls[] = {
    {.name = "PixBackground", .kind = ControlKind::Background, .left = 60, .width = 9345, .height = 6405},
    {.name = "txtRoomName", .kind = ControlKind::TextBox, .left = 1500, .top = 300, .width = 2400, .height = 285},
    {.name = "txtRoomLength", .kind = ControlKind::TextBox, .left = 1500, .top = 660, .width = 900, .height = 285},
    {.name = "txtRoomWidth", .kind = ControlKind::TextBox, .left = 1500, .top = 1020, .width = 900, .height = 285},
    {.name = "txtRoomNote", .kind = ControlKind::TextBox, .left = 1500, .top = 1380, .width = 2400, .height = 285},
    {.name = "txtNotes", .kind = ControlKind::TextArea, .left = 1500, .top = 1740, .width = 2400, .height = 855},
    {.name = "lblpromptline", .kind = ControlKind::Label, .left = 60, .top = 6000, .width = 9345, .height = 255,
     .foreColour = colour::Red, .backColour = colour::LightOrange},
    {.name = "imgCalculate", .kind = ControlKind::ImageButton, .caption = "Calculate", .left = 4500, .top = 5400,
     .width = 1335, .height = 375},
    {.name = "cmdCalculate", .kind = ControlKind::CommandButton, .caption = "Calculate", .left = 4500, .top = 5400,
     .width = 1335, .height = 375, .fontName = "Arial", .fontSize = 9.75, .bold = true},
    {.name = "tabDetails", .kind = ControlKind::TabWidget, .left = 4200, .top = 300, .width = 4800, .height = 3000},
    {.name = "tabTemperatures", .kind = ControlKind::TabPage, .caption = "Temperatures", .parent = "tabDetails"},
    {.name = "tabUFactors", .kind = ControlKind::TabPage, .caption = "U-Factors", .parent = "tabDetails"},
    {.name = "txtWallU", .kind = ControlKind::TextBox, .parent = "tabUFactors", .left = 150, .top = 150,
     .width = 900, .height = 285, .visible = false, .enabled = false},
};

// A form built from RoomSheetControls whose hooks only count or obey a flag, so the tests can see
// exactly when FormWindow loads it, activates it or asks whether it may unload.
class RoomSheet : public FormWindow {
public:
    RoomSheet()
        : FormWindow(QStringLiteral("RoomSheet"))
    {
        // Must run first: every lookup below finds its control by name, and control<T> throws
        // std::out_of_range for a name that is not there.
        buildControls(this, RoomSheetControls);
        // Only the length and width boxes get the numeric key filter; txtRoomName is left
        // unfiltered, and the key filter test types into it to show that.
        keys.attach(box("txtRoomLength"));
        keys.attach(box("txtRoomWidth"));
        // FieldFocus writes each registered box's prompt into this label. The third argument,
        // given only to length and width, is the title that the refusal message box carries.
        // txtRoomNote is never registered, so entering it empties the prompt line.
        focus.setPromptLine(control<QLabel>(this, QStringLiteral("lblpromptline")));
        focus.addBox(box("txtRoomName"), QStringLiteral("Enter the room's name"));
        focus.addBox(box("txtRoomLength"), QStringLiteral("Room length in feet"), QStringLiteral("Room Length"));
        focus.addBox(box("txtRoomWidth"), QStringLiteral("Room width in feet"), QStringLiteral("Room Width"));
        // Tests connect spies to this pointer, so it has to be set while the sheet is being built.
        calculate = PendingActionPair::attach(this, QStringLiteral("cmdCalculate"), QStringLiteral("imgCalculate"));
    }

    // Goes through control<QLineEdit>, so an unknown name throws instead of giving null.
    QLineEdit *box(const char *name) const { return control<QLineEdit>(this, QString::fromLatin1(name)); }

    NumericKeyFilter keys;
    FieldFocus focus;
    PendingActionPair *calculate = nullptr;
    // The number of times onLoad ran; it goes up once per load, not once per show.
    int loads = 0;
    // The number of times onActivate ran, which lets the activation test count real moves to the
    // sheet.
    int activations = 0;
    // Copied into cancel on each unload request; true makes unload() return false.
    bool refuseUnload = false;

protected:
    void onLoad() override
    {
        ++loads;
        // The test LoadsOnFirstShow reads these four values back exactly.
        setGeometryTwips(1200, 600, 9600, 7200);
    }
    void onActivate() override { ++activations; }
    // With refuseUnload true, unload() returns false and the sheet stays loaded and visible.
    void onUnload(bool &cancel) override { cancel = refuseUnload; }
};

// Each test gets a freshly reset application state and its own ScriptedDialogs, so no message box
// blocks and every box shown can be read back through dialogs->shown().
class ToolkitWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        appState().Company.BackgroundPix = QStringLiteral("None");
        // Made after resetAppState, so the dialogs belong to this test's fresh state.
        dialogs = std::make_unique<test::ScriptedDialogs>();
    }
    // Resets again so no setting leaks into the next test; the sheet member is destroyed only
    // after this.
    void TearDown() override { resetAppState(); }

    // Shows the sheet as the active window, its window-system echo delivered.
    void showActive()
    {
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        // Delivers the window system's activation echo now, so it cannot land later inside a count
        // that a test is checking.
        QCoreApplication::processEvents();
    }

    // A real modal box over the sheet comes and goes, as the window system reports it.
    void closeRealMessageBox()
    {
        // Parented to the sheet and shown, then the sheet is made active again, so the sheet loses
        // and regains activation with no other form active in between.
        QDialog box(&sheet);
        box.show();
        QApplication::setActiveWindow(&box);
        QCoreApplication::processEvents();
        box.hide();
        QApplication::setActiveWindow(&sheet);
        QCoreApplication::processEvents();
    }

    void focusBox(const char *name)
    {
        // MouseFocusReason gives the box focus the way a click would, so FieldFocus reacts as it
        // does to a user.
        sheet.box(name)->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(sheet.box(name)->hasFocus());
    }

    QString prompt() const { return control<QLabel>(&sheet, QStringLiteral("lblpromptline"))->text(); }

    std::unique_ptr<test::ScriptedDialogs> dialogs;
    // Built when the fixture object is constructed, which is before SetUp runs.
    RoomSheet sheet;
};

} // namespace

// The table is turned into real widgets: twips become pixel geometry through twips(), the colour
// names become exact RGB values, the font fields reach the button, the pages keep their table
// order in the tab widget, and an unknown name throws.
TEST_F(ToolkitWindow, ControlTableGivesNamesPlacesColoursAndFonts)
{
    auto *length = sheet.box("txtRoomLength");
    EXPECT_EQ(length->geometry(), QRect(twips(1500), twips(660), twips(900), twips(285)));

    auto *line = control<QLabel>(&sheet, QStringLiteral("lblpromptline"));
    EXPECT_EQ(foreColour(line), QColor(255, 0, 0));
    EXPECT_EQ(backColour(line), QColor(255, 224, 192));

    auto *grey = control<QPushButton>(&sheet, QStringLiteral("cmdCalculate"));
    EXPECT_EQ(grey->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(grey->font().pointSizeF(), 9.75);
    EXPECT_TRUE(grey->font().bold());

    auto *tabs = control<QTabWidget>(&sheet, QStringLiteral("tabDetails"));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("U-Factors"));
    auto *wallU = sheet.box("txtWallU");
    EXPECT_EQ(wallU->parentWidget(), tabs->widget(1));
    // ownVisible reads the box's own flag, so txtWallU counts as hidden whatever page is current.
    EXPECT_FALSE(ownVisible(wallU));
    EXPECT_FALSE(ownEnabled(wallU));

    EXPECT_THROW(control<QLineEdit>(&sheet, QStringLiteral("txtNoSuchBox")), std::out_of_range);
}

// A parent name missing from the table, or a name used twice even with a different kind, makes
// buildControls throw std::invalid_argument.
TEST_F(ToolkitWindow, ControlTableRefusesOrphansAndRepeatedNames)
{
    QWidget window;
    const ControlSpec orphan[] = {{.name = "txtA", .kind = ControlKind::TextBox, .parent = "fraMissing"}};
    EXPECT_THROW(buildControls(&window, orphan), std::invalid_argument);
    const ControlSpec twice[] = {{.name = "txtA", .kind = ControlKind::TextBox},
                                 {.name = "txtA", .kind = ControlKind::Label}};
    EXPECT_THROW(buildControls(&window, twice), std::invalid_argument);
}

TEST_F(ToolkitWindow, OwnVisibleAndEnabledReadTheSameWhileTheWindowIsHiddenOrDisabled)
{
    auto *name = sheet.box("txtRoomName");
    // The sheet has not been shown, so isVisible is false for it and for every child, yet
    // ownVisible still reports the box's own flag.
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_TRUE(ownVisible(name));
    name->hide();
    EXPECT_FALSE(ownVisible(name));
    name->show();
    sheet.setEnabled(false);
    // ownEnabled stays true under a disabled window, and stays false after the box itself is
    // disabled and the window enabled again.
    EXPECT_TRUE(ownEnabled(name));
    name->setEnabled(false);
    sheet.setEnabled(true);
    EXPECT_FALSE(ownEnabled(name));
}

// Loading happens only on the first show. Twip positions that are not whole pixels read back
// exactly as set, so the getters cannot be working them out again from pixels.
TEST_F(ToolkitWindow, LoadsOnFirstShowAndKeepsItsTwipGeometry)
{
    EXPECT_FALSE(sheet.isLoaded());
    showActive();
    EXPECT_EQ(sheet.loads, 1);
    EXPECT_EQ(sheet.leftTwips(), 1200);
    EXPECT_EQ(sheet.topTwips(), 600);
    EXPECT_EQ(sheet.widthTwips(), 9600);
    EXPECT_EQ(sheet.heightTwips(), 7200);
    sheet.moveTwips(2875, 1425); // not whole pixels, still read back as set
    EXPECT_EQ(sheet.leftTwips(), 2875);
    EXPECT_EQ(sheet.topTwips(), 1425);
    sheet.hide();
    sheet.show();
    // Hiding and showing again does not load a second time.
    EXPECT_EQ(sheet.loads, 1);
}

TEST_F(ToolkitWindow, KeyFilterDropsTypedLettersAndKeepsDigitsAndControlKeys)
{
    showActive();
    const struct {
        const char *typed;
        const char *kept;
    } cases[] = {{"12a.5", "12.5"}, {"abc", ""}, {"1,200", "1200"}, {"-3 e7", "37"}, {"0.75ft", "0.75"}};
    // Each case clears the box and types character by character. Letters, commas, minus signs and
    // spaces are dropped, while digits and points are kept: "-3 e7" leaves only "37".
    for (const auto &c : cases) {
        auto *length = sheet.box("txtRoomLength");
        length->clear();
        focusBox("txtRoomLength");
        QTest::keyClicks(length, QString::fromLatin1(c.typed));
        EXPECT_EQ(length->text(), QString::fromLatin1(c.kept)) << c.typed;
    }
    auto *length = sheet.box("txtRoomLength");
    // The last case left "0.75". Backspace is a control key, so it passes the filter and removes
    // the "5".
    QTest::keyClick(length, Qt::Key_Backspace);
    EXPECT_EQ(length->text(), QStringLiteral("0.7"));
    // Delete types no character, although the X window system gives it the code 127.
    QTest::keyClick(length, Qt::Key_Home);
    // This Delete event carries the character 127 as its text and must still pass as a control
    // key. With the cursor at Home it removes the "0", giving ".7".
    QTest::sendKeyEvent(QTest::Click, length, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    EXPECT_EQ(length->text(), QStringLiteral(".7"));

    auto *name = sheet.box("txtRoomName"); // no filter there
    focusBox("txtRoomName");
    // The space and the letters get through, since the name box has no filter.
    QTest::keyClicks(name, QStringLiteral("Den 2"));
    EXPECT_EQ(name->text(), QStringLiteral("Den 2"));

}

// A multi-line box takes Enter as a new line, and Tab moves on as in every other box.
TEST_F(ToolkitWindow, TabLeavesAMultiLineBoxAndEnterStaysInIt)
{
    showActive();
    auto *notes = control<QPlainTextEdit>(&sheet, QStringLiteral("txtNotes"));
    notes->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(notes->hasFocus());
    QTest::keyClicks(notes, QStringLiteral("Long run"));
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, QStringLiteral("to the den"));
    // The expected text holds only the newline from Return: Tab adds no character and moves focus
    // away.
    QTest::keyClick(notes, Qt::Key_Tab);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Long run\nto the den"));
    EXPECT_FALSE(notes->hasFocus());
}

TEST_F(ToolkitWindow, FocusedBoxIsYellowWithItsPromptAndWhiteAfter)
{
    showActive();
    // The exact colours a focused box and a left box must have.
    const QColor yellow(255, 255, 0), white(255, 255, 255);
    focusBox("txtRoomName");
    EXPECT_EQ(backColour(sheet.box("txtRoomName")), yellow);
    EXPECT_EQ(prompt(), QStringLiteral("Enter the room's name"));

    // Tab moves on to the length box, which repaints the name box white and takes over the prompt.
    QTest::keyClick(sheet.box("txtRoomName"), Qt::Key_Tab);
    ASSERT_TRUE(sheet.box("txtRoomLength")->hasFocus());
    EXPECT_EQ(backColour(sheet.box("txtRoomName")), white);
    EXPECT_EQ(backColour(sheet.box("txtRoomLength")), yellow);
    EXPECT_EQ(prompt(), QStringLiteral("Room length in feet"));

    // The spy starts only after the length box has been entered, so a count of 0 means the message
    // box round trip brought no new entry.
    QSignalSpy entered(&sheet.focus, &FieldFocus::entered);
    closeRealMessageBox(); // it takes the focus and gives it back: no leave, no entry
    ASSERT_TRUE(sheet.box("txtRoomLength")->hasFocus());
    EXPECT_EQ(backColour(sheet.box("txtRoomLength")), yellow);
    EXPECT_EQ(prompt(), QStringLiteral("Room length in feet"));
    EXPECT_EQ(entered.count(), 0);

    focusBox("txtRoomNote"); // a box outside the rules empties the prompt line
    EXPECT_EQ(backColour(sheet.box("txtRoomLength")), white);
    EXPECT_EQ(prompt(), QString());
    // No message box came up during these moves, since every box that was left held an acceptable
    // value.
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// Empty text, blank text and a number with spaces around it may all be left. A second point,
// letters or a foot mark are refused, under the subject that addBox gave that box.
TEST_F(ToolkitWindow, LeavingABoxThatIsNotANumberIsRefusedUnderItsSubject)
{
    showActive();
    const struct {
        const char *box;
        const char *text;
        const char *refusedUnder; // null: the box may be left
    } cases[] = {
        {"txtRoomLength", "12.5", nullptr}, {"txtRoomLength", "", nullptr},
        {"txtRoomLength", "   ", nullptr},  {"txtRoomLength", " 14 ", nullptr},
        {"txtRoomLength", "1.2.5", "Room Length"}, {"txtRoomLength", "ten", "Room Length"},
        {"txtRoomWidth", "9'", "Room Width"},
    };
    QList<QWidget *> left;
    // Records each box that FieldFocus reports as left, so an accepted leave can be told apart
    // from a refused one.
    QObject::connect(&sheet.focus, &FieldFocus::left, [&left](QWidget *box) { left.push_back(box); });
    for (const auto &c : cases) {
        dialogs->clear();
        auto *box = sheet.box(c.box);
        // setText goes around the key filter, which is how text the filter would never let through
        // reaches the box.
        box->setText(QString::fromLatin1(c.text)); // as a paste would leave it
        focusBox(c.box);
        // Taken while the box has focus, to compare with the prompt after a refusal.
        const QString promptInBox = prompt();
        left.clear();
        sheet.box("txtRoomName")->setFocus(Qt::MouseFocusReason); // the user clicks elsewhere
        if (!c.refusedUnder) {
            EXPECT_TRUE(dialogs->shown().isEmpty()) << c.text;
            EXPECT_TRUE(sheet.box("txtRoomName")->hasFocus()) << c.text;
            EXPECT_EQ(left, QList<QWidget *>{box}) << c.text;
            continue;
        }
        EXPECT_TRUE(left.isEmpty()) << "a refused leave is no leave: " << c.text;
        ASSERT_EQ(dialogs->shown().size(), 1) << c.text;
        EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Please check input Value"));
        EXPECT_EQ(dialogs->shown()[0].title, QString::fromLatin1(c.refusedUnder));
        EXPECT_EQ(dialogs->shown()[0].buttons, Buttons::OK);
        EXPECT_TRUE(box->hasFocus()) << c.text;
        EXPECT_EQ(backColour(box), QColor(255, 255, 0)) << "stays yellow";
        EXPECT_EQ(prompt(), promptInBox) << "keeps its prompt";
        EXPECT_EQ(backColour(sheet.box("txtRoomName")), QColor(255, 255, 255));
        box->clear(); // now it may be left
        // Starts the next case from the name box.
        focusBox("txtRoomName");
    }
}

// While the width box holds "12..5", a click on the button is a refused leave: the message comes
// up, focus stays in the box and greyClicked is not emitted. Once the text is valid, one click
// emits it once and the button takes focus.
TEST_F(ToolkitWindow, ClickOnAButtonThatWouldLeaveABadBoxDoesNotAct)
{
    showActive();
    QSignalSpy greyClicks(sheet.calculate, &PendingActionPair::greyClicked);
    auto *grey = control<QPushButton>(&sheet, QStringLiteral("cmdCalculate"));
    focusBox("txtRoomWidth");
    sheet.box("txtRoomWidth")->setText(QStringLiteral("12..5"));
    QTest::mouseClick(grey, Qt::LeftButton);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("Please check input Value"));
    EXPECT_TRUE(sheet.box("txtRoomWidth")->hasFocus());
    EXPECT_EQ(greyClicks.count(), 0);

    sheet.box("txtRoomWidth")->setText(QStringLiteral("12.5"));
    QTest::mouseClick(grey, Qt::LeftButton);
    EXPECT_EQ(greyClicks.count(), 1);
    EXPECT_TRUE(grey->hasFocus());
}

// The two buttons share one rectangle and the pair shows one of them even while the window is
// hidden. Showing or hiding the grey button directly moves isPending with it: visible means not
// pending.
TEST_F(ToolkitWindow, PendingPairOffersOneOfItsTwoButtonsEvenWhileHidden)
{
    auto *grey = control<QPushButton>(&sheet, QStringLiteral("cmdCalculate"));
    auto *yellow = control<ImageButton>(&sheet, QStringLiteral("imgCalculate"));
    PendingActionPair &pair = *sheet.calculate;
    EXPECT_EQ(yellow->geometry(), grey->geometry());
    EXPECT_FALSE(pair.isPending());
    EXPECT_FALSE(ownVisible(yellow));

    pair.setPending(true); // the window is still hidden
    EXPECT_TRUE(pair.isPending());
    EXPECT_FALSE(ownVisible(grey));
    EXPECT_TRUE(ownVisible(yellow));

    grey->setVisible(true); // other code shows the grey button directly
    EXPECT_FALSE(pair.isPending());
    EXPECT_FALSE(ownVisible(yellow));

    grey->hide();
    EXPECT_TRUE(pair.isPending());
    showActive();
    EXPECT_TRUE(yellow->isVisible());

    QSignalSpy yellowClicks(&pair, &PendingActionPair::yellowClicked);
    QSignalSpy greyClicks(&pair, &PendingActionPair::greyClicked);
    focusBox("txtRoomName");
    QTest::mouseClick(yellow, Qt::LeftButton);
    EXPECT_EQ(yellowClicks.count(), 1);
    EXPECT_TRUE(sheet.box("txtRoomName")->hasFocus()) << "the image takes no focus";

    // Back to the grey button: its click counts for grey only, and the yellow count stays at 1.
    pair.setPending(false);
    QTest::mouseClick(grey, Qt::LeftButton);
    EXPECT_EQ(greyClicks.count(), 1);
    EXPECT_EQ(yellowClicks.count(), 1);
}

TEST_F(ToolkitWindow, ActivatedWhenShownOrEnteredFromAnotherWindowOnly)
{
    showActive();
    EXPECT_EQ(sheet.activations, 1) << "showing activates once, the window system's echo is no second";

    closeRealMessageBox();
    EXPECT_EQ(sheet.activations, 1);

    // The application loses its active window and gets it back with no other form active in
    // between, which is not counted as a move to the sheet.
    QApplication::setActiveWindow(nullptr); // another application in front, then back
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&sheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.activations, 1);

    FormWindow other(QStringLiteral("LCustInfo"));
    other.show();
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.activations, 1);
    QApplication::setActiveWindow(&sheet); // the user clicks back into the sheet
    QCoreApplication::processEvents();
    // Only coming back from another form counts, taking the count from 1 to 2.
    EXPECT_EQ(sheet.activations, 2);

    sheet.showForm(); // already in front: nothing new
    EXPECT_EQ(sheet.activations, 2);
    sheet.hide();
    sheet.show();
    // Hiding and showing counts at once; the echo delivered by the next processEvents adds
    // nothing, so the count stays 3.
    EXPECT_EQ(sheet.activations, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.activations, 3);

    sheet.hide(); // the program shows two windows in a row, as a worksheet shows the customer window
    sheet.show();
    other.hide();
    other.show();
    QApplication::setActiveWindow(&sheet); // the window system catches up with both shows
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.activations, 4) << "the late echo of the first show is no activation";
}

// A disabled window waits for another: the window system activating it (a click on it) is no move
// to it. The window activated last gets the activation back, with the keys. No window under a
// message box is activated either.
TEST_F(ToolkitWindow, ADisabledWindowGivesTheActivationBackToTheWindowThatWorks)
{
    showActive();
    FormWindow working(QStringLiteral("LCustInfo"));
    auto *box = new QLineEdit(&working);
    working.showForm();
    box->setFocus();
    QCoreApplication::processEvents();
    sheet.setEnabled(false);
    // Taken once the sheet is disabled, so only activations after this point are compared.
    const int before = sheet.activations;

    sheet.activateWindow(); // as the window system does on a click
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.activations, before);
    // Both the activation and the keyboard focus go back to the working window and its box.
    EXPECT_EQ(QApplication::activeWindow(), &working);
    EXPECT_EQ(QApplication::focusWidget(), box);

    sheet.setEnabled(true); // waiting no more: a click on it moves there
    sheet.activateWindow();
    QCoreApplication::processEvents();
    // Enabled again, the same request is a real move: one more activation, and the sheet becomes
    // active.
    EXPECT_EQ(sheet.activations, before + 1);
    EXPECT_EQ(QApplication::activeWindow(), &sheet);

    // Under a message box no window takes input: the box keeps the activation.
    working.activateWindow();
    QCoreApplication::processEvents();
    QDialog messageBox;
    // Application modal, so while it is up no other window takes input.
    messageBox.setWindowModality(Qt::ApplicationModal);
    messageBox.show();
    messageBox.activateWindow();
    QCoreApplication::processEvents();
    sheet.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.activations, before + 1);
    // The sheet's request is turned away without an activation, and the message box stays active.
    EXPECT_EQ(QApplication::activeWindow(), &messageBox);
}

// Closing through the close box follows the same unload path: unloaded is emitted once and the
// sheet hides and stops being loaded. The next show loads it again, which brings loads to 2.
TEST_F(ToolkitWindow, UnloadCanBeCancelledAndLoadsAgainAfterwards)
{
    showActive();
    sheet.refuseUnload = true;
    // The refusal keeps the sheet loaded and on screen.
    EXPECT_FALSE(sheet.unload());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(sheet.isLoaded());

    sheet.refuseUnload = false;
    QSignalSpy unloaded(&sheet, &FormWindow::unloaded);
    EXPECT_TRUE(sheet.close()); // the close box
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_FALSE(sheet.isLoaded());
    sheet.show();
    EXPECT_EQ(sheet.loads, 2);

    sheet.hide(); // a window loaded hidden unloads as well
    EXPECT_TRUE(sheet.unload());
    EXPECT_EQ(unloaded.count(), 2);
    EXPECT_FALSE(sheet.isLoaded());
    // load() runs onLoad a third time but does not show the window.
    sheet.load();
    EXPECT_EQ(sheet.loads, 3);
    EXPECT_FALSE(sheet.isVisible());
}
