// The two windows that list every saved job, Print Reports (the main menu's print dialog) and
// Program Maintenance (its delete list), over a job database of 1,000, 10,000 and 100,000 saved
// jobs: the time one opening takes, and the resident memory and processor time its list costs,
// measured through the window as the user opens and closes it. The argument is the number of jobs.
//
// ResidentThroughDialog and ResidentThroughMaintenance are each one process's story: run each
// size alone in a process of its own (bench/compare.py runs every Resident benchmark so). Their
// counters: `rss_menu_mb` before the first opening, `first_mb` what the first opening adds,
// `open_mb` what each later opening stands at over the first (the largest of five), and
// `closed_mb` what is left over the menu once the window is closed the sixth time; `first_ms`
// and `again_ms` the processor time (user and system, getrusage) of the first opening and of a
// later one (the median of five), `first_close_ms` and `again_close_ms` of their closing,
// `first_faults` and `again_faults` the pages faulted in and `first_reads` and `again_reads` the
// read calls (/proc/self/io) of an opening and its closing. A goal missed (checkGoals) is said on
// stderr and makes the exit status 1.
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
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include <sys/resource.h>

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

// What the process spent between two moments: processor time, the pages it faulted in and the
// reads it asked of the system (of the database file, nearly all).
struct ProcessCost {
    double cpuMs = 0;
    long minorFaults = 0;
    long reads = 0;

    static ProcessCost now()
    {
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
        return {ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_minflt, readCalls()};
    }
    // The read calls so far (/proc/self/io's syscr: read, pread64 and their kin); 0 where the
    // system does not count them.
    static long readCalls()
    {
        QFile io(QStringLiteral("/proc/self/io"));
        if (!io.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : io.readAll().split('\n'))
            if (line.startsWith("syscr:"))
                return line.mid(6).trimmed().toLong();
        return 0;
    }
    ProcessCost operator-(const ProcessCost &before) const
    {
        return {cpuMs - before.cpuMs, minorFaults - before.minorFaults, reads - before.reads};
    }
    ProcessCost operator+(const ProcessCost &other) const
    {
        return {cpuMs + other.cpuMs, minorFaults + other.minorFaults, reads + other.reads};
    }
};

template <class Step>
ProcessCost costOf(const Step &step)
{
    const ProcessCost before = ProcessCost::now();
    step();
    return ProcessCost::now() - before;
}

// The middle one by processor time.
ProcessCost median(std::vector<ProcessCost> costs)
{
    std::sort(costs.begin(), costs.end(), [](const ProcessCost &x, const ProcessCost &y) { return x.cpuMs < y.cpuMs; });
    return costs[costs.size() / 2];
}

// The goals the two lists keep at every size: the first opening adds at most 30 MB to the menu's
// resident memory, a later opening stands no higher than the first, and opening and closing the
// window again costs no more processor time than the first time did (a tenth and 5 ms of the
// machine's noise allowed) nor faults in more than a tenth of the pages the first time did (the
// memory a list freed is the next one's). A missed goal is said on stderr and is the exit status.
constexpr double MostFirstMb = 30.0;
constexpr double MostGrowthMb = 1.0;
bool g_goalMissed = false;

void checkGoals(benchmark::State &state, const char *name, double firstMb, double growthMb, const ProcessCost &first,
                const ProcessCost &again)
{
    QStringList missed;
    if (firstMb > MostFirstMb)
        missed << QStringLiteral("the first opening adds %1 MB").arg(firstMb, 0, 'f', 1);
    if (growthMb > MostGrowthMb)
        missed << QStringLiteral("a later opening stands %1 MB over the first").arg(growthMb, 0, 'f', 1);
    if (again.cpuMs > first.cpuMs * 1.1 + 5.0)
        missed << QStringLiteral("opening and closing again takes %1 ms of processor time, the first time %2 ms")
                      .arg(again.cpuMs, 0, 'f', 1)
                      .arg(first.cpuMs, 0, 'f', 1);
    if (again.minorFaults > first.minorFaults / 10)
        missed << QStringLiteral("opening and closing again faults in %1 pages, the first time %2")
                      .arg(again.minorFaults)
                      .arg(first.minorFaults);
    if (!missed.isEmpty()) {
        g_goalMissed = true;
        std::fprintf(stderr, "%s/%lld: goal missed: %s\n", name, static_cast<long long>(state.range(0)),
                     qPrintable(missed.join(QStringLiteral("; "))));
    }
}

// The first opening, then five more, each closed again: the resident memory, and what an opening
// and a closing cost the process, the first time and again (the median of the five).
template <class Window>
void residentThrough(benchmark::State &state, const char *name)
{
    const int jobs = int(state.range(0));
    Window window(jobs);
    const long menu = residentKb();
    long first = 0;
    long later = 0;
    long closed = 0;
    ProcessCost firstOpen;
    ProcessCost firstClose;
    std::vector<ProcessCost> opens;
    std::vector<ProcessCost> closes;
    bool listed = true;
    for (auto _ : state) {
        firstOpen = costOf([&] { listed = window.open(jobs) && listed; });
        first = residentKb();
        firstClose = costOf([&] { window.close(); });
        for (int opening = 0; opening < 5; ++opening) {
            opens.push_back(costOf([&] { listed = window.open(jobs) && listed; }));
            later = std::max(later, residentKb());
            closes.push_back(costOf([&] { window.close(); }));
        }
        closed = residentKb();
    }
    const ProcessCost open = median(opens);
    const ProcessCost close = median(closes);
    state.counters["rss_menu_mb"] = megabytes(menu);
    state.counters["first_mb"] = megabytes(first - menu);
    state.counters["open_mb"] = megabytes(later - first);
    state.counters["closed_mb"] = megabytes(closed - menu);
    state.counters["first_ms"] = firstOpen.cpuMs;
    state.counters["again_ms"] = open.cpuMs;
    state.counters["first_close_ms"] = firstClose.cpuMs;
    state.counters["again_close_ms"] = close.cpuMs;
    state.counters["first_faults"] = double(firstOpen.minorFaults + firstClose.minorFaults);
    state.counters["again_faults"] = double(open.minorFaults + close.minorFaults);
    state.counters["first_reads"] = double(firstOpen.reads + firstClose.reads);
    state.counters["again_reads"] = double(open.reads + close.reads);
    if (!listed)
        state.SkipWithError("the window did not list every job");
    else
        checkGoals(state, name, megabytes(first - menu), megabytes(later - first), firstOpen + firstClose, open + close);
}

void OpenPrintReports(benchmark::State &state)
{
    openWindow<PrintReports>(state);
}
BENCHMARK(OpenPrintReports)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ResidentThroughDialog(benchmark::State &state)
{
    residentThrough<PrintReports>(state, "ResidentThroughDialog");
}
BENCHMARK(ResidentThroughDialog)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

void OpenProgramMaintenance(benchmark::State &state)
{
    openWindow<ProgramMaintenance>(state);
}
BENCHMARK(OpenProgramMaintenance)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ResidentThroughMaintenance(benchmark::State &state)
{
    residentThrough<ProgramMaintenance>(state, "ResidentThroughMaintenance");
}
BENCHMARK(ResidentThroughMaintenance)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const int status = hk::test::runBenchmarks(argc, argv);
    return status != 0 || g_goalMissed ? 1 : status;
}
