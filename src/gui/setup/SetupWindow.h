#pragma once
// The frame of the setup windows (Basic Setup, default design data, duct specifications, report
// notes, program maintenance): exactly one of them is open at a time, over a hidden main menu.
//
// A setup window derives from SetupWindow and gives its title and the menu entries that lead to
// the other setup windows; the frame adds "Exit Setup" before them and "Help" after them. Its
// onLoad calls openFrame() (the main menu's place, 9600 x 7200 twips, the background picture of
// its PixBackground control, shown in front, made the current window); every unload runs its own
// saveOnUnload() and then the return step: the main menu comes back only while the window is still
// the current one, that is unless another setup window was opened in its place.
//
// Connections (WindowCatalogue.cpp): setWindowPlaces (where the main menu stands),
// setupWindowRequested -> load that window, mainMenuShowRequested -> the main menu at this
// window's place, in front.

#include "shared/WindowName.h"
#include "shared/widgets/FormWindow.h"
#include "shared/widgets/WindowPlaces.h"

#include <span>

class QMenuBar;

namespace hk::setup {

// A menu entry that leads to another setup window.
struct SetupMenuEntry {
    const char *name;    // "TemperaturesBar"
    const char *caption; // "Temperatures and Conditions"
    WindowName target;   // DefaultDesignDataWindow
};

class SetupWindow : public FormWindow {
    Q_OBJECT
public:
    // Where the main menu stands: the setup windows open in its place.
    void setWindowPlaces(const WindowPlaces *places) { m_places = places; }
    QStringList missingConnections() const override;

    // "Exit Setup": by default the window closes, which saves and returns to the main menu.
    virtual void exitSetup();

signals:
    // Another setup window to load in this one's place; this one is unloaded once the other has
    // become the current window.
    void setupWindowRequested(hk::WindowName name);
    // The main menu, placed where this window stands, made visible and brought to the front.
    void mainMenuShowRequested();

protected:
    SetupWindow(WindowName name, const QString &title, std::span<const SetupMenuEntry> switches,
                QWidget *parent = nullptr);

    // Where the window's controls go: the area below the menu bar.
    QWidget *client() const { return m_client; }
    QMenuBar *menuBar() const { return m_menuBar; }

    // The opening steps, for onLoad. A background picture that cannot be read leaves the window
    // plain; it is reported with loadErrorText and the error number when that is given.
    void openFrame(const QString &loadErrorText = {});
    // Before a switch to another setup window; false keeps the user here. By default the
    // "Temperatures and Conditions" entry hands the company's state to the default design data
    // window, which starts on that state's cities.
    virtual bool leaveFor(WindowName target);
    // The window's own saving, on every way out.
    virtual void saveOnUnload() {}
    void onUnload(bool &cancel) override;

private:
    void switchTo(WindowName target);

    WindowName m_name;
    QMenuBar *m_menuBar = nullptr;
    QWidget *m_client = nullptr;
    const WindowPlaces *m_places = nullptr;
};

} // namespace hk::setup
