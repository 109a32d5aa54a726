#pragma once
// The main menu: the program's first window and its home. Its load runs the start-up; every
// module opens from it and comes back to it.

#include "shared/WindowName.h"
#include "shared/widgets/FormWindow.h"

#include <functional>

class QLabel;
class QPushButton;

namespace hk {
class PicturePanel;
class PixBackground;
} // namespace hk

namespace hk::app {

class MainMenu : public FormWindow {
    Q_OBJECT
public:
    explicit MainMenu(QWidget *parent = nullptr);

    // How the program ends (Exit, ExitBar, the close box). The program quits its event loop;
    // tests count the calls instead.
    void setProgramEnd(std::function<void()> end) { m_endProgram = std::move(end); }
    // Ends the program, once a worksheet on the screen with unsaved data has asked about it;
    // false when the user stays.
    bool endProgram();
    // That question alone: true when nothing is left to ask or the user lets the job go (Yes
    // saved it, or No), false when the user stays.
    bool mayEndProgram();
    // Whether ending now would ask: a job worksheet on the screen holds work that would be lost.
    bool endLosesWork() const;

public slots:
    // Basic Setup's new picture settings: with a background, both pictures read again (an
    // unreadable one is reported and the panel keeps what it shows); with "None" the background
    // goes and the picture shown stays until the next start.
    void takeNewPictures();

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool &cancel) override;

private:
    // The two picture panels; each throws AppError when its file cannot be read.
    void showBackgroundPicture();   // CompanySettings.BackgroundPix
    void showMainMenuPicture();     // CompanySettings.StartupPix
    void startUp();
    // The main menu's size, in the middle of the screen.
    void placeCentred();
    void openJobWorksheet(WindowName name);
    void openModule(WindowName name, bool hideMenu);

    // The controls the menu works with, taken once from the built window (HK_CONTROL).
    struct Controls {
        hk::PixBackground *PixBackground;
        PicturePanel *PixBackground2;
        QLabel *lblTitle, *Label1, *lblCompanyName, *lblContact1, *lblContact2;
        QPushButton *cmdAbout, *amdHelp, *cmdExit, *Command1, *Command2, *Command3, *Command4, *Command5,
            *Command6, *Command7, *Command8, *Command9;
    };
    Controls m_ui{};
    QWidget *m_client = nullptr;
    std::function<void()> m_endProgram;
};

// The return to the main menu from another window: the main menu takes that window's top and
// left (when given), becomes visible and comes to the front, which activates it.
void returnToMainMenu(const FormWindow *from = nullptr);
// The main menu window (made by main(), adopted by the window registry).
FormWindow &mainMenu();

} // namespace hk::app
