// The program's windows as a user meets them on any desktop, with a window manager and without
// one (the suite runs these cases on both): every way out of a window leaves a window that takes
// the next click and keys, and a dialog opens where it opened before. Clicks, keys and close
// requests are real ones, through the window system.
#include "desktop/DesktopFixture.h"
#include "support/widgets/MainMenuWorksheets.h"

#include "loadsheet/RoomParametersDialog.h"
#include "platform/widgets/MessageBoxDialogLayer.h"
#include "shared/AppState.h"

#include <QLineEdit>
#include <QTimer>

namespace hk::test {

namespace {

class OnAnyDesktop : public DesktopFixture {
protected:
    // The close box of the window in front: the window manager's close key; on a bare desktop,
    // the close request a close box sends.
    static void userClosesInFront(const QWidget *window)
    {
        ASSERT_TRUE(comesTrue([window] { return framed(window) && activeOnTheDesktop(window); }))
            << window->objectName().toStdString() << " not in front";
        if (desktop()->managed())
            userPresses(QStringLiteral("alt+F4"));
        else
            desktop()->askToClose(window->winId());
    }

    static bool onTheScreen(const QWidget *window) { return desktop()->seen(window->winId()).viewable; }

    // The control, of the two of a pending-action pair, that shows.
    static const char *shownOf(const QWidget *window, const char *grey, const char *yellow)
    {
        const auto *control = window->findChild<QWidget *>(QLatin1StringView(grey));
        return control && control->isVisible() ? grey : yellow;
    }

    // A new job for that customer, opened on the load worksheet from the main menu.
    void startNewJob(const QString &customerName)
    {
        userClick(mainMenu.get(), "Command1");
        FormWindow *customer = form(WindowName::CustomerJob);
        ASSERT_TRUE(comesTrue([&] { return framed(customer) && activeOnTheDesktop(customer); }));
        ASSERT_TRUE(standsWhereItKnowsItIs(customer));
        userTypes(customerName);
        ASSERT_TRUE(comesTrue([&] {
            return customer->findChild<QLineEdit *>(QStringLiteral("txtCustomername"))->text() == customerName;
        }));
        userClick(customer, "ImgGotoWorksheet");
        FormWindow *sheet = form(WindowName::LoadWorksheet);
        ASSERT_TRUE(comesTrue([&] { return framed(sheet) && sheet->isEnabled() && activeOnTheDesktop(sheet); }));
        ASSERT_TRUE(standsWhereItKnowsItIs(sheet));
    }

    // Clicked once the X server has it where the program has put it: no move is on its way.
    static bool standsWhereItKnowsItIs(const FormWindow *window)
    {
        return comesTrue([window] { return framed(window) && outside(window).topLeft() == window->outerTopLeft(); });
    }

    // A new job saved on the load worksheet, then its Customer button: the customer window in front.
    void comeBackToASavedJobsCustomer()
    {
        startNewJob(QStringLiteral("Marlow"));
        FormWindow *sheet = form(WindowName::LoadWorksheet);
        FormWindow *customer = form(WindowName::CustomerJob);
        userClick(sheet, shownOf(sheet, "cmdSaveJob", "imgSave"));
        ASSERT_TRUE(comesTrue([] { return !app::windows().document().isUnsaved(); })) << "the job saved";
        userClick(sheet, "cmdCustomerInfo");
        ASSERT_TRUE(comesTrue([&] { return framed(customer) && activeOnTheDesktop(customer); }));
        ASSERT_TRUE(standsWhereItKnowsItIs(customer));
    }

    MessageBoxDialogLayer realBoxes;
};

} // namespace

// Each worksheet opened from the main menu waits, disabled, behind the customer window; the
// customer window's close box (the window manager's close key, or a bare desktop's close request)
// takes the waiting worksheet with it, the main menu is in front, and its first click opens the
// worksheet again.
TEST_F(OnAnyDesktop, TheCustomerWindowsCloseBoxLeavesNoWorksheetAndTheMainMenuTakesTheNextClick)
{
    FormWindow *customer = form(WindowName::CustomerJob);
    for (const auto &[command, name] : MainMenuWorksheets) {
        SCOPED_TRACE(nameOf(name).toStdString());
        userClick(mainMenu.get(), command);
        FormWindow *sheet = form(name);
        ASSERT_TRUE(comesTrue([&] { return framed(customer) && activeOnTheDesktop(customer) && onTheScreen(sheet); }))
            << "the customer window over the waiting worksheet";
        userClosesInFront(customer);
        EXPECT_TRUE(comesTrue([&] { return !onTheScreen(customer) && !onTheScreen(sheet) && !sheet->isVisible(); }))
            << "the worksheet waiting for a job is left" << (sheet->isVisible() ? ", shown" : "")
            << (onTheScreen(sheet) ? ", on the screen" : "");
        // The main menu takes the first click: the worksheet waits behind the customer window again.
        userClick(mainMenu.get(), command);
        EXPECT_TRUE(comesTrue([&] {
            return framed(customer) && activeOnTheDesktop(customer) && framed(sheet) && !sheet->isEnabled();
        })) << "the main menu's first click opened nothing";
        userClick(customer, "cmdCancel"); // Main Menu
        ASSERT_TRUE(comesTrue([&] { return framed(mainMenu.get()) && !onTheScreen(sheet); }));
    }
}

// A job saved on the load worksheet, its Customer button, the customer window's close box: the
// load worksheet goes with it, and the main menu's first click opens the load worksheet again.
TEST_F(OnAnyDesktop, AfterTheCloseBoxOfASavedJobsCustomerWindowTheMainMenuTakesTheFirstClick)
{
    comeBackToASavedJobsCustomer();
    FormWindow *sheet = form(WindowName::LoadWorksheet);
    FormWindow *customer = form(WindowName::CustomerJob);
    userClosesInFront(customer);
    EXPECT_TRUE(comesTrue([&] { return !onTheScreen(customer) && !onTheScreen(sheet) && framed(mainMenu.get()); }))
        << "the load worksheet is left" << (sheet->isVisible() ? ", shown" : "");
    userClick(mainMenu.get(), "Command1");
    EXPECT_TRUE(comesTrue([&] { return framed(customer) && activeOnTheDesktop(customer) && framed(sheet); }))
        << "the main menu's first click opened nothing";
}

// A saved job's customer changed in the customer window, then New: its question answered with the
// key N, the keys typed at once go into the customer's name, where New puts them, without a click.
TEST_F(OnAnyDesktop, KeysTypedAfterAQuestionAnsweredByAKeyGoIntoTheBoxThatHasThem)
{
    comeBackToASavedJobsCustomer();
    FormWindow *customer = form(WindowName::CustomerJob);
    userTypes(QStringLiteral(" Jr"));
    ASSERT_TRUE(comesTrue([] { return app::windows().document().isUnsaved(); })) << "the customer changed";
    appState().Dialogs = &realBoxes;
    // The question is answered while it waits for its answer: the click returns once it is. A
    // box still up after the bound is closed, and the name then holds nothing typed.
    bool pressed = false;
    QTimer watch;
    QElapsedTimer since;
    since.start();
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *question = QApplication::activeModalWidget();
        if (!pressed && question && framed(question) && activeOnTheDesktop(question)) {
            userPresses(QStringLiteral("n"));
            pressed = true;
        } else if (question && since.elapsed() > 20'000) {
            question->close();
        }
    });
    watch.start(20);
    userClick(customer, shownOf(customer, "cmdNewJob", "imgNewJob"));
    ASSERT_TRUE(comesTrue([&] { return pressed && !QApplication::activeModalWidget(); }))
        << "the unsaved-data question answered";
    watch.stop();
    appState().Dialogs = dialogs.get();
    auto *name = customer->findChild<QLineEdit *>(QStringLiteral("txtCustomername"));
    ASSERT_EQ(name->text(), QString()) << "New started a job afresh";
    userTypes(QStringLiteral("Whit"));
    EXPECT_TRUE(comesTrue([&] { return name->text() == QStringLiteral("Whit"); }))
        << "the name holds \"" << name->text().toStdString() << "\"";
}

// Room Parameters opened, closed with OK and opened again stands at the same place and size.
TEST_F(OnAnyDesktop, RoomParametersOpensAtTheSamePlaceAndSizeEveryTime)
{
    startNewJob(QStringLiteral("Marlow"));
    FormWindow *sheet = form(WindowName::LoadWorksheet);
    userClick(sheet, "txtRoomName");
    userTypes(QStringLiteral("Kitchen"));
    auto *parameters = qobject_cast<loadsheet::RoomParametersDialog *>(form(WindowName::RoomParameters));
    ASSERT_NE(parameters, nullptr);
    QRect first;
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        userClick(sheet, shownOf(sheet, "cmdParameters", "Imgparameters"));
        ASSERT_TRUE(comesTrue([&] { return framed(parameters) && activeOnTheDesktop(parameters); }));
        // Where its place puts it beside the worksheet, every time the same.
        const QPoint place = parameters->placement();
        const QSize size = desktop()->seen(parameters->winId()).outside().size();
        if (time == 1)
            first = QRect(QPoint(twips(place.x()), twips(place.y())), size);
        EXPECT_TRUE(standsAs(parameters, first));
        userClick(parameters, "CmdOKParameters");
        ASSERT_TRUE(comesTrue([&] { return !onTheScreen(parameters) && sheet->isEnabled(); }));
    }
}

} // namespace hk::test
