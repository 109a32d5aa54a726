// The keyboard and the mouse as on any desktop, through the program's windows: Escape closes what
// has a close or cancel button of its own, keys that change no text change nothing, an Alt+letter
// types nothing, the scrolling panels follow the wheel and the focus, and no window grows into an
// empty area.
#include "setup/SetupFixture.h"
#include "support/widgets/UserInput.h"

#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomParametersDialog.h"
#include "shared/Twips.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/WorksheetShell.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include "support/widgets/OpenDocument.h"

namespace hk::test {

namespace {

class DesktopInput : public SetupFixture {
protected:
    void SetUp() override
    {
        startMainMenu();
        settle();
    }

    static void settle() { QApplication::processEvents(); }

    FormWindow *form(WindowName name) const { return &app::windows().form(name); }
    loadsheet::LoadWorksheet *loadSheet() const { return qobject_cast<loadsheet::LoadWorksheet *>(form(WindowName::LoadWorksheet)); }
    QWidget *control(WindowName window, const char *name) const { return find<QWidget>(form(window), name); }

    // The user can click only what is on the screen and not greyed out.
    void click(QWidget *window, const char *name)
    {
        QWidget *target = find<QWidget>(window, name);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->isVisible() && target->isEnabled()) << name;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        settle();
    }
    void typeInto(WindowName window, const char *name, const QString &keys)
    {
        auto *box = find<QLineEdit>(form(window), name);
        ASSERT_NE(box, nullptr);
        replaceKeys(box, keys);
        settle();
    }
    // A key as the user presses it: to the widget with the keyboard.
    static void press(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, held);
        settle();
    }
    // One notch of the wheel, towards the user, with the pointer over the widget: delivered as
    // the window system delivers it, to the widget and then, while ignored, to its parents.
    static void wheelDown(QWidget *over)
    {
        const QPointF at = QRectF(over->rect()).center();
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // As QTest sends its keys: sendEvent would mark the event the program's own.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(over, &wheel);
        settle();
    }

    // A new job for a customer from the main menu button, open on its worksheet.
    FormWindow *newJob(const char *mainMenuButton, WindowName sheet)
    {
        click(mainMenu.get(), mainMenuButton);
        typeInto(WindowName::CustomerJob, "txtCustomername", QStringLiteral("Marlow"));
        click(form(WindowName::CustomerJob), "optnBest");
        click(form(WindowName::CustomerJob), "ImgGotoWorksheet");
        FormWindow *window = form(sheet);
        EXPECT_TRUE(window->isVisible() && window->isEnabled()) << nameOf(sheet).toStdString() << shown();
        return window;
    }
    // A new job on the load worksheet with one room calculated.
    void calculatedRoom()
    {
        newJob("Command1", WindowName::LoadWorksheet);
        for (const auto &[box, text] : {std::pair{"txtRoomName", "Kitchen"}, std::pair{"txtRoomLength", "14"},
                                        std::pair{"txtRoomWidth", "12"}, std::pair{"txtWallHeight", "8"},
                                        std::pair{"txtExposedLength", "26"}})
            typeInto(WindowName::LoadWorksheet, box, QLatin1String(text));
        loadsheet::LoadWorksheet *sheet = loadSheet();
        click(sheet, sheet->parametersPair()->isPending() ? "Imgparameters" : "cmdParameters");
        loadsheet::RoomParametersDialog *choice = sheet->roomParam();
        for (const char *list : {"LstAboveCeiling", "LstBelowFloor", "LstWalls"})
            find<QListWidget>(choice, list)->setCurrentRow(0);
        click(choice, "CmdOKParameters");
        click(sheet, "ImgCalc");
        ASSERT_FALSE(sheet->calculationDue()) << shown();
        ASSERT_FALSE(text(WindowName::LoadWorksheet, "lblRoomLoss").isEmpty());
        dialogs->clear();
    }
    // Room Details open on a calculated room.
    void roomDetails()
    {
        calculatedRoom();
        click(loadSheet(), "cmdDesignConditions");
        ASSERT_TRUE(control(WindowName::LoadWorksheet, "PixDetail")->isVisible()) << shown();
    }
    QString text(WindowName window, const char *name) const
    {
        QWidget *widget = control(window, name);
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            return box->text();
        if (auto *area = qobject_cast<QPlainTextEdit *>(widget))
            return area->toPlainText();
        return QStringLiteral("<no text>");
    }
    std::string shown() const { return shownTexts().join(QStringLiteral(" | ")).toStdString(); }

public:
    // The part Escape is to close, each brought up as the user brings it up.
    QWidget *about()
    {
        click(mainMenu.get(), "cmdAbout");
        return form(WindowName::AboutBox);
    }
    QWidget *printFromJobList()
    {
        click(mainMenu.get(), "Command7");
        return form(WindowName::JobListPrint);
    }
    QWidget *printForJob()
    {
        calculatedRoom();
        click(loadSheet(), "cmdPrint");
        return form(WindowName::OpenJobPrint);
    }
    QWidget *roomParameters()
    {
        newJob("Command1", WindowName::LoadWorksheet);
        loadsheet::LoadWorksheet *sheet = loadSheet();
        click(sheet, sheet->parametersPair()->isPending() ? "Imgparameters" : "cmdParameters");
        find<QListWidget>(sheet->roomParam(), "LstWalls")->setFocus();
        return sheet->roomParam();
    }
    QWidget *loadRoomList()
    {
        calculatedRoom();
        click(loadSheet(), "Command1");
        find<QLineEdit>(loadSheet(), "txtRoomLength")->setFocus();
        return control(WindowName::LoadWorksheet, "lstRoom");
    }
    QWidget *applyChoice()
    {
        roomDetails();
        typeInto(WindowName::LoadWorksheet, "txtOutsideSummer", QStringLiteral("97"));
        click(loadSheet(), "cmdCloseConditions0");
        return control(WindowName::LoadWorksheet, "PixDesign");
    }
    QWidget *roomDetailsPanel()
    {
        roomDetails();
        find<QLineEdit>(loadSheet(), "txtOutsideSummer")->setFocus();
        return control(WindowName::LoadWorksheet, "PixDetail");
    }
    QWidget *roomNote()
    {
        calculatedRoom();
        click(loadSheet(), "CmdNote");
        find<QPlainTextEdit>(loadSheet(), "txtLoadNote")->setFocus();
        return control(WindowName::LoadWorksheet, "PixNotes");
    }
    QWidget *ductRoomList()
    {
        FormWindow *duct = newJob("Command2", WindowName::DuctWorksheet);
        click(duct, "cmdRoomList");
        find<QLineEdit>(duct, "txtSpaceLength")->setFocus();
        return control(WindowName::DuctWorksheet, "lstDuctRoom");
    }
    QWidget *ductAdjustment()
    {
        calculatedRoom();
        click(loadSheet(), "imgSave");
        menuEntry(loadSheet(), "DuctBar");
        settle();
        FormWindow *duct = form(WindowName::DuctWorksheet);
        click(duct, "CmdShowAdjustWindow");
        find<QLineEdit>(duct, "txtUserSystemBTUH")->setFocus();
        return control(WindowName::DuctWorksheet, "PixAdjustment");
    }
};

} // namespace

// Escape answers a window or panel that has a close or cancel button of its own as that button
// does; where the answer is a choice, as the choice that changes nothing: at Room Details' apply
// choice the edit is dropped and the room is as it was before Room Details opened. The room and
// the job stay as they were, and no box comes up.
TEST_F(DesktopInput, EscapeClosesWhatHasACloseOrCancelButtonOfItsOwn)
{
    const struct {
        const char *what;
        QWidget *(DesktopInput::*open)();
        bool unloads; // the window is unloaded, as its own button unloads it
        bool dropsEdit = false; // the Room Details edit is cancelled
    } cases[] = {
        {"About", &DesktopInput::about, true},
        {"print dialog of the job list", &DesktopInput::printFromJobList, true},
        {"print dialog of the open job", &DesktopInput::printForJob, true},
        {"Room Parameters", &DesktopInput::roomParameters, false},
        {"room list of the load worksheet", &DesktopInput::loadRoomList, false},
        {"Room Details", &DesktopInput::roomDetailsPanel, false},
        {"note of the room", &DesktopInput::roomNote, false},
        {"apply choice of Room Details", &DesktopInput::applyChoice, false, true},
        {"room list of the duct worksheet", &DesktopInput::ductRoomList, false},
        {"system size adjustment", &DesktopInput::ductAdjustment, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        restartProgram();
        settle();
        QWidget *part = (this->*c.open)();
        ASSERT_NE(part, nullptr);
        ASSERT_TRUE(part->isVisible()) << shown();
        const bool roomChanged = loadSheet()->roomChanged();
        const QString roomLoss = text(WindowName::LoadWorksheet, "lblRoomLoss");
        const bool loadDue = loadSheet()->calculationDue();
        dialogs->clear();
        press(Qt::Key_Escape);
        EXPECT_FALSE(part->isVisible());
        if (c.unloads) {
            EXPECT_FALSE(qobject_cast<FormWindow *>(part)->isLoaded());
        }
        EXPECT_EQ(shown(), "");
        EXPECT_EQ(loadSheet()->roomChanged(), c.dropsEdit ? false : roomChanged);
        EXPECT_EQ(text(WindowName::LoadWorksheet, "lblRoomLoss"), roomLoss) << "nothing applied";
        EXPECT_EQ(loadSheet()->calculationDue(), loadDue);
        if (loadSheet()->isVisible()) {
            EXPECT_TRUE(loadSheet()->isEnabled()) << "the worksheet takes the keys again";
        }
    }
}

// A key that leaves a room box's text as it was (Enter, an arrow, a key the box refuses, an access
// key) changes nothing of the calculated room: Calculate is not offered, the user may move on.
TEST_F(DesktopInput, KeysThatChangeNoRoomBoxChangeNothingOfTheRoom)
{
    calculatedRoom();
    const struct {
        const char *box;
        Qt::Key key;
        Qt::KeyboardModifiers held;
        bool changes;
    } cases[] = {
        {"txtRoomLength", Qt::Key_Return, Qt::NoModifier, false},
        {"txtRoomLength", Qt::Key_Enter, Qt::KeypadModifier, false},
        {"txtWallHeight", Qt::Key_Left, Qt::NoModifier, false},
        {"txtRoomWidth", Qt::Key_X, Qt::NoModifier, false}, // refused by the numeric box
        {"txtRoomWidth", Qt::Key_5, Qt::AltModifier, false},
        {"txtRoomName", Qt::Key_Return, Qt::NoModifier, false},
        {"txtRoomName", Qt::Key_Q, Qt::AltModifier, false},
        {"txtRoomLength", Qt::Key_5, Qt::NoModifier, true}, // and a key that types does
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " key " << c.key);
        auto *box = find<QLineEdit>(loadSheet(), c.box);
        box->setFocus();
        box->end(false);
        const QString before = box->text();
        press(c.key, c.held);
        EXPECT_EQ(box->text() != before, c.changes);
        EXPECT_EQ(loadSheet()->calculationDue(), c.changes);
        EXPECT_EQ(loadSheet()->roomChanged(), c.changes);
    }
}

// An Alt+letter no menu or button answers types nothing into any box of any window.
TEST_F(DesktopInput, AnAltLetterTypesNothingIntoABox)
{
    FormWindow *duct = newJob("Command2", WindowName::DuctWorksheet);
    const struct {
        WindowName window;
        const char *box;
        Qt::Key key;
    } boxes[] = {
        {WindowName::DuctWorksheet, "txtCurrentRoom", Qt::Key_Q},
        {WindowName::DuctWorksheet, "txtSpaceLength", Qt::Key_7},
        {WindowName::DuctWorksheet, "txtNotes", Qt::Key_Z},
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.box);
        QWidget *box = control(b.window, b.box);
        box->setFocus();
        const QString before = text(b.window, b.box);
        press(b.key, Qt::AltModifier);
        EXPECT_EQ(text(b.window, b.box), before);
        press(b.key);
        EXPECT_NE(text(b.window, b.box), before) << "the same key without Alt types";
    }
    EXPECT_TRUE(duct->isVisible());
    duct->hide();

    FormWindow *notes = openFromBasicSetup("PrintBar", QStringLiteral("LPrintSetup"));
    ASSERT_NE(notes, nullptr);
    auto *note = find<QPlainTextEdit>(notes, "txtLoadNote");
    note->setFocus();
    const QString before = note->toPlainText();
    press(Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(note->toPlainText(), before);
}

// Each scrolling panel: an arrow of its bar moves one line of its boxes; the wheel over any of its
// captions or boxes moves it; a box Tab reaches out of view comes into view whole.
TEST_F(DesktopInput, ScrollingPanelsFollowTheWheelTheArrowsAndTheFocus)
{
    const struct {
        const char *what;
        WindowName window;
        const char *panel, *under, *outOfView; // the wheel turns over `under`
        int line;
    } cases[] = {
        {"payback", WindowName::PaybackWorksheet, "PixScrollBox", "lblStdHeatingCost", nullptr, 270},
        {"bid", WindowName::BidWorksheet, "PixScrollBox", "txtEquipmentName", "txtBidNotes", 330},
        {"calculated values", WindowName::LoadWorksheet, "pixDetails", "lblCalculatedCaption_4", nullptr, 285},
        {"duct sizes", WindowName::DuctSpecifications, "PixScroll", "Label6", "txtReturnGrill23", 270},
        {"report notes", WindowName::ReportNotes, "PixScrollBox", "txtHeatNote", "txtPaybackNote", 1215},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        restartProgram();
        settle();
        switch (c.window) {
        case WindowName::PaybackWorksheet: newJob("Command5", c.window); break;
        case WindowName::BidWorksheet: newJob("Command6", c.window); break;
        case WindowName::LoadWorksheet:
            roomDetails();
            find<QTabWidget>(loadSheet(), "SSTabConditions")->setCurrentWidget(control(c.window, "tabCalculatedValues"));
            break;
        case WindowName::DuctSpecifications: openFromBasicSetup("DuctBar", nameOf(c.window)); break;
        default: openFromBasicSetup("PrintBar", nameOf(c.window)); break;
        }
        FormWindow *window = form(c.window);
        QWidget *panel = control(c.window, c.panel);
        auto *bar = qobject_cast<QScrollBar *>(panel->parentWidget()->findChild<QScrollBar *>(QStringLiteral("VScroll1")));
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(panel->isVisible()) << shown();
        ASSERT_EQ(bar->value(), 0);

        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(bar->value(), c.line) << "an arrow moves one line";
        EXPECT_EQ(panel->y(), -twips(c.line));
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_EQ(panel->y(), 0);

        wheelDown(control(c.window, c.under));
        EXPECT_GT(bar->value(), 0) << "the wheel over the panel";
        EXPECT_EQ(panel->y(), -twips(bar->value()));
        wheelDown(panel->parentWidget());
        EXPECT_GT(bar->value(), c.line) << "the wheel over the viewport";

        if (c.outOfView) {
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            QWidget *box = control(c.window, c.outOfView);
            QWidget *before = box->previousInFocusChain();
            while (!(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)))
                before = before->previousInFocusChain();
            before->setFocus();
            press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), box);
            const QRect inView(box->mapTo(panel->parentWidget(), QPoint(0, 0)), box->size());
            EXPECT_TRUE(panel->parentWidget()->rect().contains(inView)) << "Tab brings the box into view whole";
            EXPECT_EQ(panel->y(), -twips(bar->value()));
        }

        // Whatever moved it last (Tab too), the bar and the wheel reach the panel's end: its
        // lowest item shows whole in the viewport.
        const QWidget *viewport = panel->parentWidget();
        int lowest = 0;
        for (const QWidget *item : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (item->isVisibleTo(panel))
                lowest = std::max(lowest, item->geometry().bottom());
        const auto lowestShown = [&] { return panel->y() + lowest <= viewport->height(); };
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(panel->y(), -twips(bar->value()));
        EXPECT_TRUE(lowestShown()) << "the bar reaches the end: " << panel->y() + lowest << " in " << viewport->height();
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        for (int notch = 0; notch < 60 && !lowestShown(); ++notch)
            wheelDown(panel->parentWidget());
        EXPECT_TRUE(lowestShown()) << "the wheel reaches the end";
        window->hide();
    }
}

// Every window keeps its size: no maximise button, no edge to drag, and a maximise asked another
// way leaves it as it stood.
TEST_F(DesktopInput, NoWindowIsMaximisedIntoAnEmptyArea)
{
    for (const WindowName name : allWindowNames()) {
        FormWindow *window = form(name);
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << nameOf(name).toStdString();
    }
    const auto keepsItsSize = [](FormWindow *window) {
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->objectName().toStdString());
        ASSERT_TRUE(window->isVisible());
        settle();
        const QSize size = window->size();
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "no edge to drag";
        window->showMaximized();
        settle();
        EXPECT_FALSE(window->isMaximized());
        EXPECT_EQ(window->size(), size);
    };
    keepsItsSize(mainMenu.get());
    keepsItsSize(openFromBasicSetup("DuctBar", QStringLiteral("LSetup5")));
    restartProgram();
    settle();
    keepsItsSize(newJob("Command1", WindowName::LoadWorksheet));
    click(loadSheet(), "cmdCustomerInfo");
    keepsItsSize(form(WindowName::CustomerJob));
}

} // namespace hk::test
