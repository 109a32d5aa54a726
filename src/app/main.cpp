// Hestwick Kelvoran: the main menu is the start object; its load runs the whole start.
#include "app/GuardedApplication.h"
#include "app/MainMenu.h"
#include "app/ProgramPictures.h"
#include "app/WindowRegistry.h"
#include "platform/AppError.h"
#include "platform/ProgramFolder.h"
#include "platform/widgets/MessageBoxDialogLayer.h"
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/NumberText.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    hk::app::GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hestwick Kelvoran"));
    QApplication::setOrganizationName(QStringLiteral("Hestwick"));
    // The program ends only through the main menu, never because its windows are all hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    // The windows are laid out for the old dialog font; Liberation Sans keeps their texts in place.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    hk::MessageBoxDialogLayer dialogs;
    hk::AppState &state = hk::appState();
    state.Dialogs = &dialogs;
    try {
        state.ProgramFolder = hk::resolveProgramFolder();
        hk::app::copyFactoryFiles(QApplication::applicationDirPath(), state.ProgramFolder);
    } catch (const hk::AppError &error) {
        hk::showMessage(QStringLiteral("Error loading program: ") + hk::num::errorNumberText(error.number()));
        return 1;
    }

    hk::app::WindowRegistry &windows = hk::app::windows();
    hk::app::defineProgramWindows(windows);
    auto *mainMenu = new hk::app::MainMenu;
    windows.adopt(QStringLiteral("MainMenu"), mainMenu);
    mainMenu->load();
    const int result = QApplication::exec();
    // Ending is immediate: no window's unload handler runs.
    windows.clear();
    delete mainMenu;
    return result;
}
