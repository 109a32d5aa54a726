/*
 * The frame's steps run in order: the constructor lays out the menu bar, openFrame shows the
 * window, switchTo and exitSetup lead out, and onUnload runs the window's own saving before it
 * decides whether the main menu returns.
 */
#include "setup/SetupWindow.h"

#include "shared/widgets/FormMenuBar.h"
#include "platform/files/AppError.h"
#include "shared/AppState.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/PixBackground.h"

#include <QAction>
#include <QMenuBar>

namespace hk::setup {

SetupWindow::SetupWindow(WindowName name, const QString &title, std::span<const SetupMenuEntry> switches,
                         QWidget *parent)
    : FormWindow(nameOf(name), parent), m_name(name)
{
    setWindowTitle(title);
    setFont(dialogFont());
    const MenuBarAndClient menu = addMenuBar(this);
    m_menuBar = menu.bar;
    m_client = menu.client;
    connect(addMenuEntry(m_menuBar, "ExitBar", QStringLiteral("Exit Setup")), &QAction::triggered, this,
            [this] { exitSetup(); });
    for (const SetupMenuEntry &entry : switches) {
        const WindowName target = entry.target;
        // Each entry's lambda holds its own copy of target, so the actions never look back into
        // the span once the constructor has returned.
        connect(addMenuEntry(m_menuBar, entry.name, QLatin1String(entry.caption)), &QAction::triggered, this,
                [this, target] { switchTo(target); });
    }
    connect(addMenuEntry(m_menuBar, "HelpBar", QStringLiteral("Help")), &QAction::triggered, this,
            &SetupWindow::showHelp);
}

QStringList SetupWindow::missingConnections() const
{
    QStringList missing = FormWindow::missingConnections();
    // A window never given setWindowPlaces is listed as missing WindowPlaces, though openFrame
    // still opens it where it stands.
    if (!m_places)
        missing << QStringLiteral("WindowPlaces");
    return missing;
}

void SetupWindow::openFrame(const QString &loadErrorText)
{
    restoreNormalPointer();
    if (m_places)
        if (const std::optional<QPoint> place = m_places->placeTwips(WindowName::MainMenu))
            moveTwips(place->x(), place->y());
    resizeTwips(MainWidthTwips, MainHeightTwips);
    auto *background = control<PixBackground>(m_client, QStringLiteral("PixBackground"));
    try {
        background->loadBackground();
    } catch (const AppError &error) {
        // With no loadErrorText the failure stays silent and the window shows no picture.
        if (!loadErrorText.isEmpty()) {
            restoreNormalPointer();
            showMessage(loadErrorText + num::errorNumberText(error));
        }
    }
    // Lowered so the background picture stays behind the controls built into the client.
    background->lower();
    showForm();
    // Set last: switchTo and onUnload compare CurrentWindow with m_name to tell whether another
    // window has taken over.
    CurrentWindow::set(m_name);
}

void SetupWindow::exitSetup()
{
    unload();
}

bool SetupWindow::leaveFor(WindowName target)
{
    if (target == WindowName::DefaultDesignData)
        appState().DesignDataState = appState().Company.CoState;
    return true;
}

void SetupWindow::switchTo(WindowName target)
{
    if (!leaveFor(target))
        return;
    emit setupWindowRequested(target);
    // A window that could not be opened leaves the user here.
    if (CurrentWindow::is(m_name))
        return;
    // By now another window is current, so onUnload saves but asks for no main menu.
    unload();
}

void SetupWindow::onUnload(bool &cancel)
{
    (void)cancel;
    saveOnUnload();
    if (CurrentWindow::is(m_name))
        emit mainMenuShowRequested();
}

} // namespace hk::setup
