// Start-up to a shown main menu: settings record, duct size tables, pictures and the window,
// and the first opening of the load worksheet after it, on a temporary program folder holding
// the factory databases and pictures.
#include "app/MainMenu.h"
#include "app/StartUp.h"
#include "shared/ProgramPictures.h"
#include "app/WindowRegistry.h"
#include "platform/sqlite/Database.h"
#include "shared/AppState.h"
#include "support/widgets/BenchmarkMain.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"

#include <QApplication>
#include <QTest>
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

// The first opening of the load worksheet in a run, after the start above: the main menu's
// "Residential Load Calculation" (the worksheet and the customer window made and shown), then a
// new job for a typed customer opened on the worksheet. The typing is the user's and is not
// timed. Each iteration is a run of its own: a fresh registry and main menu, the windows made
// again, in a process where the same windows were made before.
void FirstOpeningOfTheLoadWorksheet(benchmark::State &run)
{
    hk::test::TempDataFolder folder;
    hk::copyFactoryFiles(QStringLiteral(HK_FACTORY_DIR), folder.path());
    hk::Database::open(folder.settingsDatabase())
        .execute(QStringLiteral("UPDATE Table1 SET BackgroundPix = 'Bkgsky.bmp', StartupPix = 'House1.bmp'"));
    const auto click = [](const QWidget *window, const char *name) {
        auto *target = window->findChild<QWidget *>(QString::fromLatin1(name));
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QCoreApplication::processEvents();
    };
    for (auto _ : run) {
        run.PauseTiming();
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
        run.ResumeTiming();

        click(menu.get(), "Command1");
        run.PauseTiming();
        const QWidget *customer = windows.loaded(hk::WindowName::CustomerJob);
        if (!customer || !customer->isVisible()) {
            run.SkipWithError("the customer window did not come up");
            break;
        }
        QTest::keyClicks(customer->findChild<QWidget *>(QStringLiteral("txtCustomername")), QStringLiteral("Okafor"));
        run.ResumeTiming();
        click(customer, "ImgGotoWorksheet");

        run.PauseTiming();
        const QWidget *sheet = windows.loaded(hk::WindowName::LoadWorksheet);
        if (!sheet || !sheet->isVisible() || !sheet->isEnabled() || !dialogs.shown().isEmpty())
            run.SkipWithError("the load worksheet did not open the job cleanly");
        windows.clear();
        menu.reset();
        run.ResumeTiming();
    }
}
BENCHMARK(FirstOpeningOfTheLoadWorksheet)->Unit(benchmark::kMillisecond);
// The same once, in a process that has only started: run it alone, one process a measurement
// (--benchmark_filter=InANewProcess), to see what the user's first opening costs.
BENCHMARK(FirstOpeningOfTheLoadWorksheet)->Name("FirstOpeningOfTheLoadWorksheetInANewProcess")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return hk::test::runBenchmarks(argc, argv);
}
