// Saving a 30-room job and reading it back, on a temporary copy of the factory job database.
#include "support/DocumentRecords.h"
#include "model/JobDocument.h"
#include "jobstore/RoomTableReader.h"
#include "jobstore/SaveData.h"
#include "support/JobDatabaseFixture.h"
#include "platform/sqlite/Database.h"
#include "shared/AppState.h"
#include "support/widgets/BenchmarkMain.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace hk;
using hk::jobstore::RoomList;
using hk::jobstore::RoomRecord;

namespace {

// Job 1 with 30 rooms, every stored member filled, saved once into a fresh job database.
struct SavedJob {
    test::TempDataFolder folder;
    test::ScriptedDialogs dialogs;
    model::JobDocument document;

    // The first save happens here, outside timing, so every timed save below writes a job that is
    // already in the database.
    SavedJob()
    {
        // The shared application state is reset first, so values from another benchmark in the
        // same process do not carry over.
        resetAppState();
        appState().Dialogs = &dialogs;
        AppState &state = appState();
        state.Company.NetworkPath = folder.path();
        JobHeader header;
        header.CustomerName = QStringLiteral("Benchmark customer");
        document.setHeader(header, model::Change::Fill);
        RoomList rooms;
        // Each stored member of slots 1 to 30 gets "slot.number", for example "3.5" for slot 3,
        // member 5.
        for (int slot = 1; slot <= 30; ++slot)
            for (const auto &info : RoomRecord::members())
                if (info.stored)
                    rooms[slot].*info.member = QStringLiteral("%1.%2").arg(slot).arg(info.number);
        test::storeRoomRecords(document, rooms);
        hk::test::saveOpenJob(document, {}, dialogs.tell());
    }
};

void BM_SaveThirtyRoomJob(benchmark::State &run)
{
    SavedJob job;
    for (auto _ : run) {
        const bool saved = hk::test::saveOpenJob(job.document, {}, job.dialogs.tell()).saved;
        // The dialogs are cleared each iteration, so messages from one save do not pile up across
        // thousands of iterations.
        job.dialogs.clear();
        if (!saved)
            run.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveThirtyRoomJob)->Unit(benchmark::kMillisecond);

void BM_ReadThirtyRoomJob(benchmark::State &run)
{
    SavedJob job;
    const QString path = job.folder.jobsDatabase();
    for (auto _ : run) {
        // The database is opened inside the loop, so opening it is part of the timed read.
        Database db = Database::open(path, OpenMode::Shared);
        Recordset record = db.openTable(QStringLiteral("Projects"), QStringLiteral("JobNumber = ?"), {FieldValue(1)});
        // Keeps the record count from being optimized away, so the table open is really timed.
        benchmark::DoNotOptimize(record.recordCount());
        RoomList rooms;
        const jobstore::RoomTableRead read = jobstore::readRoomTable(path, 1, rooms);
        // All 30 slots filled by the constructor must come back, or the read counts as failed.
        if (read.failure || read.slotsFilled != 30)
            run.SkipWithError("rooms missing");
    }
}
BENCHMARK(BM_ReadThirtyRoomJob)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return hk::test::runBenchmarks(argc, argv);
}
