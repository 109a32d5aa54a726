// Calculating and sizing every room of a full 30-room job, as the Room Details "Apply to All
// Rooms" command does when the air-handler CFM changed: through the worksheets' commands over the
// open job's room records (CalculateAndSizeAllRooms), and through the typed functions over a job
// model whose texts were read when typed (TypedCalculateAndSizeAllRooms).

#include "support/DocumentRecords.h"
#include "model/JobDocument.h"
#include "engine/CalculateRoom.h"
#include "engine/DuctSizing.h"
#include "engine/RoomLoads.h"
#include "engine/SizeDucts.h"
#include "model/Job.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace hk;
using hk::jobstore::RoomList;
using hk::jobstore::RoomRecord;
using namespace hk::engine;

namespace {

void fillJob(RoomList &rooms)
{
    resetAppState();
    AppState &state = appState();
    for (int k = 0; k < DuctSizeTables::SupplyBands; ++k)
        state.DuctSizes.SupplyDuctSizes[size_t(k)] = QString::number(k + 4);
    for (int k = 0; k < DuctSizeTables::ReturnBands; ++k)
        state.DuctSizes.ReturnDuctSizes[size_t(k)] = QString::number(k + 6);
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        RoomRecord &r = rooms[slot];
        r.S = QStringLiteral("Room %1").arg(slot);
        r.A = QString::number(9 + slot % 11);
        r.B = QString::number(8 + slot % 5);
        r.H = "8";
        r.L1 = QString::number(6 + slot % 13);
        r.L2 = "4";
        r.WN = "6"; r.WE = "10"; r.WW = "8"; r.W = "5"; r.WS = "12"; r.ED = "20"; r.ND = "1";
        r.NP = "2"; r.LW = "120"; r.LF = "40"; r.DL = "22"; r.ASF = "200"; r.AL = "80";
        r.DefaultFloor = slot % 2 ? "Concrete Slab Below" : "Crawl Space Below";
        r.DefaultRoof = "Attic or Crawl Space Above";
        r.DefaultOutsideTemp = "Exposed Walls Above Grade";
        r.TM = "94"; r.TI = "75"; r.IW = "70"; r.TN = "85"; r.A2W = "50"; r.AW = "2";
        r.TR = "120"; r.RW = "10"; r.TF = "68"; r.FW = "50"; r.TF4 = "80"; r.FW4 = "32";
        r.U1 = "0.07"; r.U2 = "0.12"; r.UR = "0.03"; r.UF = "0.08"; r.UFB = "0.2";
        r.UD = "0.4"; r.UG = "0.5"; r.FS = "250"; r.FL = "200"; r.FI = "0.3"; r.DSF = "20";
        r.DW = "25"; r.HW = "0.3"; r.HS = "0.2"; r.CMP = "15"; r.ACF = "0.6"; r.SF = "0.7";
        r.HCFM = "400"; r.DUCTCFM = "400"; r.HYDR = "550";
    }
}

void CalculateAndSizeAllRooms(benchmark::State &state)
{
    model::JobDocument document;
    RoomList rooms;
    fillJob(rooms);
    test::storeRoomRecords(document, rooms);
    const QualityOptions options;
    const QString designData = settings::designDataPath(appState().ProgramFolder);
    const std::uint64_t readBefore = num::textsRead();
    for (auto _ : state) {
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
            document.setCurrentRoom(slot);
            Notices told;
            DuctDesign design(appState().DuctSizes, options, designData);
            if (CalculateRoom(document, told) != CalculateOutcome::Calculated || !SizeDucts(document, design, told))
                state.SkipWithError("a room was not calculated");
        }
        benchmark::DoNotOptimize(document.job().returns);
    }
    state.SetItemsProcessed(state.iterations() * RoomList::MaxRooms);
    // Texts read as numbers for each job calculated and sized: none once the job is typed.
    state.counters["textsRead"] = double(num::textsRead() - readBefore) / double(state.iterations());
}
BENCHMARK(CalculateAndSizeAllRooms)->Unit(benchmark::kMicrosecond);

// The same rooms as a job model: each room's loads and sizes as numbers, the job's returns and its
// structure totals; nothing formatted (that is done where a value is shown, stored or printed).
void TypedCalculateAndSizeAllRooms(benchmark::State &state)
{
    RoomList records;
    fillJob(records);
    model::Job job;
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        job.room(slot) = jobstore::roomInputsOf(records[slot]);
    const DuctSizeTables tables = appState().DuctSizes;
    for (auto _ : state) {
        for (model::Room &room : job.rooms) {
            const RoomLoadOutcome loads = calculateRoomLoads(room);
            if (loads.stop != LoadStop::None) {
                state.SkipWithError("a room was not calculated");
                return;
            }
            room.loads = loads.results;
            QString badMember;
            const std::optional<std::int16_t> perTon = roomCfmPerTon(room, badMember);
            const RoomDuctOutcome sized = perTon ? sizeRoomDucts(room, *perTon, tables) : RoomDuctOutcome{};
            if (!sized.sizing) {
                state.SkipWithError("a room was not sized");
                return;
            }
            room.ducts = sized.sizing;
        }
        float allRoomsCFM = 0;
        for (const model::Room &room : job.rooms)
            allRoomsCFM = num::toSingle(double(allRoomsCFM) + room.ducts->roomCFM.value());
        job.returns = sizeReturns(allRoomsCFM, tables);
        benchmark::DoNotOptimize(job.structureTotals());
        benchmark::DoNotOptimize(job.returns);
    }
    state.SetItemsProcessed(state.iterations() * RoomList::MaxRooms);
}
BENCHMARK(TypedCalculateAndSizeAllRooms)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
