// Calculating and sizing the 30 rooms of a job through the worksheets' command (Apply to All Rooms:
// every room calculated and sized again), with the load and duct worksheets open and showing the
// job as the document says it changed: the commands of EngineBenchmark with what the user sees of
// them, the windows' repainting included. The argument says which worksheet is on the screen: the
// load worksheet (0) or the duct worksheet (1), the other hidden as the program keeps it, or both
// side by side (2).

#include "engine/ApplyChanges.h"
#include "engine/CalculateRoom.h"
#include "engine/SizeDucts.h"
#include "loadsheet/LoadWorksheet.h"
#include "model/JobDocument.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"
#include "support/ScriptedDialogs.h"
#include "support/widgets/BenchmarkMain.h"
#include "worksheets/DuctWorksheet.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <benchmark/benchmark.h>
#include <array>
#include <chrono>

using namespace hk;

namespace {

// A full job of typed rooms, none calculated yet: the sizes differ from room to room.
std::array<model::Room, model::Job::MaxRooms> typedRooms()
{
    std::array<model::Room, model::Job::MaxRooms> rooms;
    const auto typed = [](const QString &text) { return model::TypedNumber(text); };
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
        model::Room &room = rooms[size_t(slot - 1)];
        room.name = QStringLiteral("Room %1").arg(slot);
        room.floor = slot % 2 ? model::FloorChoice::ConcreteSlab : model::FloorChoice::CrawlSpace;
        room.ceiling = model::CeilingChoice::AtticOrCrawlSpace;
        room.walls = model::WallChoice::AboveGrade;
        model::RoomNumbers &n = room.numbers;
        n.A = typed(QString::number(9 + slot % 11));
        n.B = typed(QString::number(8 + slot % 5));
        n.H = typed(QStringLiteral("8"));
        n.L1 = typed(QString::number(6 + slot % 13));
        n.L2 = typed(QStringLiteral("4"));
        const std::pair<model::TypedNumber model::RoomNumbers::*, const char *> values[] = {
            {&model::RoomNumbers::WN, "6"},   {&model::RoomNumbers::WE, "10"},   {&model::RoomNumbers::WW, "8"},
            {&model::RoomNumbers::W, "5"},    {&model::RoomNumbers::WS, "12"},   {&model::RoomNumbers::ED, "20"},
            {&model::RoomNumbers::ND, "1"},   {&model::RoomNumbers::NP, "2"},    {&model::RoomNumbers::LW, "120"},
            {&model::RoomNumbers::LF, "40"},  {&model::RoomNumbers::DL, "22"},   {&model::RoomNumbers::ASF, "200"},
            {&model::RoomNumbers::AL, "80"},  {&model::RoomNumbers::TM, "94"},   {&model::RoomNumbers::TI, "75"},
            {&model::RoomNumbers::IW, "70"},  {&model::RoomNumbers::TN, "85"},   {&model::RoomNumbers::A2W, "50"},
            {&model::RoomNumbers::AW, "2"},   {&model::RoomNumbers::TR, "120"},  {&model::RoomNumbers::RW, "10"},
            {&model::RoomNumbers::TF, "68"},  {&model::RoomNumbers::FW, "50"},   {&model::RoomNumbers::TF4, "80"},
            {&model::RoomNumbers::FW4, "32"}, {&model::RoomNumbers::U1, "0.07"}, {&model::RoomNumbers::U2, "0.12"},
            {&model::RoomNumbers::UR, "0.03"}, {&model::RoomNumbers::UF, "0.08"}, {&model::RoomNumbers::UFB, "0.2"},
            {&model::RoomNumbers::UD, "0.4"}, {&model::RoomNumbers::UG, "0.5"},  {&model::RoomNumbers::FS, "250"},
            {&model::RoomNumbers::FL, "200"}, {&model::RoomNumbers::FI, "0.3"},  {&model::RoomNumbers::DSF, "20"},
            {&model::RoomNumbers::DW, "25"},  {&model::RoomNumbers::HW, "0.3"},  {&model::RoomNumbers::HS, "0.2"},
            {&model::RoomNumbers::CMP, "15"}, {&model::RoomNumbers::ACF, "0.6"}, {&model::RoomNumbers::SF, "0.7"},
            {&model::RoomNumbers::HCFM, "400"}, {&model::RoomNumbers::DUCTCFM, "400"},
            {&model::RoomNumbers::HYDR, "550"}};
        for (const auto &[member, text] : values)
            n.*member = typed(QLatin1String(text));
    }
    return rooms;
}

// The worksheets' command that calculates and sizes every room (Apply to All Rooms with the air
// handler's CFM per ton changed), then the windows' repainting: false when a room was refused.
// Named, so that a profile can collect it alone. The time of each part is added to `times`.
struct PartTimes {
    std::chrono::nanoseconds command{0}; // the command and the windows showing what it changed
    std::chrono::nanoseconds painting{0};
};
[[gnu::noinline]] bool recalculateJob(model::JobDocument &document, const QString &designData, PartTimes &times)
{
    const auto start = std::chrono::steady_clock::now();
    Notices told;
    engine::DuctDesign design(appState().DuctSizes, QualityOptions{}, designData);
    const bool recalculated = engine::RecalculateAllRooms(document, design, true, told) == 0;
    const auto shown = std::chrono::steady_clock::now();
    QApplication::processEvents();
    times.command += shown - start;
    times.painting += std::chrono::steady_clock::now() - shown;
    return recalculated;
}

// The job's rooms with another inside summer temperature, their results as they were: each
// recalculation gives every room new results to show.
std::array<model::Room, model::Job::MaxRooms> roomsWithInsideTemperature(const model::Job &job, int degrees)
{
    std::array<model::Room, model::Job::MaxRooms> rooms = job.rooms;
    const model::TypedNumber inside(QString::number(degrees));
    for (model::Room &room : rooms)
        room.numbers.TI = inside;
    return rooms;
}

// Which worksheet is on the screen: the benchmark's argument.
namespace InFront {
enum { Load, Duct, Both };
}

void CalculateAndSizeAllRoomsShown(benchmark::State &state)
{
    resetAppState();
    AppState &app = appState();
    for (int k = 0; k < DuctSizeTables::SupplyBands; ++k)
        app.DuctSizes.SupplyDuctSizes[size_t(k)] = QString::number(k + 4);
    for (int k = 0; k < DuctSizeTables::ReturnBands; ++k)
        app.DuctSizes.ReturnDuctSizes[size_t(k)] = QString::number(k + 6);
    const QString designData = settings::designDataPath(app.ProgramFolder);
    test::ScriptedDialogs dialogs;
    model::JobDocument document;
    document.loadRooms(typedRooms(), std::nullopt);

    // Both worksheets open on the job: the one in front on the screen, the other hidden behind it
    // as the program keeps it, or both side by side.
    QWidget home;
    loadsheet::LoadWorksheet load(document);
    worksheets::DuctWorksheet duct(document);
    for (WorksheetShell *sheet : {static_cast<WorksheetShell *>(&load), static_cast<WorksheetShell *>(&duct)}) {
        sheet->setHomeWindow(&home);
        sheet->load();
        sheet->showForm();
        sheet->setEnabled(true);
    }
    duct.move(load.x() + 40, load.y() + 40);
    if (state.range(0) == InFront::Load)
        duct.hide();
    else if (state.range(0) == InFront::Duct)
        load.hide();
    // Every room calculated once, as the user did before changing a design value.
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
        document.setCurrentRoom(slot);
        Notices told;
        engine::DuctDesign design(app.DuctSizes, QualityOptions{}, designData);
        if (engine::CalculateRoom(document, told) != engine::CalculateOutcome::Calculated
            || !engine::SizeDucts(document, design, told))
            state.SkipWithError("a room was not calculated");
    }
    document.setCurrentRoom(1);
    QApplication::processEvents();

    std::uint64_t read = 0;
    PartTimes times;
    int degrees = 75;
    for (auto _ : state) {
        state.PauseTiming();
        degrees = degrees == 75 ? 76 : 75;
        document.loadRooms(roomsWithInsideTemperature(document.job(), degrees), document.job().returns);
        QApplication::processEvents();
        const std::uint64_t readBefore = num::textsRead();
        state.ResumeTiming();

        if (!recalculateJob(document, designData, times))
            state.SkipWithError("a room was not recalculated");

        state.PauseTiming();
        read += num::textsRead() - readBefore;
        state.ResumeTiming();
    }
    if (!dialogs.shown().isEmpty())
        state.SkipWithError("a box was shown");
    state.SetItemsProcessed(state.iterations() * model::Job::MaxRooms);
    // Texts read as numbers for each job recalculated and shown; the microseconds of the command
    // with the windows' showing, and of the repainting, for each job.
    const double jobs = double(state.iterations());
    state.counters["textsRead"] = double(read) / jobs;
    state.counters["command_us"] = double(times.command.count()) / 1000 / jobs;
    state.counters["painting_us"] = double(times.painting.count()) / 1000 / jobs;
}
BENCHMARK(CalculateAndSizeAllRoomsShown)
    ->ArgName("inFront")
    ->Arg(InFront::Load)
    ->Arg(InFront::Duct)
    ->Arg(InFront::Both)
    ->Unit(benchmark::kMicrosecond);

// The load worksheet in front of the hidden duct worksheet, both open on a job of 30 calculated
// rooms, the 15th shown: as the user has it after calculating them all.
class ThirtyRoomsOnTheScreen {
public:
    explicit ThirtyRoomsOnTheScreen(benchmark::State &state)
        : m_app(prepared()), load(document), duct(document)
    {
        document.loadRooms(typedRooms(), std::nullopt);
        for (WorksheetShell *sheet : {static_cast<WorksheetShell *>(&load), static_cast<WorksheetShell *>(&duct)}) {
            sheet->setHomeWindow(&m_home);
            sheet->load();
            sheet->showForm();
            sheet->setEnabled(true);
        }
        duct.hide();
        const QString designData = settings::designDataPath(m_app.ProgramFolder);
        for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
            document.setCurrentRoom(slot);
            Notices told;
            engine::DuctDesign design(m_app.DuctSizes, QualityOptions{}, designData);
            if (engine::CalculateRoom(document, told) != engine::CalculateOutcome::Calculated
                || !engine::SizeDucts(document, design, told))
                state.SkipWithError("a room was not calculated");
        }
        document.setCurrentRoom(15);
        QApplication::processEvents();
    }
    template <class T = QWidget>
    T *control(const char *name) const
    {
        return load.findChild<T *>(QLatin1String(name));
    }
    // A click as the user's, and what the windows do with it before the next event.
    void click(const char *name) const
    {
        QWidget *target = control(name);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QApplication::processEvents();
    }
    void replace(const char *name, const QString &keys) const
    {
        auto *box = control<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, keys);
        QApplication::processEvents();
    }

private:
    static AppState &prepared()
    {
        resetAppState();
        AppState &app = appState();
        for (int k = 0; k < DuctSizeTables::SupplyBands; ++k)
            app.DuctSizes.SupplyDuctSizes[size_t(k)] = QString::number(k + 4);
        for (int k = 0; k < DuctSizeTables::ReturnBands; ++k)
            app.DuctSizes.ReturnDuctSizes[size_t(k)] = QString::number(k + 6);
        return app;
    }
    AppState &m_app;
    QWidget m_home;

public:
    test::ScriptedDialogs dialogs;
    model::JobDocument document;
    loadsheet::LoadWorksheet load;
    worksheets::DuctWorksheet duct;
};

// The timed clicks, named so that a profile can collect them alone.
[[gnu::noinline]] void calculateClicked(const ThirtyRoomsOnTheScreen &screen)
{
    screen.click("ImgCalc");
}
[[gnu::noinline]] void applyToAllClicked(const ThirtyRoomsOnTheScreen &screen)
{
    screen.click("cmdApplyToAll");
}

void CalculateOneRoomOfThirty(benchmark::State &state)
{
    ThirtyRoomsOnTheScreen screen(state);
    int length = 15;
    std::uint64_t copies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        length = length == 15 ? 16 : 15;
        screen.replace("txtRoomLength", QString::number(length));
        const std::uint64_t copiesBefore = model::JobCopies::made();
        state.ResumeTiming();
        calculateClicked(screen);
        state.PauseTiming();
        copies += model::JobCopies::made() - copiesBefore;
        state.ResumeTiming();
    }
    if (!screen.dialogs.shown().isEmpty())
        state.SkipWithError("a box was shown");
    if (screen.document.job().room(15).numbers.A.text() != QString::number(length))
        state.SkipWithError("the room was not calculated");
    // The jobs copied for each Calculate: none, the room calculated and checked in place.
    state.counters["jobCopies"] = double(copies) / double(state.iterations());
}
BENCHMARK(CalculateOneRoomOfThirty)->Unit(benchmark::kMicrosecond);

void ApplyToAllThirtyRooms(benchmark::State &state)
{
    ThirtyRoomsOnTheScreen screen(state);
    int inside = 70;
    for (auto _ : state) {
        state.PauseTiming();
        inside = inside == 70 ? 71 : 70;
        screen.click("cmdDesignConditions");
        screen.control<QTabWidget>("SSTabConditions")->setCurrentIndex(0);
        screen.replace("txtInsideWinter", QString::number(inside));
        screen.click("cmdCloseConditions0");
        screen.dialogs.clear();
        state.ResumeTiming();
        applyToAllClicked(screen);
    }
    if (screen.dialogs.shown().size() != 1)
        state.SkipWithError("the rooms were not recalculated");
    if (screen.document.job().room(30).numbers.IW.text() != QString::number(inside))
        state.SkipWithError("the change was not applied");
}
BENCHMARK(ApplyToAllThirtyRooms)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return test::runBenchmarks(argc, argv);
}
