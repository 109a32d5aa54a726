// A 30-room load detail report written to a PDF file from end to end: the report drawn on the
// printer, its 30 pages painted into the file, and the file closed.
#include "model/KeptTotals.h"
#include "jobstore/RoomTexts.h"
#include "model/JobDocument.h"
#include "platform/sqlite/Database.h"
#include "platform/printing/PaintingPrinter.h"
#include "platform/printing/PdfFileTarget.h"
#include "reports/DuctSizingReport.h"
#include "reports/LoadDetailReport.h"
#include "shared/AppState.h"
#include "support/widgets/BenchmarkMain.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace hk;
using hk::jobstore::RoomList;
using hk::jobstore::RoomRecord;

namespace {

// 30 named rooms, every member a report prints filled with a number, and a load note.
struct ThirtyRoomJob {
    test::TempDataFolder folder;
    test::ScriptedDialogs dialogs;
    JobHeader header;
    RoomList rooms;
    QTemporaryDir output;

    ThirtyRoomJob()
    {
        // appState() is shared by the whole process, so it is reset before this fixture sets its
        // own company, margin and dialog values.
        resetAppState();
        // Any dialog the report shows lands in the scripted dialogs, and printToPdf counts any
        // shown dialog as a report that was not printed.
        appState().Dialogs = &dialogs;
        AppState &state = appState();
        state.Company.NetworkPath = folder.path();
        state.PrintTopMargin = 180;
        state.Company.CoName = QStringLiteral("Benchmark Heating & Cooling");
        state.Company.CoAddress = QStringLiteral("1 Test Road");
        header.CustomerName = QStringLiteral("Benchmark customer");
        // Slots run from 1 to 30, and each stored member gets "slot.number" (slot 7, member 12
        // gets "7.12"); S and GTHL are set after the loop, so their values win.
        for (int slot = 1; slot <= 30; ++slot) {
            for (const auto &info : RoomRecord::members())
                if (info.stored)
                    rooms[slot].*info.member = QStringLiteral("%1.%2").arg(slot).arg(info.number);
            rooms[slot].S = QStringLiteral("Room number %1").arg(slot);
            rooms[slot].GTHL = QStringLiteral("48,250");
        }
        // The UPDATE has no WHERE, so every row of PrintText in the settings database gets both
        // notes.
        Database db = Database::open(folder.settingsDatabase());
        db.execute(QStringLiteral("UPDATE \"PrintText\" SET \"LoadNote\" = ?, \"DuctNote\" = ?"),
                   {FieldValue(QStringLiteral("These loads are estimates made from the values entered for each "
                                              "room; the installed equipment should be checked against them.")),
                    FieldValue(QStringLiteral("Duct sizes assume smooth round metal duct."))});
    }
};

template <void (*Report)(reports::ReportContext &)>
void printToPdf(benchmark::State &run)
{
    // The fixture, the job and the settings are built once, before timing; only the loop body is
    // timed.
    ThirtyRoomJob job;
    const QString path = job.output.filePath(QStringLiteral("report.pdf"));
    model::Job printed;
    printed.header = job.header;
    jobstore::takeRoomRecords(printed, job.rooms);
    const AppState &state = appState();
    const reports::ReportSettings settings{state.Company, job.folder.settingsDatabase(), state.DuctSizes,
                                           state.PrintTopMargin};
    // Each iteration opens a new target on the same path, so the size checked after the loop is
    // that of the last file written.
    for (auto _ : run) {
        PdfFileTarget target(path, QPageSize(QPageSize::Letter));
        PaintingPrinter printer(target);
        reports::ReportContext context{.printer = printer,
                                       .job = printed,
                                       .totals = model::keptTotalValues(printed),
                                       .settings = settings};
        Report(context);
        target.finish();
    }
    // Checked once after all iterations: one shown dialog, or an empty file, marks the whole run
    // as failed.
    if (!job.dialogs.shown().isEmpty() || QFileInfo(path).size() == 0)
        run.SkipWithError("the report was not printed");
    // The size of the last PDF is reported next to the time, so a change in output size shows
    // beside a change in speed.
    run.counters["pdf_bytes"] = double(QFileInfo(path).size());
}

void BM_LoadDetailThirtyRoomsToPdf(benchmark::State &run)
{
    // The template argument picks the report function; the fixture, target and checks are shared
    // with the duct sizing benchmark.
    printToPdf<reports::PrintLoadDetail>(run);
}
BENCHMARK(BM_LoadDetailThirtyRoomsToPdf)->Unit(benchmark::kMillisecond);

void BM_DuctSizingThirtyRoomsToPdf(benchmark::State &run)
{
    printToPdf<reports::PrintDuctSizing>(run);
}
BENCHMARK(BM_DuctSizingThirtyRoomsToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return test::runBenchmarks(argc, argv);
}
