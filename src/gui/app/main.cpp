// Hestwick Kelvoran: the main menu is the start object; its load runs the whole start.
#include "app/DeferredProgramIcon.h"
#include "app/GuardedApplication.h"
#include "app/MainMenu.h"
#include "app/ProgramEndRequests.h"
#include "app/StartUp.h"
#include "app/StartUpThreads.h"
#include "app/WindowRegistry.h"
#include "platform/files/AppError.h"
#include "platform/program/ProgramFolder.h"
#include "platform/widgets/MessageBoxDialogLayer.h"
#include "platform/widgets/SystemPrintService.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/ProgramPictures.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // The start's threads (and Qt's) share one arena besides the main thread's: an arena each
    // would keep its own free memory, which the idle program holds for nothing.
    mallopt(M_ARENA_MAX, 2);
#endif
    hk::app::FontConfigurationReader fontConfiguration;
    hk::app::GuardedApplication application(argc, argv);
    const hk::app::FontDatabaseFiller fonts(fontConfiguration);
    QApplication::setApplicationName(QStringLiteral("Hestwick Kelvoran"));
    QApplication::setOrganizationName(QStringLiteral("Hestwick"));
    // The program ends only through the main menu, never because its windows are all hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString factoryFolder = hk::factoryFolder(QApplication::applicationDirPath());
    hk::MessageBoxDialogLayer messageBoxes;
    hk::app::DeferredProgramIcon dialogs(factoryFolder, messageBoxes);
    hk::AppState &state = hk::appState();
    state.Dialogs = &dialogs;
    hk::SystemPrintService printers;
    state.Printers = &printers;
    hk::app::tellJobRoutinesConversions();
    try {
        state.ProgramFolder = hk::app::settleProgramFolder(QApplication::applicationDirPath(), hk::perUserFolderOfRun());
        hk::copyFactoryFiles(factoryFolder, state.ProgramFolder);
    } catch (const hk::AppError &error) {
        hk::showMessage(hk::app::programFolderFailureText(error));
        return 1;
    }

    hk::app::WindowRegistry &windows = hk::app::windows();
    hk::app::defineProgramWindows(windows);
    auto *mainMenu = new hk::app::MainMenu;
    windows.adopt(hk::WindowName::MainMenu, mainMenu);
    mainMenu->load();
    // Ended from outside (a logout, a shutdown, a closed terminal), the program leaves as Exit
    // does: the question about the open job first, and Cancel keeps it running where the
    // session lets the user answer.
    const hk::app::ProgramEndSignals endSignals([mainMenu] { mainMenu->endProgram(); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, mainMenu, [mainMenu](QSessionManager &session) {
        if (!hk::app::mayLogOut(*mainMenu, [&session] { return session.allowsInteraction(); }))
            session.cancel();
        session.release();
    });
    // --check-start: an installation check. The program starts as usual, says whether the main
    // menu is shown, where its program folder is and which icon sizes it has, and ends.
    std::function<void()> checkStart;
    if (QApplication::arguments().contains(QStringLiteral("--check-start"))) {
        checkStart = [mainMenu, &state] {
            QList<int> widths;
            for (const QSize size : mainMenu->windowIcon().availableSizes())
                widths << size.width();
            std::sort(widths.begin(), widths.end());
            QStringList iconSizes;
            for (const int width : widths)
                iconSizes << QString::number(width);
            std::printf("Main menu shown: %s\nProgram folder: %s\nWindow icon sizes: %s\n",
                        mainMenu->isVisible() ? "yes" : "no", qPrintable(state.ProgramFolder),
                        qPrintable(iconSizes.join(QLatin1Char(' '))));
            std::fflush(stdout);
            QApplication::exit(mainMenu->isVisible() ? 0 : 1);
        };
    }
    dialogs.applyAfterFirstPaint(mainMenu, [checkStart = std::move(checkStart)] {
        hk::app::releaseStartLeftovers();
        if (checkStart)
            checkStart();
    });
    const int result = QApplication::exec();
    // Ending is immediate: no window's unload handler runs.
    windows.clear();
    delete mainMenu;
    return result;
}
