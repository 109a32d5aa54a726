// One key release in a search box of the customer window over a job database of 1,000, 10,000
// and 100,000 saved jobs with their room tables: the query, the count and the result list beside
// the box. The argument is the number of jobs.
#include "common/JobDatabases.h"
#include "jobstore/JobDatabase.h"
#include "jobs/CustomerJobWindow.h"
#include "platform/sqlite/Database.h"
#include "shared/AppState.h"
#include "shared/widgets/CurrentWindow.h"
#include "support/widgets/BenchmarkMain.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The customer window in search mode over the database of that many jobs.
struct SearchSetup {
    explicit SearchSetup(int jobs)
    {
        hk::resetAppState();
        hk::appState().Dialogs = &dialogs;
        hk::appState().Company.NetworkPath = hk::bench::jobDatabaseFolder(jobs);
        // The first use of the job database in a run reads its schema (FirstOpen measures it).
        hk::Database::open(hk::jobstore::jobDatabasePath(hk::appState().Company.NetworkPath), hk::OpenMode::Shared).hasTable(QStringLiteral("Projects"));
        window = std::make_unique<hk::jobs::CustomerJobWindow>(document);
        hk::CurrentWindow::set(hk::WindowName::LoadWorksheet);
        window->showForm();
        window->findChild<QPushButton *>(QStringLiteral("cmdFindCustomer"))->click();
    }

    hk::test::ScriptedDialogs dialogs;
    hk::model::JobDocument document;
    std::unique_ptr<hk::jobs::CustomerJobWindow> window;
};

// Made on first use, one at a time, and gone before the application object is.
std::unique_ptr<SearchSetup> g_setup;
int g_setupJobs = 0;

SearchSetup &setup(int jobs)
{
    if (!g_setup || g_setupJobs != jobs) {
        g_setup.reset();
        g_setup = std::make_unique<SearchSetup>(jobs);
        g_setupJobs = jobs;
    }
    return *g_setup;
}

// Types the last character of `typed` into the box that already holds the rest.
void typeLastKey(benchmark::State &state, const char *box, const QString &typed)
{
    SearchSetup &search = setup(int(state.range(0)));
    QLineEdit *target = search.window->findChild<QLineEdit *>(QLatin1StringView(box));
    int listed = 0;
    for (auto _ : state) {
        target->setText(typed.chopped(1));
        QTest::keyClicks(target, typed.right(1));
        listed = static_cast<int>(search.window->dataFind().matchCount());
    }
    if (!search.dialogs.shown().isEmpty())
        state.SkipWithError("the search showed a message");
    state.counters["matches"] = listed;
}

void NameOneLetter(benchmark::State &state) { typeLastKey(state, "txtCustomername", QStringLiteral("S")); }
void NameThreeLetters(benchmark::State &state) { typeLastKey(state, "txtCustomername", QStringLiteral("Smi")); }
void NameBlankListsEveryJob(benchmark::State &state) { typeLastKey(state, "txtCustomername", QStringLiteral(" ")); }
void PhonePrefix(benchmark::State &state) { typeLastKey(state, "txtPhone1", QStringLiteral("555-1")); }
void PhoneFiveListsEveryJob(benchmark::State &state) { typeLastKey(state, "txtPhone1", QStringLiteral("5")); }
void JobNumberPrefix(benchmark::State &state) { typeLastKey(state, "txtJobNumber", QStringLiteral("1")); }
void AddressPrefix(benchmark::State &state) { typeLastKey(state, "txtAddress1", QStringLiteral("12")); }

void sizes(benchmark::internal::Benchmark *b)
{
    for (const int jobs : {1000, 10000, 100000})
        b->Arg(jobs);
}

BENCHMARK(NameOneLetter)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(NameThreeLetters)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(NameBlankListsEveryJob)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(PhonePrefix)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(PhoneFiveListsEveryJob)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(JobNumberPrefix)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(AddressPrefix)->Apply(sizes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return hk::test::runBenchmarks(argc, argv, [] { g_setup.reset(); });
}
