// Saving a 30-room job and reading it back, on a temporary copy of the factory job database.
#include "jobstore/RoomTableReader.h"
#include "jobstore/SaveData.h"
#include "platform/Database.h"
#include "platform/FilePaths.h"
#include "shared/AppState.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace hk;

namespace {

struct SavedJob {
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;

    SavedJob()
    {
        resetAppState();
        appState().Dialogs = &dialogs;
        QFile::copy(QStringLiteral(HK_FACTORY_DIR "/LPROJECTS.MDB"), joinPath(dir.path(), "LPROJECTS.MDB"));
        QFile::setPermissions(joinPath(dir.path(), "LPROJECTS.MDB"), QFile::ReadOwner | QFile::WriteOwner);
        AppState &state = appState();
        state.Company.NetworkPath = withTrailingSeparator(dir.path());
        state.CurrentForm = QStringLiteral("LoadCalc");
        state.Header.CustomerName = QStringLiteral("Benchmark customer");
        for (int slot = 1; slot <= 30; ++slot)
            for (const auto &info : RoomRecord::members())
                if (info.stored)
                    state.Rooms[slot].*info.member = QStringLiteral("%1.%2").arg(slot).arg(info.number);
        jobstore::SaveData();
    }
};

void BM_SaveThirtyRoomJob(benchmark::State &run)
{
    SavedJob job;
    for (auto _ : run) {
        const bool saved = jobstore::SaveData().saved;
        job.dialogs.clear();
        if (!saved)
            run.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveThirtyRoomJob)->Unit(benchmark::kMillisecond);

void BM_ReadThirtyRoomJob(benchmark::State &run)
{
    SavedJob job;
    const QString path = joinPath(appState().Company.NetworkPath, "LPROJECTS.MDB");
    for (auto _ : run) {
        Database db = Database::open(path, OpenMode::Shared);
        Recordset record = db.openTable(QStringLiteral("Projects"), QStringLiteral("JobNumber = ?"), {FieldValue(1)});
        benchmark::DoNotOptimize(record.recordCount());
        const auto rooms = jobstore::readRoomRows(db, 1);
        if (rooms.size() != 30)
            run.SkipWithError("rooms missing");
    }
}
BENCHMARK(BM_ReadThirtyRoomJob)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
