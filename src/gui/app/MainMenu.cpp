#include "app/MainMenu.h"

#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/FormMenuBar.h"
#include "shared/ProgramPictures.h"
#include "app/StartUp.h"
#include "app/WebSite.h"
#include "app/WindowRegistry.h"
#include "shared/widgets/JobWorksheet.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"
#include "shared/PictureFile.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/PixBackground.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace hk::app {

namespace {

constexpr double SansSize = DialogFontPoints;
constexpr int PanelBorderPixels = 2;

const ControlSpec MainMenuControls[] = {
    {"PixBackground", ControlKind::Background, "", "", 60, 0, 9345, 6405},
    {"PixBackground2", ControlKind::PicturePanel, "", "PixBackground", 330, 450, 8655, 5130},
    {"lblTitle", ControlKind::Label, "Hestwick Kelvoran", "PixBackground", 360, 90, 2895, 315, colour::DarkBlue,
     DefaultColour, "Arial", 12, true},
    {"Label1", ControlKind::Label, "Residential and Light Commercial Heat Load Calculation Program",
     "PixBackground", 3480, 150, 5625, 225, colour::DarkBlue, DefaultColour, DialogFontFamily, SansSize, true},
    {"lblCompanyName", ControlKind::Label, "Hestwick", "PixBackground", 570, 5640, 8175, 225, colour::DarkBlue,
     DefaultColour, DialogFontFamily, SansSize, true},
    {"lblContact1", ControlKind::Label, "", "PixBackground", 570, 5850, 8175, 195, colour::DarkBlue, DefaultColour,
     DialogFontFamily, SansSize, true},
    {"lblContact2", ControlKind::Label, "", "PixBackground", 570, 6060, 8175, 195, colour::DarkBlue, DefaultColour,
     DialogFontFamily, SansSize, true},
    {"cmdAbout", ControlKind::CommandButton, "About This Program", "PixBackground2", 2280, 3360, 3855, 345},
    {"amdHelp", ControlKind::CommandButton, "Help", "PixBackground2", 2280, 4140, 3855, 345},
    {"cmdExit", ControlKind::CommandButton, "Exit", "PixBackground2", 2280, 4530, 3855, 345},
    {"Command1", ControlKind::CommandButton, "Residential Load Calculation", "", 2730, 750, 3855, 345},
    {"Command2", ControlKind::CommandButton, "Branch Duct Sizing Calculations", "", 2730, 1140, 3855, 345},
    {"Command3", ControlKind::CommandButton, "Cooling Operating Cost", "", 2730, 1530, 3855, 345},
    {"Command4", ControlKind::CommandButton, "Heating Operating Cost", "", 2730, 1920, 3855, 345},
    {"Command5", ControlKind::CommandButton, "Payback Analysis", "", 2730, 2310, 3855, 345},
    {"Command6", ControlKind::CommandButton, "Prepare Bid", "", 2730, 2700, 3855, 345},
    {"Command7", ControlKind::CommandButton, "Print Reports", "", 2730, 3090, 3855, 345},
    {"Command8", ControlKind::CommandButton, "Setup and Maintenance", "", 2730, 3480, 3855, 345},
    {"Command9", ControlKind::CommandButton, "", "", 2730, 4260, 3855, 345},
};

// A picture that cannot be read (deleted or damaged since it was chosen) is named once, and the
// start goes on without it: the user can choose another in Basic Setup.
template <class Step>
void showStartupPicture(Step &&step, const QString &name, QString &unreadable)
{
    try {
        step();
    } catch (const AppError &error) {
        if (unreadable == name)
            return;
        unreadable = name;
        restoreNormalPointer();
        showMessage(QStringLiteral("The picture ") + name + QStringLiteral(" cannot be read:")
                        + num::errorNumberText(error.number())
                        + QStringLiteral(".\rThe program goes on without it. Choose another picture in "
                                         "Basic Setup."),
                    Buttons::OK, QStringLiteral("Pictures"));
    }
}

} // namespace

MainMenu::MainMenu(QWidget *parent)
    : FormWindow(nameOf(WindowName::MainMenu), parent)
    , m_endProgram([] { QCoreApplication::exit(0); })
{
    setWindowTitle(QStringLiteral("Hestwick Kelvoran - Main Menu"));
    setFont(dialogFont());
    const MenuBarAndClient menu = addMenuBar(this);
    m_client = menu.client;
    connect(addMenuEntry(menu.bar, "ExitBar", QStringLiteral("Exit")), &QAction::triggered, this,
            &MainMenu::endProgram);

    buildControls(m_client, MainMenuControls);
    m_ui = {HK_CONTROL(m_client, hk::PixBackground, PixBackground),
            HK_CONTROL(m_client, PicturePanel, PixBackground2),
            HK_CONTROL(m_client, QLabel, lblTitle),
            HK_CONTROL(m_client, QLabel, Label1),
            HK_CONTROL(m_client, QLabel, lblCompanyName),
            HK_CONTROL(m_client, QLabel, lblContact1),
            HK_CONTROL(m_client, QLabel, lblContact2),
            HK_CONTROL(m_client, QPushButton, cmdAbout),
            HK_CONTROL(m_client, QPushButton, amdHelp),
            HK_CONTROL(m_client, QPushButton, cmdExit),
            HK_CONTROL(m_client, QPushButton, Command1),
            HK_CONTROL(m_client, QPushButton, Command2),
            HK_CONTROL(m_client, QPushButton, Command3),
            HK_CONTROL(m_client, QPushButton, Command4),
            HK_CONTROL(m_client, QPushButton, Command5),
            HK_CONTROL(m_client, QPushButton, Command6),
            HK_CONTROL(m_client, QPushButton, Command7),
            HK_CONTROL(m_client, QPushButton, Command8),
            HK_CONTROL(m_client, QPushButton, Command9)};
    // The picture panels are sunken boxes, and the controls they hold are placed within their
    // border: that is what keeps About, Help and Exit in the column of the module buttons.
    for (PicturePanel *panel : {static_cast<PicturePanel *>(m_ui.PixBackground), m_ui.PixBackground2}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(PanelBorderPixels);
        const QPoint inside = panel->contentsRect().topLeft();
        for (QWidget *held : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            held->move(held->pos() + inside);
    }
    for (QLabel *label : {m_ui.lblTitle, m_ui.lblCompanyName, m_ui.lblContact1, m_ui.lblContact2})
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_ui.Label1->setWordWrap(false);
    m_ui.lblContact1->setText(MakerContact1);
    m_ui.lblContact2->setText(MakerContact2);
    m_ui.Command9->setText(QStringLiteral("Internet - ") + MakerWebSite);

    m_ui.PixBackground->setFocusPolicy(Qt::TabFocus);
    m_ui.PixBackground2->setFocusPolicy(Qt::StrongFocus);
    QWidget *previous = nullptr;
    for (QWidget *next : std::initializer_list<QWidget *>{
             m_ui.Command1, m_ui.Command2, m_ui.Command3, m_ui.Command4, m_ui.Command5, m_ui.Command6,
             m_ui.Command7, m_ui.Command8, m_ui.Command9, m_ui.PixBackground, m_ui.PixBackground2, m_ui.cmdExit,
             m_ui.cmdAbout, m_ui.amdHelp}) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }

    const auto onClick = [this](QPushButton *button, auto handler) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(m_ui.Command1, [this] { openJobWorksheet(WindowName::LoadWorksheet); });
    onClick(m_ui.Command2, [this] { openJobWorksheet(WindowName::DuctWorksheet); });
    onClick(m_ui.Command3, [this] { openJobWorksheet(WindowName::CoolingCostWorksheet); });
    onClick(m_ui.Command4, [this] { openJobWorksheet(WindowName::HeatingCostWorksheet); });
    onClick(m_ui.Command5, [this] { openJobWorksheet(WindowName::PaybackWorksheet); });
    onClick(m_ui.Command6, [this] { openJobWorksheet(WindowName::BidWorksheet); });
    onClick(m_ui.Command7, [this] { openModule(WindowName::JobListPrint, false); });
    onClick(m_ui.Command8, [this] { openModule(WindowName::BasicSetup, true); });
    onClick(m_ui.Command9, [] { visitWebSite(); });
    onClick(m_ui.cmdAbout, [this] { openModule(WindowName::AboutBox, false); });
    onClick(m_ui.amdHelp, [this] { showHelp(); });
    onClick(m_ui.cmdExit, [this] { endProgram(); });
}

void MainMenu::onLoad()
{
    AppState &state = appState();
    startupStep([this] { startUp(); });
    QString unreadable;
    if (state.Company.BackgroundPix != QLatin1String("None"))
        showStartupPicture([this] { showBackgroundPicture(); }, state.Company.BackgroundPix, unreadable);
    if (state.Company.StartupPix != QLatin1String("None"))
        showStartupPicture([this] { showMainMenuPicture(); }, state.Company.StartupPix, unreadable);
    m_ui.PixBackground->lower();
    // Of its size and in its place before the window system first shows it.
    placeCentred();
    showForm();
}

void MainMenu::placeCentred()
{
    resizeTwips(MainWidthTwips, MainHeightTwips);
    centreOnScreen();
}

// The start makes no window but this one: every other is made when first shown.
void MainMenu::startUp()
{
    AppState &state = appState();
    startWithNewJob(windows().document());
    readStartupSettings(state);
}

void MainMenu::showBackgroundPicture()
{
    m_ui.PixBackground->loadBackground();
}

void MainMenu::takeNewPictures()
{
    const CompanySettings &settings = appState().Company;
    if (settings.BackgroundPix == QLatin1String("None")) {
        m_ui.PixBackground->clearPicture();
        return;
    }
    try {
        showBackgroundPicture();
    } catch (const AppError &error) {
        reportUnreadablePicture(BackgroundUnreadable, error);
    }
    if (settings.StartupPix == QLatin1String("None"))
        return;
    try {
        showMainMenuPicture();
    } catch (const AppError &error) {
        reportUnreadablePicture(MainMenuPictureUnreadable, error);
    }
}

void MainMenu::showMainMenuPicture()
{
    const QString &name = appState().Company.StartupPix;
    // An unreadable picture leaves the panel as it was.
    m_ui.PixBackground2->setPicture(name == QLatin1String("None") ? Picture() : openPicture(name));
}

void MainMenu::onActivate()
{
    placeCentred();
    CurrentWindow::set(WindowName::MainMenu);
    m_ui.PixBackground2->setFocus();
}

void MainMenu::onUnload(bool &cancel)
{
    cancel = !endProgram();
}

void MainMenu::openJobWorksheet(WindowName name)
{
    // Enabled first (made and loaded as they first show; the load and duct worksheets then stay
    // loaded), their activation then sees the main menu as the current form and puts the
    // customer window in front.
    FormWindow *worksheet = &windows().form(name);
    worksheet->setEnabled(true);
    worksheet->showForm();
    // The worksheet's activation put the customer window up, and the worksheet then came to the
    // front over it: the window it waits for goes back in front, or the user faces a greyed-out
    // worksheet with the customer window hidden behind it.
    FormWindow *customer = windows().loaded(WindowName::CustomerJob);
    if (!worksheet->isEnabled() && customer && customer->isVisible())
        customer->showForm();
    hide();
}

void MainMenu::openModule(WindowName name, bool hideMenu)
{
    // Loading a window that is still open does nothing; the window shows itself when it loads.
    windows().load(name);
    if (hideMenu)
        hide();
}

bool MainMenu::endProgram()
{
    if (!mayEndProgram())
        return false;
    if (m_endProgram)
        m_endProgram();
    return true;
}

namespace {

// The job worksheets on the screen, which ask about the open job before the program ends.
QList<JobWorksheet *> worksheetsOnScreen()
{
    QList<JobWorksheet *> shown;
    for (const WindowName name : jobWorksheets()) {
        FormWindow *window = windows().loaded(name);
        auto *sheet = dynamic_cast<JobWorksheet *>(window);
        if (sheet && window->isVisible())
            shown << sheet;
    }
    return shown;
}

} // namespace

bool MainMenu::mayEndProgram()
{
    // Ending drops the open job as any way out of it does: its worksheet asks first, whatever was
    // answered on a way out the user has not finished (a No at Customer, the customer window up).
    windows().document().askAgain();
    for (JobWorksheet *sheet : worksheetsOnScreen())
        if (!sheet->mayDropJob())
            return false;
    return true;
}

bool MainMenu::endLosesWork() const
{
    for (const JobWorksheet *sheet : worksheetsOnScreen())
        if (sheet->leavingLosesData())
            return true;
    return false;
}

FormWindow &mainMenu()
{
    return windows().form(WindowName::MainMenu);
}

void returnToMainMenu(const FormWindow *from)
{
    FormWindow &menu = mainMenu();
    if (from)
        menu.moveTwips(from->leftTwips(), from->topTwips());
    menu.showForm();
}

} // namespace hk::app
