// The load and duct worksheets open on a job of 30 rooms, showing it as the document says it
// changed. `CalculateAndSizeAllRoomsShown`: calculating and sizing every room through the
// worksheets' command (Apply to All Rooms: every room calculated and sized again), the commands of
// EngineBenchmark with what the user sees of them, the windows' repainting included.
// `StepOntoRoomShown`: the load worksheet's Next Room and Previous Room, from room to room of the
// calculated job. The argument says which worksheet is on the screen: the load worksheet (0) or
// the duct worksheet (1), the other hidden as the program keeps it, or both side by side (2).
// `CalculateOneRoomShown` and `ApplyToAllRoomsShown`: the same job through the load worksheet as
// the user works it, one room typed and calculated, and a Room Details value applied to all rooms.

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
#include <QPushButton>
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

// A fresh application state with duct size tables, before any window is made.
struct FreshState {
    FreshState()
    {
        resetAppState();
        AppState &app = appState();
        for (int k = 0; k < DuctSizeTables::SupplyBands; ++k)
            app.DuctSizes.SupplyDuctSizes[size_t(k)] = QString::number(k + 4);
        for (int k = 0; k < DuctSizeTables::ReturnBands; ++k)
            app.DuctSizes.ReturnDuctSizes[size_t(k)] = QString::number(k + 6);
    }
};

// The load and duct worksheets open on a job whose 30 rooms were each calculated and sized once,
// as the user did, room 1 current: the one in front on the screen, the other hidden behind it as
// the program keeps it, or both side by side.
class OpenWorksheets {
public:
    OpenWorksheets(benchmark::State &state, int inFront)
        : designData(settings::designDataPath(appState().ProgramFolder)), load(document), duct(document)
    {
        AppState &app = appState();
        document.loadRooms(typedRooms(), std::nullopt);
        for (WorksheetShell *sheet : {static_cast<WorksheetShell *>(&load), static_cast<WorksheetShell *>(&duct)}) {
            sheet->setHomeWindow(&home);
            sheet->load();
            sheet->showForm();
            sheet->setEnabled(true);
        }
        duct.move(load.x() + 40, load.y() + 40);
        if (inFront == InFront::Load)
            duct.hide();
        else if (inFront == InFront::Duct)
            load.hide();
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
    }

    FreshState fresh;
    test::ScriptedDialogs dialogs;
    QString designData;
    model::JobDocument document;
    FormWindow home{QStringLiteral("MainMenu")};
    loadsheet::LoadWorksheet load;
    worksheets::DuctWorksheet duct;
};

void CalculateAndSizeAllRoomsShown(benchmark::State &state)
{
    OpenWorksheets open(state, int(state.range(0)));
    model::JobDocument &document = open.document;
    const QString &designData = open.designData;
    test::ScriptedDialogs &dialogs = open.dialogs;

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

// One step of the load worksheet to the next room or back, as its button does, and what the
// windows show of it; the repainting is left to the event loop, which the caller runs untimed.
// Named, so that a profile can collect it alone.
[[gnu::noinline]] void stepOntoRoom(QPushButton *step)
{
    step->click();
}

void StepOntoRoomShown(benchmark::State &state)
{
    OpenWorksheets open(state, int(state.range(0)));
    auto *next = open.load.findChild<QPushButton *>(QStringLiteral("cmdNextRoom"));
    auto *previous = open.load.findChild<QPushButton *>(QStringLiteral("cmdPreviousRoom"));
    // Up through the rooms and down again, each step onto a room of other values than the last.
    bool up = true;
    std::uint64_t read = 0;
    for (auto _ : state) {
        const int room = open.document.currentRoom();
        if (room == model::Job::MaxRooms)
            up = false;
        else if (room == 1)
            up = true;
        const std::uint64_t readBefore = num::textsRead();
        stepOntoRoom(up ? next : previous);
        state.PauseTiming();
        read += num::textsRead() - readBefore;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (!open.dialogs.shown().isEmpty())
        state.SkipWithError("a box was shown");
    state.counters["textsRead"] = double(read) / double(state.iterations());
}
BENCHMARK(StepOntoRoomShown)
    ->ArgName("inFront")
    ->Arg(InFront::Load)
    ->Arg(InFront::Both)
    ->Unit(benchmark::kMicrosecond);

// The worksheets of OpenWorksheets with the load worksheet on the screen, the job opened on it as
// the customer window opens it: room 1 shown, ready to be typed in.
struct OpenJob : OpenWorksheets {
    explicit OpenJob(benchmark::State &state)
        : OpenWorksheets(state, InFront::Load)
    {
        load.openJob({.customerName = QStringLiteral("Bench")});
        QApplication::processEvents();
    }

    template <class T>
    T *control(const char *name)
    {
        return load.findChild<T *>(QLatin1String(name));
    }
    // A box's text replaced as the user types it.
    void retype(const char *box, const QString &text)
    {
        auto *edit = control<QLineEdit>(box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void click(const char *name) { QTest::mouseClick(control<QWidget>(name), Qt::LeftButton); }
};

// The timed parts of the two below, named so that a profile can collect them alone: a click on
// the worksheet and the repainting that follows.
[[gnu::noinline]] void clickCalculate(OpenJob &job)
{
    job.click("ImgCalc");
    QApplication::processEvents();
}
[[gnu::noinline]] void clickApplyToAllRooms(OpenJob &job)
{
    job.click("cmdApplyToAll");
    QApplication::processEvents();
}

// One room of the 30 typed anew (its exposed length, alternating) and calculated with the yellow
// Calculate, as the user does: the room stored, calculated and sized, and the worksheet showing
// its results and the structure totals, the repainting included. The typing is not timed.
void CalculateOneRoomShown(benchmark::State &state)
{
    OpenJob job(state);
    std::uint64_t read = 0;
    std::uint64_t copies = 0;
    bool longer = false;
    for (auto _ : state) {
        state.PauseTiming();
        longer = !longer;
        job.retype("txtExposedLength", longer ? QStringLiteral("21") : QStringLiteral("20"));
        QApplication::processEvents();
        if (!job.load.calculationDue()) {
            state.SkipWithError("nothing to calculate");
            break;
        }
        const std::uint64_t readBefore = num::textsRead();
        const std::uint64_t copiesBefore = model::JobCopies::made();
        state.ResumeTiming();

        clickCalculate(job);

        state.PauseTiming();
        read += num::textsRead() - readBefore;
        copies += model::JobCopies::made() - copiesBefore;
        if (job.load.calculationDue()) {
            state.SkipWithError(("the room was not calculated: " + job.dialogs.lastText()).toStdString().c_str());
            break;
        }
        state.ResumeTiming();
    }
    if (!job.dialogs.shown().isEmpty())
        state.SkipWithError("a box was shown");
    if (copies != 0)
        state.SkipWithError("Calculate copied the job");
    state.counters["textsRead"] = double(read) / double(state.iterations());
    // The jobs copied for each Calculate: none, the room calculated and checked in place.
    state.counters["jobCopies"] = double(copies) / double(state.iterations());
}
BENCHMARK(CalculateOneRoomShown)->Unit(benchmark::kMicrosecond);

// The inside summer temperature changed on Room Details (alternating) and applied to all rooms:
// every room calculated and sized again, and the worksheet showing the room and the totals, the
// repainting included. Opening Room Details, typing and closing it are not timed.
void ApplyToAllRoomsShown(benchmark::State &state)
{
    OpenJob job(state);
    bool warmer = false;
    for (auto _ : state) {
        state.PauseTiming();
        warmer = !warmer;
        job.click("cmdDesignConditions");
        job.retype("txtInsideSummer", warmer ? QStringLiteral("76") : QStringLiteral("75"));
        job.click("cmdCloseConditions0");
        QApplication::processEvents();
        job.dialogs.clear();
        state.ResumeTiming();

        clickApplyToAllRooms(job);

        state.PauseTiming();
        if (job.dialogs.shown().size() != 1 || !job.dialogs.shown().front().text.startsWith(QStringLiteral("All rooms"))) {
            state.SkipWithError(("the changes were not applied: " + job.dialogs.lastText()).toStdString().c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * model::Job::MaxRooms);
}
BENCHMARK(ApplyToAllRoomsShown)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return test::runBenchmarks(argc, argv);
}
