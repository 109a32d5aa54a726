// The two windows that list every saved job, Print Reports (the main menu's print dialog) and
// Program Maintenance (its delete list), over a job database of 1,000, 10,000 and 100,000 saved
// jobs: the time one opening takes, and the resident memory its list costs, measured through the
// window as the user opens and closes it. The argument is the number of jobs.
//
// ResidentThroughDialog and ResidentThroughMaintenance are each one process's story: run each
// size alone in a process of its own (bench/compare.py runs every Resident benchmark so). Their
// counters: `rss_menu_mb` before the first opening, `first_mb` what the first opening adds,
// `open_mb` what each later opening stands at over the first (the largest of five), and
// `closed_mb` what is left over the menu once the window is closed the sixth time.
#include "common/JobDatabases.h"
#include "jobstore/JobDatabase.h"
#include "platform/sqlite/Database.h"
#include "reports/dialogs/JobListPrintDialog.h"
#include "setup/maintenance/ProgramMaintenanceWindow.h"
#include "shared/AppState.h"
#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/WindowPlaces.h"
#include "support/widgets/BenchmarkMain.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>

using hk::bench::residentKb;

namespace {

double megabytes(long kb)
{
    return double(kb) / 1024.0;
}

// The application as the main menu leaves it: the data folder of that many jobs, its job
// database opened once (the start checks it), and the window made but never shown.
struct MenuState {
    explicit MenuState(int jobs)
    {
        hk::resetAppState();
        hk::appState().Dialogs = &dialogs;
        hk::appState().Company.NetworkPath = hk::bench::jobDatabaseFolder(jobs);
        hk::appState().ProgramFolder = hk::appState().Company.NetworkPath;
        hk::appState().Company.BackgroundPix = QStringLiteral("None");
        hk::Database::open(hk::jobstore::jobDatabasePath(hk::appState().Company.NetworkPath), hk::OpenMode::Shared)
            .hasTable(QStringLiteral("Projects"));
        hk::CurrentWindow::set(hk::WindowName::MainMenu);
    }

    // Whether the window lists at least `jobs` rows in its grid and said nothing.
    bool listed(const QWidget &window, const char *grid, int jobs) const
    {
        QApplication::processEvents();
        const auto *view = window.findChild<QTableView *>(QLatin1StringView(grid));
        return view && view->model()->rowCount() >= jobs && dialogs.shown().isEmpty();
    }

    hk::test::ScriptedDialogs dialogs;
};

// Print Reports, opened as the main menu's entry opens it and closed by Exit Print.
struct PrintReports : MenuState {
    explicit PrintReports(int jobs) : MenuState(jobs), dialog(std::make_unique<hk::reports::JobListPrintDialog>()) {}

    // Opens the dialog and lets it paint its list; false when it lists fewer jobs than the
    // database holds or said anything.
    bool open(int jobs)
    {
        dialog->load();
        QApplication::processEvents();
        dialog->repaint();
        return listed(*dialog, "GridJobs", jobs);
    }
    void close()
    {
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QApplication::processEvents();
    }

    std::unique_ptr<hk::reports::JobListPrintDialog> dialog;
};

// Program Maintenance, opened as the setup menu opens it (at the main menu's place) and closed by
// its close box.
struct ProgramMaintenance : MenuState {
    struct AtTheMenu : hk::WindowPlaces {
        std::optional<QPoint> placeTwips(hk::WindowName) const override { return QPoint(1200, 600); }
        bool isShown(hk::WindowName) const override { return false; }
    };

    explicit ProgramMaintenance(int jobs)
        : MenuState(jobs), window(std::make_unique<hk::setup::ProgramMaintenanceWindow>())
    {
        window->setWindowPlaces(&places);
    }

    bool open(int jobs)
    {
        window->load();
        QApplication::processEvents();
        window->repaint();
        return listed(*window, "GridDelete", jobs);
    }
    void close()
    {
        window->close();
        QApplication::processEvents();
    }

    AtTheMenu places;
    std::unique_ptr<hk::setup::ProgramMaintenanceWindow> window;
};

void sizes(benchmark::internal::Benchmark *b)
{
    for (const int jobs : {1000, 10000, 100000})
        b->Arg(jobs);
}

// One opening of the window with its list painted; closing it is not timed.
template <class Window>
void openWindow(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    Window window(jobs);
    for (auto _ : state) {
        if (!window.open(jobs))
            state.SkipWithError("the window did not list every job");
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}

// The first opening, then five more, each closed again.
template <class Window>
void residentThrough(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    Window window(jobs);
    const long menu = residentKb();
    long first = 0;
    long later = 0;
    long closed = 0;
    for (auto _ : state) {
        if (!window.open(jobs))
            state.SkipWithError("the window did not list every job");
        first = residentKb();
        window.close();
        for (int opening = 0; opening < 5; ++opening) {
            if (!window.open(jobs))
                state.SkipWithError("the window did not list every job");
            later = std::max(later, residentKb());
            window.close();
        }
        closed = residentKb();
    }
    state.counters["rss_menu_mb"] = megabytes(menu);
    state.counters["first_mb"] = megabytes(first - menu);
    state.counters["open_mb"] = megabytes(later - first);
    state.counters["closed_mb"] = megabytes(closed - menu);
}

void OpenPrintReports(benchmark::State &state)
{
    openWindow<PrintReports>(state);
}
BENCHMARK(OpenPrintReports)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ResidentThroughDialog(benchmark::State &state)
{
    residentThrough<PrintReports>(state);
}
BENCHMARK(ResidentThroughDialog)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

void OpenProgramMaintenance(benchmark::State &state)
{
    openWindow<ProgramMaintenance>(state);
}
BENCHMARK(OpenProgramMaintenance)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ResidentThroughMaintenance(benchmark::State &state)
{
    residentThrough<ProgramMaintenance>(state);
}
BENCHMARK(ResidentThroughMaintenance)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return hk::test::runBenchmarks(argc, argv);
}
