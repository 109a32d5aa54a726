// The air-flow adjustment: the adjusted CFM per ton of an installed system, and every room's air
// flow and sizes once it is applied.
//
// The expected texts in AirFlowAdjustmentCases.inc were worked out by
// air_flow_adjustment_reference.py, an independent reading of the rules in single precision:
//   python3 air_flow_adjustment_reference.py > AirFlowAdjustmentCases.inc

#include "engine/AirFlowAdjustment.h"
#include "engine/EngineFixture.h"
#include "jobstore/StoredTotals.h"
#include "model/KeptTotals.h"
#include "engine/WorkedRoom.h"
#include "shared/NumberText.h"
#include "platform/sqlite/Database.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>

#include <functional>

using namespace hk;
using namespace hk::engine;
using namespace hk::engine;
using namespace hk::test;

namespace {

using Outcome = AdjustedCfm::Outcome;

// How the rooms the job's totals count hold their loads (air_flow_adjustment_reference.py).
enum class RoomLoads { Calculated, HeatingOnly, Typed };

struct JobRoom {
    int slot;
    const char *name, *a, *b, *h, *btu, *staleCFM;
};
struct AdjustedRoom {
    const char *ROOMCFM, *DUCTSIZE, *GRILLSIZE, *NUMSUPPLYRUNS, *ROOMCFMPEROUTLET,
        *MULTIPLEDUCTSIZE, *MULTIPLEGRILLSIZE, *ROOMRETURNDUCT, *ROOMRETURNGRILL;
};
struct JobReturns {
    const char *TOTALCFM, *CENTRALRETURNDUCT, *NUMBERRETURNS, *MULTIPLERETURNCFM, *MULTIPLERETURNDUCT;
};
struct AdjustmentCase {
    const char *label, *hcfm;
    const char *design;     // the job's design CFM per ton
    const char *defaultCFM; // what the adjustment starts from: the design, else the design data's
    RoomLoads loads;
    const char *gthg; // the job's total heat gain as the panel shows it
    const char *installed;
    Outcome outcome;
    const char *newCFM; // shown after Calculate
    bool applies;
    AdjustedRoom rooms[4]; // slots 1 to 4, when applied
    JobReturns job;
};

#include "AirFlowAdjustmentCases.inc"
#include "engine/RoomLoadCases.inc"

void PrintTo(const AdjustmentCase &c, std::ostream *os)
{
    *os << c.label;
}

const QString Recalculated = QStringLiteral("All rooms have been recalculated to reflect your changes.");

class AirFlowAdjustment : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The design data a job keeping no design CFM per ton of its own adjusts from: the
        // factory's, of Normal quality.
        programFolder = folder.path();
        options.optnNormal = true;
    }
    // The design CFM per ton the panel shows and starts from; "<none>" when it cannot be read.
    QString jobDesign()
    {
        Notices told;
        const std::optional<QString> design = designCfmPerTon(document, this->design(), told);
        EXPECT_EQ(design.has_value(), told.isEmpty());
        return design.value_or(QStringLiteral("<none>"));
    }
    std::optional<double> calculatedSystem() { return calculatedSystemBTUH(document, jobDesign()); }
    QString calculatedSystemText() { return calculatedSystemBTUHText(document, jobDesign()); }

    // The job of the reference: the rooms before the first empty slot hold their loads as `loads`
    // says; they have no choices, so a recalculation leaves them, and each is sized by the load the
    // reference gives it. The porch's load was typed on the duct worksheet, and its air flow is
    // left from sizing with another CFM per ton.
    void job(const char *hcfm, RoomLoads loads = RoomLoads::Calculated, const char *design = nullptr)
    {
        JobConditions conditions = document.job().conditions;
        conditions.HCFM = QString::fromLatin1(design ? design : hcfm);
        document.setConditions(conditions, model::Change::Fill);
        const model::TypedNumber cfmPerTon{QString::fromLatin1(hcfm)};
        for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
            model::Room room = document.room(slot);
            room.numbers.HCFM = cfmPerTon;
            room.numbers.DUCTCFM = cfmPerTon;
            document.setRoom(slot, room);
        }
        for (const JobRoom &r : kJobRooms) {
            model::Room room = document.room(r.slot);
            room.name = QString::fromLatin1(r.name);
            room.numbers.A = model::TypedNumber(QString::fromLatin1(r.a));
            room.numbers.B = model::TypedNumber(QString::fromLatin1(r.b));
            room.numbers.H = model::TypedNumber(QString::fromLatin1(r.h));
            const float btu = QString::fromLatin1(r.btu).toFloat();
            room.loads.reset();
            if (r.slot < kFirstEmptySlot && loads == RoomLoads::Calculated) {
                room.loads = model::RoomLoadResults{};
                room.loads->BTU = btu;
                room.loads->T = btu / 12000;
            } else if (r.slot < kFirstEmptySlot && loads == RoomLoads::HeatingOnly) {
                room.loads = model::RoomLoadResults{};
                room.loads->QW = btu;
            } else {
                room.typedCoolingLoad = model::TypedNumber(QString::fromLatin1(r.btu));
            }
            if (*r.staleCFM)
                room.ducts = staleSizing(QString::fromLatin1(r.staleCFM).toFloat());
            document.setRoom(r.slot, room);
        }
        document.setCurrentRoom(kCurrentRoom);
        showDuctRoom();
    }
    static model::RoomDuctSizing staleSizing(float roomCFM)
    {
        model::RoomDuctSizing sizing;
        sizing.floorArea = 80;
        sizing.volume = 640;
        sizing.roomCFM = roomCFM;
        sizing.singleRun = {QStringLiteral("6 in"), QStringLiteral("12x6")};
        sizing.roomReturn = {QStringLiteral("9 in R"), QStringLiteral("15x12")};
        return sizing;
    }
    // The adjusted CFM per ton for the installed size, from the job's design CFM per ton and the
    // system its load calls for, as the panel's Calculate asks for it.
    AdjustedCfm calculate(const QString &installed)
    {
        return adjustedCfmPerTon(installed, calculatedSystem(), jobDesign());
    }
    // As the window applies a CFM per ton the panel calculated: the rooms as they now stand, then
    // the notices, then that all rooms were recalculated.
    DuctSizingResult::Outcome apply(int cfmPerTon)
    {
        const DuctSizingResult result = dialogs->telling(ApplyNewCfm, document, ductBoxes, cfmPerTon, design());
        if (result.outcome == DuctSizingResult::Outcome::Sized)
            dialogs->showNotices({allRoomsRecalculated()});
        return result.outcome;
    }
    // Calculates for the installed size and applies what it gives.
    DuctSizingResult::Outcome adjust(const QString &installed)
    {
        const AdjustedCfm adjusted = calculate(installed);
        EXPECT_EQ(adjusted.outcome, Outcome::Calculated);
        return apply(adjusted.cfmPerTon);
    }

    // A living room calculated on the load worksheet (16,544 BTUH at 400 CFM per ton, the job's
    // design) and a hall entered on the duct worksheet alone; the living room shown.
    void livingAndHall()
    {
        JobConditions conditions = document.job().conditions;
        conditions.HCFM = QStringLiteral("400");
        document.setConditions(conditions, model::Change::Fill);
        const WorkedRoom &living = kWorkedRooms[0];
        setMembers(room(1), living.members);
        setMembers(room(2), {{"S", "Hall"}, {"A", "10"}, {"B", "4"}, {"H", "8"}, {"BTU", "6000"}});
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
            setMembers(room(slot), {{"HCFM", "400"}, {"DUCTCFM", "400"}});
        ASSERT_NO_FATAL_FAILURE(calculateRooms(document, {1}));
        ASSERT_EQ(room(1).BTU, QString::fromLatin1(living.results[14]));
        ASSERT_EQ(room(1).GTHG, "16,544");
        // Shown on the load worksheet, the hall took over the choices of the room before it.
        room(2).DefaultFloor = room(1).DefaultFloor;
        room(2).DefaultRoof = room(1).DefaultRoof;
        room(2).DefaultOutsideTemp = room(1).DefaultOutsideTemp;
        ASSERT_TRUE(document.room(2).loadReady());
        document.setCurrentRoom(1);
        showDuctRoom();
    }

    TempDataFolder folder;
};

class WorkedAdjustment : public AirFlowAdjustment, public ::testing::WithParamInterface<AdjustmentCase> {};

TEST_P(WorkedAdjustment, CalculatesAndAppliesAsWorkedOut)
{
    const AdjustmentCase &c = GetParam();
    SCOPED_TRACE(c.label);
    job(c.hcfm, c.loads, c.design);
    const model::Room staleRoom = document.room(6);

    const bool loadCalculated = c.outcome != Outcome::LoadNotCalculated;
    const std::optional<double> system = calculatedSystem();
    EXPECT_EQ(system && *system != 0, loadCalculated);
    if (loadCalculated) {
        EXPECT_EQ(calculatedSystemText(), c.gthg);
        EXPECT_EQ(jobDesign(), c.defaultCFM);
    }
    const AdjustedCfm adjusted = adjustedCfmPerTon(c.installed, system, c.defaultCFM);
    EXPECT_EQ(adjusted.outcome, c.outcome);
    EXPECT_EQ(adjustedCfmPerTon(c.installed, jobstore::keptTotalValues(rooms(), kCurrentRoom).gain, c.defaultCFM).outcome, c.outcome);
    EXPECT_EQ(adjusted.outcome == Outcome::Calculated ? QString::number(adjusted.cfmPerTon) : QString(), c.newCFM);
    // Only a CFM per ton from 1 up may be applied; the panel refuses any other before the engine.
    EXPECT_EQ(adjusted.outcome == Outcome::Calculated && adjusted.cfmPerTon >= 1, c.applies);
    if (!c.applies)
        return;
    ASSERT_EQ(apply(adjusted.cfmPerTon), DuctSizingResult::Outcome::Sized);
    // Each room beyond the size tables is reported as it is sized.
    qsizetype beyondTables = 0;
    for (const AdjustedRoom &r : c.rooms)
        beyondTables += QString::fromLatin1(r.ROOMCFM).toDouble() > 4000;
    ASSERT_EQ(dialogs->shown().size(), beyondTables + 1);
    for (qsizetype i = 0; i < beyondTables; ++i)
        EXPECT_EQ(dialogs->shown()[i].text, "WARNING: Duct size larger than program range(25 inches)");
    EXPECT_EQ(dialogs->lastText(), Recalculated);
    EXPECT_EQ(dialogs->shown().back().title, "Recalculate All Rooms");
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        EXPECT_EQ(room(slot).HCFM, c.newCFM) << slot;
        EXPECT_EQ(room(slot).DUCTCFM, c.newCFM) << slot;
    }
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        const AdjustedRoom &e = c.rooms[slot - 1];
        const RoomRecord r = room(slot);
        EXPECT_EQ(r.ROOMCFM, e.ROOMCFM);
        EXPECT_EQ(r.DUCTSIZE, e.DUCTSIZE);
        EXPECT_EQ(r.GRILLSIZE, e.GRILLSIZE);
        EXPECT_EQ(r.NUMSUPPLYRUNS, e.NUMSUPPLYRUNS);
        EXPECT_EQ(r.ROOMCFMPEROUTLET, e.ROOMCFMPEROUTLET);
        EXPECT_EQ(r.MULTIPLEDUCTSIZE, e.MULTIPLEDUCTSIZE);
        EXPECT_EQ(r.MULTIPLEGRILLSIZE, e.MULTIPLEGRILLSIZE);
        EXPECT_EQ(r.ROOMRETURNDUCT, e.ROOMRETURNDUCT);
        EXPECT_EQ(r.ROOMRETURNGRILL, e.ROOMRETURNGRILL);
    }
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(room(slot).TOTALCFM, c.job.TOTALCFM);
        EXPECT_EQ(room(slot).CENTRALRETURNDUCT, c.job.CENTRALRETURNDUCT);
        EXPECT_EQ(room(slot).NUMBERRETURNS, c.job.NUMBERRETURNS);
        EXPECT_EQ(room(slot).MULTIPLERETURNCFM, c.job.MULTIPLERETURNCFM);
        EXPECT_EQ(room(slot).MULTIPLERETURNDUCT, c.job.MULTIPLERETURNDUCT);
    }
    // The room beyond the first empty slot gets the CFM per ton but is not sized again.
    EXPECT_EQ(room(6).ROOMCFM, "150");
    EXPECT_EQ(document.room(6).ducts, staleRoom.ducts);
    // The current room took the worksheet's boxes, its load as the box shows it.
    EXPECT_EQ(room(kCurrentRoom).BTU, "8438");
    EXPECT_EQ(document.currentRoom(), kCurrentRoom);
    EXPECT_TRUE(document.unsaved().testFlag(model::JobPart::Rooms));
}

INSTANTIATE_TEST_SUITE_P(AirFlowAdjustment, WorkedAdjustment, ::testing::ValuesIn(kAdjustmentCases));

// Every adjustment starts from the job's design CFM per ton, which Apply New CFM leaves as it was:
// the same installed size entered again gives the same CFM per ton, never a compounded one. A job
// keeping none of its own takes the design data's, which Apply leaves too, not a room's.
TEST_F(AirFlowAdjustment, ASecondAdjustmentStartsFromTheJobsDesignCfmPerTon)
{
    for (const char *kept : {"400", "", "0"}) {
        SCOPED_TRACE(std::string("kept: ") + kept);
        job("400", RoomLoads::Calculated, kept);
        for (int time = 1; time <= 3; ++time) {
            SCOPED_TRACE(time);
            EXPECT_EQ(jobDesign(), "400");
            ASSERT_EQ(calculate(QStringLiteral("31200")).cfmPerTon, 480);
            ASSERT_EQ(adjust(QStringLiteral("31200")), DuctSizingResult::Outcome::Sized);
            EXPECT_EQ(document.job().conditions.HCFM, QLatin1String(kept));
            EXPECT_EQ(room(1).HCFM, "480");
        }
        EXPECT_EQ(calculate(QStringLiteral("20800")).cfmPerTon, 320);
    }
}

// A job keeping no design CFM per ton of its own, whose design data cannot be read, is not
// adjusted from a room's: the notice names the value and the file, says the system size was not
// adjusted (no duct sizing was asked for) and what to do, its lines parted by one separator.
TEST_F(AirFlowAdjustment, NoDesignCfmPerTonWithoutTheDesignData)
{
    const QString notAdjusted = QStringLiteral("The system size cannot be adjusted without it.");
    struct Case {
        const char *label;
        std::function<void()> spoil;
        QString ending; // after the error number
    } cases[] = {
        {"no file", [this] { QFile::remove(designData()); }, QString()},
        {"no CFM per ton", [this] {
             Database::open(designData()).execute(QStringLiteral("UPDATE DEFCONDITIONS SET N = '99999' WHERE ID = 11"));
         },
         QStringLiteral(" 6\r") + notAdjusted
             + QStringLiteral("\rPlease correct the Air Handler Design CFM per Ton in Setup, Temperatures and "
                              "Conditions, then click Adjust System Size again.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempDataFolder fresh;
        programFolder = fresh.path();
        const QString lead = QStringLiteral("The default Air Handler Design CFM per Ton of the job's construction "
                                            "quality could not be read from the table DEFCONDITIONS of ")
                             + QDir::toNativeSeparators(designData()) + QLatin1Char(':');
        job("400", RoomLoads::Calculated, "");
        c.spoil();
        Notices told;
        EXPECT_EQ(designCfmPerTon(document, design(), told), std::nullopt);
        ASSERT_EQ(told.size(), 1);
        const QString text = told.first().text;
        EXPECT_EQ(told.first().title, QStringLiteral("Adjust System Size"));
        EXPECT_TRUE(text.startsWith(lead)) << text.toStdString();
        if (c.ending.isEmpty())
            EXPECT_TRUE(text.endsWith(QLatin1Char('\r') + notAdjusted)) << text.toStdString();
        else
            EXPECT_EQ(text, lead + c.ending);
        EXPECT_FALSE(text.contains(QLatin1Char('\n'))) << "one line separator";
        EXPECT_FALSE(text.contains(QStringLiteral("duct size"), Qt::CaseInsensitive)) << text.toStdString();
        // A job keeping its own needs no design data.
        job("400");
        told.clear();
        EXPECT_EQ(designCfmPerTon(document, design(), told), QStringLiteral("400"));
        EXPECT_TRUE(told.isEmpty());
    }
}

// A room of the load worksheet gains more in its ducts with more air: Apply calculates its loads
// again, so the job's totals are the ones its rooms give. A room entered on the duct worksheet
// alone keeps the load typed for it.
TEST_F(AirFlowAdjustment, ARoomOfTheLoadWorksheetIsCalculatedAgainWithTheNewAirFlow)
{
    const WorkedRoom &living = kWorkedRooms[0];
    ASSERT_NO_FATAL_FAILURE(livingAndHall());

    const AdjustedCfm twice = calculate(QStringLiteral("33088")); // twice the load: 800 CFM per ton
    ASSERT_EQ(twice.cfmPerTon, 800);
    ASSERT_EQ(apply(twice.cfmPerTon), DuctSizingResult::Outcome::Sized);

    RoomRecord expected = room(1);
    const RoomLoadOutcome worked = calculateRoomLoads(document.room(1));
    ASSERT_EQ(worked.stop, LoadStop::None);
    jobstore::storeRoomLoadResults(expected, worked.results);
    EXPECT_NE(expected.BTU, QString::fromLatin1(living.results[14])) << "the duct gain follows the air flow";
    EXPECT_EQ(room(1).BTU, expected.BTU);
    EXPECT_EQ(room(1).QW, expected.QW);
    EXPECT_EQ(room(1).DG, expected.DG);
    EXPECT_EQ(room(2).BTU, "6000");
    const QString total = num::format(jobstore::sumStructureTotals(rooms()).SumBTU, QStringLiteral("######,###"));
    for (int slot : {1, 2, 30})
        EXPECT_EQ(room(slot).GTHG, total) << slot;
    EXPECT_EQ(jobstore::keptTotals(document.job()).gain, total);
    ASSERT_EQ(dialogs->shown().size(), 1) << "no room stopped";
    EXPECT_EQ(dialogs->lastText(), Recalculated);
}

// Applying lowers or raises the duct gain and with it the job's total; the next adjustment still
// compares the installed size with the system the design calls for, so entering the same size
// again changes nothing.
TEST_F(AirFlowAdjustment, TheSameInstalledSizeEnteredAgainLeavesTheJobAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(livingAndHall());
    ASSERT_EQ(calculate(QStringLiteral("24816")).cfmPerTon, 600); // one and a half times the load
    ASSERT_EQ(apply(600), DuctSizingResult::Outcome::Sized);
    ASSERT_NE(room(1).GTHG, "16,544") << "the duct gain followed the air flow";
    const RoomList adjusted = rooms();

    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        EXPECT_EQ(calculatedSystemText(), "16,544");
        EXPECT_EQ(jobDesign(), "400");
        const AdjustedCfm again = calculate(QStringLiteral("24816"));
        EXPECT_EQ(again.cfmPerTon, 600);
        ASSERT_EQ(apply(again.cfmPerTon), DuctSizingResult::Outcome::Sized);
        EXPECT_TRUE(sameRooms(rooms(), adjusted));
    }
}

TEST_F(AirFlowAdjustment, TheSystemSizeIsTheJobsTotalGainAtItsDesignCfmPerTon)
{
    job("400");
    {
        // A larger kitchen, sized with its own CFM per ton: the job's total is 31,500 BTUH.
        model::Room kitchen = document.room(kCurrentRoom);
        kitchen.numbers.HCFM = model::TypedNumber(QStringLiteral("450"));
        kitchen.loads->BTU = kitchen.loads->BTU.single() + 5500;
        document.setRoom(kCurrentRoom, kitchen);
    }
    EXPECT_EQ(calculatedSystemText(), "31,500");
    EXPECT_EQ(calculatedSystem(), 31500);
    EXPECT_EQ(jobDesign(), "400"); // the job's design, not the kitchen's own

    // Without a calculated load there is no system size to adjust.
    job("400", RoomLoads::Typed);
    const std::optional<double> none = calculatedSystem();
    EXPECT_TRUE(!none || *none == 0);
}

} // namespace
