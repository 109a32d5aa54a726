// One key release in a search box of the customer window over a job database of 10,000 jobs:
// the query, the count and the result list filled beside the box.
#include "jobs/LCustInfo.h"
#include "platform/Database.h"
#include "shared/AppState.h"
#include "support/widgets/BenchmarkMain.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int JobCount = 10000;

const char *const Surnames[] = {"Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller",
                                "Davis", "Rodriguez", "Martinez", "Hernandez", "Lopez", "Wilson", "Anderson",
                                "Thomas", "Taylor", "Moore", "Jackson", "Martin", "Lee", "Perez", "Thompson",
                                "White", "Harris", "Sanchez", "Clark", "Ramirez", "Lewis", "Robinson", "Walker"};

struct SearchSetup {
    SearchSetup()
    {
        hk::resetAppState();
        hk::appState().Company.NetworkPath = folder.path();
        dialogs = std::make_unique<hk::test::ScriptedDialogs>();
        hk::Database db = hk::Database::open(folder.jobsDatabase());
        hk::Transaction transaction = db.transaction();
        for (int job = 1; job <= JobCount; ++job) {
            const QString name = QStringLiteral("%1 %2").arg(QLatin1StringView(Surnames[job % 30])).arg(job);
            db.execute(QStringLiteral("INSERT INTO \"Projects\" (\"JobNumber\", \"Customername\", \"Address1\", "
                                      "\"Phone1\") VALUES (?, ?, ?, ?)"),
                       {hk::FieldValue(job), hk::FieldValue(name),
                        hk::FieldValue(QStringLiteral("%1 Main Street").arg(job)),
                        hk::FieldValue(QStringLiteral("555-%1").arg(job, 4, 10, QLatin1Char('0')))});
        }
        transaction.commit();
        window = std::make_unique<hk::LCustInfo>();
        hk::appState().CurrentForm = QStringLiteral("LoadCalc");
        window->showForm();
        window->findChild<QPushButton *>(QStringLiteral("cmdFindCustomer"))->click();
    }

    hk::test::TempDataFolder folder;
    std::unique_ptr<hk::test::ScriptedDialogs> dialogs;
    std::unique_ptr<hk::LCustInfo> window;
};

// Made on first use, and gone before the application object is.
std::unique_ptr<SearchSetup> g_setup;

SearchSetup &setup()
{
    if (!g_setup)
        g_setup = std::make_unique<SearchSetup>();
    return *g_setup;
}

// Types the last character of `typed` into the box that already holds the rest.
void typeLastKey(benchmark::State &state, const char *box, const QString &typed)
{
    QLineEdit *target = setup().window->findChild<QLineEdit *>(QLatin1StringView(box));
    int listed = 0;
    for (auto _ : state) {
        target->setText(typed.chopped(1));
        QTest::keyClicks(target, typed.right(1));
        listed = static_cast<int>(setup().window->dataFind().matches().size());
    }
    state.counters["matches"] = listed;
}

void NameOneLetter(benchmark::State &state) { typeLastKey(state, "txtCustomername", QStringLiteral("S")); }
void NameThreeLetters(benchmark::State &state) { typeLastKey(state, "txtCustomername", QStringLiteral("Smi")); }
void NameBlankListsEveryJob(benchmark::State &state) { typeLastKey(state, "txtCustomername", QStringLiteral(" ")); }
void PhonePrefix(benchmark::State &state) { typeLastKey(state, "txtPhone1", QStringLiteral("555-1")); }
void JobNumberPrefix(benchmark::State &state) { typeLastKey(state, "txtJobNumber", QStringLiteral("1")); }
void AddressPrefix(benchmark::State &state) { typeLastKey(state, "txtAddress1", QStringLiteral("12")); }

BENCHMARK(NameOneLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(NameThreeLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(NameBlankListsEveryJob)->Unit(benchmark::kMillisecond);
BENCHMARK(PhonePrefix)->Unit(benchmark::kMillisecond);
BENCHMARK(JobNumberPrefix)->Unit(benchmark::kMillisecond);
BENCHMARK(AddressPrefix)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return hk::test::runBenchmarks(argc, argv, [] { g_setup.reset(); });
}
