// The program's windows as a user sees them on a desktop with a window manager: each opens at the
// same place and size every time, the first time too, and the in-job print dialog stays over the
// windows it holds up however another window of the program is brought forward. Clicks and
// activations are real ones, through the window system (xdotool), landing on whatever lies there.
#include "desktop/DesktopFixture.h"

namespace hk::test {

namespace {

// The cases that need a window manager: frames, its maximise, its activation of a window.
using WindowsOnTheDesktop = DesktopFixture;

} // namespace

// Residential Load Calculation and Branch Duct Sizing opened and left again and again: the main
// menu, the worksheets and the customer window stand at the same place and size every time, the
// main windows 640 x 480 with their frames, where the main menu is.
TEST_F(WindowsOnTheDesktop, EachWindowOpensAtTheSamePlaceAndSizeEveryTime)
{
    const QRect home = homePlace();
    ASSERT_TRUE(standsAs(mainMenu.get(), home)) << "at start";
    FormWindow *customer = form(WindowName::CustomerJob);
    // Beside the worksheet, of its own size.
    const QRect customerPlace(home.topLeft() + QPoint(twips(1675), twips(825)), QSize(twips(6300), twips(4755)));
    for (int time = 1; time <= 3; ++time) {
        for (const auto &[command, worksheet] : {std::pair("Command1", WindowName::LoadWorksheet),
                                                 std::pair("Command2", WindowName::DuctWorksheet)}) {
            userClick(mainMenu.get(), command);
            EXPECT_TRUE(standsAs(form(worksheet), home)) << nameOf(worksheet).toStdString() << " opening " << time;
            EXPECT_TRUE(standsAs(customer, customerPlace)) << "opening " << time;
            userClick(customer, "cmdCancel"); // Main Menu
            EXPECT_TRUE(standsAs(mainMenu.get(), home)) << "back from " << nameOf(worksheet).toStdString() << " " << time;
        }
    }
}

// A window of a fixed size offers no maximise: what a window manager reads says its least and
// largest size are its size and asks for no maximise function or button, and the window manager
// allows it none. Asked to maximise anyway (a window manager's key, a pager), it keeps its place
// and size. (Openbox still draws a maximise button on every window of a fixed size, whatever
// the window asks; it does nothing there.)
TEST_F(WindowsOnTheDesktop, AWindowOfAFixedSizeOffersNoMaximise)
{
    const QRect home = homePlace();
    ASSERT_TRUE(standsAs(mainMenu.get(), home));
    const DesktopSession::Hints hints = desktop()->hints(mainMenu->winId());
    EXPECT_EQ(hints.least, mainMenu->size());
    EXPECT_EQ(hints.largest, mainMenu->size());
    EXPECT_FALSE(hints.motifMaximise);
    for (const char *action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_FALSE(hints.allowed.contains(QLatin1String(action))) << action << " allowed by " << desktop()->windowManager().toStdString();
    desktop()->askToMaximise(mainMenu->winId());
    // The window manager answers the request (or refuses it) before it answers a later one.
    ASSERT_TRUE(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(mainMenu->winId())}));
    EXPECT_TRUE(standsAs(mainMenu.get(), home)) << "asked to maximise";
    EXPECT_FALSE(mainMenu->isMaximized());
}

// A window hidden and shown again stands where it was put, frame included, whether it was put
// there before it was hidden or while it was hidden: however the window manager gave the window
// back when it hid it (where its frame stood, its frame gone), the program takes neither that
// place nor the missing frame for the window's own.
TEST_F(WindowsOnTheDesktop, AWindowShownAgainStandsWhereItWasPut)
{
    FormWindow window(QStringLiteral("Probe"));
    const QRect places[] = {{twips(1500), twips(1200), twips(6000), twips(4500)},
                            {twips(2250), twips(1800), twips(6750), twips(4875)}};
    const auto put = [&](const QRect &place) {
        window.setGeometryTwips(pixelsToTwips(place.x()), pixelsToTwips(place.y()), pixelsToTwips(place.width()),
                                pixelsToTwips(place.height()));
    };
    put(places[0]);
    window.show();
    ASSERT_TRUE(standsAs(&window, places[0])) << "shown";
    // Hidden, and given back by the window manager as the program has heard.
    const auto givenBack = [&] {
        const DesktopSession::Seen seen = desktop()->seen(window.winId());
        return !seen.viewable && !seen.inFrame && window.geometry() == seen.inside;
    };
    struct Showing {
        QRect place;
        bool putWhileHidden;
        const char *named;
    };
    for (const auto &[place, putWhileHidden, named] : {Showing{places[0], false, "shown again"},
                                                       Showing{places[1], true, "placed while hidden"},
                                                       Showing{places[1], false, "shown again after"}}) {
        window.hide();
        ASSERT_TRUE(comesTrue(givenBack)) << named;
        if (putWhileHidden)
            put(place);
        window.show();
        EXPECT_TRUE(standsAs(&window, place)) << named;
    }
}

// A saved job's payback page, its Customer button, then its Print: the print dialog opens over the
// customer window. The customer window brought forward as a task bar brings it (the window
// manager asked to activate it) and its Worksheet clicked: no worksheet comes back enabled or over
// the dialog, whose Exit Print the next click reaches.
TEST_F(WindowsOnTheDesktop, TheJobsPrintDialogStaysOverTheWindowsItHoldsUp)
{
    userClick(mainMenu.get(), "Command5"); // Payback Analysis
    FormWindow *customer = form(WindowName::CustomerJob);
    FormWindow *payback = form(WindowName::PaybackWorksheet);
    // Where the customer window stands once placed beside the worksheet.
    const auto customerInPlace = [&] {
        return framed(customer) && customer->isActiveWindow()
               && outside(customer).topLeft() == QPoint(twips(payback->leftTwips() + 1675), twips(payback->topTwips() + 825));
    };
    ASSERT_TRUE(comesTrue(customerInPlace)) << shown(outside(customer));
    type(customer, "txtCustomername", QStringLiteral("Marlow"));
    userClick(customer, "ImgGotoWorksheet");
    ASSERT_TRUE(comesTrue([&] { return framed(payback) && payback->isEnabled() && !customer->isVisible(); }))
        << shownTexts().join(QStringLiteral(" | ")).toStdString() << " customer " << customer->isVisible()
        << " payback " << framed(payback) << payback->isEnabled() << " image "
        << customer->findChild<QWidget *>(QStringLiteral("ImgGotoWorksheet"))->isVisible();
    const std::pair<const char *, const char *> typed[] = {
        {"txtStandardName", "Acme 80"},    {"txtStandardPrice", "2000"}, {"txtStandardCoolingCost", "300"},
        {"txtStandardHeatingCost", "500"}, {"txtHiEFFName", "Acme 95"},  {"txtHiEFFPrice", "3000"},
        {"txtHiEFFCoolingCost", "200"},    {"txtHiEFFHeatingCost", "350"}};
    for (const auto &[name, keys] : typed)
        type(payback, name, QLatin1String(keys));
    userClick(payback, "ImgCalc");
    userClick(payback, "ImgSaveJob");
    ASSERT_TRUE(comesTrue([] { return !app::windows().document().isUnsaved(); })) << "the job saved";

    userClick(payback, "cmdCustomerInfo");
    ASSERT_TRUE(comesTrue(customerInPlace));
    // The payback page in front again, as a click on its free part brings it, and its Print.
    ASSERT_TRUE(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(payback->winId())}));
    ASSERT_TRUE(comesTrue([&] { return payback->isActiveWindow(); }));
    userClick(payback, "cmdPrint");
    FormWindow *dialog = form(WindowName::OpenJobPrint);
    ASSERT_TRUE(comesTrue([&] { return framed(dialog) && dialog->isActiveWindow(); }));
    ASSERT_FALSE(payback->isEnabled());

    // The customer window asked forward: the window manager may give it the activation for a
    // moment, or give it to the dialog at once; either way the click that follows finds the
    // dialog over the job's windows, or the customer window taking no click.
    ASSERT_TRUE(xdotool({QStringLiteral("windowactivate"), QString::number(customer->winId())}));
    waitAWhileFor([&] { return activeOnTheDesktop(customer); });
    userClick(customer, "ImgGotoWorksheet", Window::AnyWhere);
    waitAWhileFor([&] { return activeOnTheDesktop(dialog); });
    EXPECT_FALSE(payback->isEnabled()) << "the worksheet waits for the dialog";
    EXPECT_TRUE(dialog->isVisible());

    userClick(dialog, "Command1", Window::AnyWhere); // Exit Print
    EXPECT_TRUE(comesTrue([&] { return !dialog->isVisible() && payback->isEnabled(); }))
        << "Exit Print was out of reach";
}

} // namespace hk::test
