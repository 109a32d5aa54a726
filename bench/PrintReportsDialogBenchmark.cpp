// Print Reports, the main menu's print dialog, over a job database of 1,000, 10,000 and 100,000
// saved jobs: the time one opening takes, and the resident memory its list costs, measured
// through the dialog as the user opens and closes it. The argument is the number of jobs.
//
// ResidentThroughDialog is one process's story: run each size alone in a process of its own
// (bench/compare.py runs every Resident benchmark so). Its counters: `rss_menu_mb` before the
// first opening, `first_mb` what the first opening adds, `open_mb` what each later opening
// stands at over the first (the largest of five), and `closed_mb` what is left over the menu
// once the dialog is closed the sixth time.
#include "common/JobDatabases.h"
#include "jobstore/JobDatabase.h"
#include "platform/Database.h"
#include "reports/dialogs/JobListPrintDialog.h"
#include "shared/AppState.h"
#include "shared/widgets/CurrentWindow.h"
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
// database opened once (the start checks it), and the print dialog made but never shown.
struct DialogSetup {
    explicit DialogSetup(int jobs)
    {
        hk::resetAppState();
        hk::appState().Dialogs = &dialogs;
        hk::appState().Company.NetworkPath = hk::bench::jobDatabaseFolder(jobs);
        hk::Database::open(hk::jobstore::jobDatabasePath(hk::appState().Company.NetworkPath), hk::OpenMode::Shared)
            .hasTable(QStringLiteral("Projects"));
        hk::CurrentWindow::set(hk::WindowName::MainMenu);
        dialog = std::make_unique<hk::reports::JobListPrintDialog>();
    }

    // Opens the dialog as the main menu's Print Reports does and lets it paint its list; false
    // when it lists fewer jobs than the database holds or said anything.
    bool open(int jobs)
    {
        dialog->load();
        QApplication::processEvents();
        dialog->repaint();
        auto *grid = dialog->findChild<QTableView *>(QStringLiteral("GridJobs"));
        return grid && grid->model()->rowCount() >= jobs && dialogs.shown().isEmpty();
    }
    // Exit Print, as the user closes it.
    void close()
    {
        dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QApplication::processEvents();
    }

    hk::test::ScriptedDialogs dialogs;
    std::unique_ptr<hk::reports::JobListPrintDialog> dialog;
};

std::unique_ptr<DialogSetup> g_setup;

void sizes(benchmark::internal::Benchmark *b)
{
    for (const int jobs : {1000, 10000, 100000})
        b->Arg(jobs);
}

// One opening of the dialog with its list painted; closing it is not timed.
void OpenPrintReports(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    g_setup = std::make_unique<DialogSetup>(jobs);
    for (auto _ : state) {
        if (!g_setup->open(jobs))
            state.SkipWithError("the dialog did not list every job");
        state.PauseTiming();
        g_setup->close();
        state.ResumeTiming();
    }
    g_setup.reset();
}
BENCHMARK(OpenPrintReports)->Apply(sizes)->Unit(benchmark::kMillisecond);

// The first opening, then five more, each closed again.
void ResidentThroughDialog(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    g_setup = std::make_unique<DialogSetup>(jobs);
    const long menu = residentKb();
    long first = 0;
    long later = 0;
    long closed = 0;
    for (auto _ : state) {
        if (!g_setup->open(jobs))
            state.SkipWithError("the dialog did not list every job");
        first = residentKb();
        g_setup->close();
        for (int opening = 0; opening < 5; ++opening) {
            if (!g_setup->open(jobs))
                state.SkipWithError("the dialog did not list every job");
            later = std::max(later, residentKb());
            g_setup->close();
        }
        closed = residentKb();
    }
    state.counters["rss_menu_mb"] = megabytes(menu);
    state.counters["first_mb"] = megabytes(first - menu);
    state.counters["open_mb"] = megabytes(later - first);
    state.counters["closed_mb"] = megabytes(closed - menu);
    g_setup.reset();
}
BENCHMARK(ResidentThroughDialog)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return hk::test::runBenchmarks(argc, argv, [] { g_setup.reset(); });
}
