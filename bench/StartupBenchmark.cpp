// Start-up to a shown main menu: settings record, duct size tables, pictures and the window,
// on a temporary program folder holding the factory databases and pictures.
#include "app/MainMenu.h"
#include "app/StartUp.h"
#include "shared/ProgramPictures.h"
#include "app/WindowRegistry.h"
#include "platform/Database.h"
#include "shared/AppState.h"
#include "support/widgets/BenchmarkMain.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void StartUpToShownMainMenu(benchmark::State &run)
{
    hk::test::TempDataFolder folder;
    hk::copyFactoryFiles(QStringLiteral(HK_FACTORY_DIR), folder.path());
    hk::Database::open(folder.settingsDatabase())
        .execute(QStringLiteral("UPDATE Table1 SET BackgroundPix = 'Bkgsky.bmp', StartupPix = 'House1.bmp'"));
    for (auto _ : run) {
        hk::resetAppState();
        hk::test::ScriptedDialogs dialogs;
        hk::appState().ProgramFolder = folder.path();
        hk::app::WindowRegistry &windows = hk::app::windows();
        windows.clear();
        hk::app::defineProgramWindows(windows);

        auto menu = std::make_unique<hk::app::MainMenu>();
        windows.adopt(hk::WindowName::MainMenu, menu.get());
        menu->setProgramEnd([] {});
        menu->load();
        QCoreApplication::processEvents();
        if (!menu->isVisible() || !dialogs.shown().isEmpty())
            run.SkipWithError("the main menu did not start cleanly");

        run.PauseTiming();
        windows.clear();
        menu.reset();
        run.ResumeTiming();
    }
}
BENCHMARK(StartUpToShownMainMenu)->Unit(benchmark::kMillisecond);

// The part of the above that the four windows loaded hidden before the menu take: the customer
// window, the load and duct worksheets and the room parameter dialog, made and loaded in the
// order of the start, on settings read before. The first run also pays for the fonts.
void FourWindowsLoadedHidden(benchmark::State &run)
{
    hk::test::TempDataFolder folder;
    hk::copyFactoryFiles(QStringLiteral(HK_FACTORY_DIR), folder.path());
    for (auto _ : run) {
        run.PauseTiming();
        hk::resetAppState();
        hk::test::ScriptedDialogs dialogs;
        hk::appState().ProgramFolder = folder.path();
        hk::app::readStartupSettings(hk::appState());
        hk::app::WindowRegistry &windows = hk::app::windows();
        windows.clear();
        hk::app::defineProgramWindows(windows);
        auto menu = std::make_unique<hk::app::MainMenu>(); // the windows connect to it
        windows.adopt(hk::WindowName::MainMenu, menu.get());
        run.ResumeTiming();

        for (const hk::WindowName name : {hk::WindowName::LCustInfo, hk::WindowName::LoadCalc,
                                          hk::WindowName::LDuct, hk::WindowName::RoomParam}) {
            hk::FormWindow &window = windows.form(name);
            window.load();
            window.hide();
        }
        if (!dialogs.shown().isEmpty())
            run.SkipWithError("a window did not load cleanly");

        run.PauseTiming();
        windows.clear();
        menu.reset();
        run.ResumeTiming();
    }
}
BENCHMARK(FourWindowsLoadedHidden)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return hk::test::runBenchmarks(argc, argv);
}
