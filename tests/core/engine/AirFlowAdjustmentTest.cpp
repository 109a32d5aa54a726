// The air-flow adjustment: the adjusted CFM per ton of an installed system, and every room's air
// flow and sizes once it is applied.
//
// The expected texts in AirFlowAdjustmentCases.inc were worked out by
// air_flow_adjustment_reference.py, an independent reading of the rules in single precision:
//   python3 air_flow_adjustment_reference.py > AirFlowAdjustmentCases.inc

#include "engine/AirFlowAdjustment.h"
#include "engine/DuctRoomDisplay.h"
#include "engine/EngineFixture.h"
#include "engine/StructureTotals.h"
#include "engine/WorkedRoom.h"
#include "shared/NumberText.h"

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
    const char *defaultCFM; // what the adjustment starts from: the design, else the room's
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
const QString NothingToApply = QStringLiteral("Please calculate an Adjusted CFM for the installed system first.\r"
                                              "The Adjusted CFM must lie between 1 and 32767.");

class AirFlowAdjustment : public EngineTest {
protected:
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
        ShowDuctRoom(document, duct);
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
    void typeInstalled(const QString &text)
    {
        panel.txtUserSystemBTUH = text;
        panel.CmdCalculateAdjustmentVisible = false;
    }
    // The panel's commands as the window runs them, showing what they tell.
    void showAdjust() { dialogs->telling(ShowAdjustWindow, document, panel); }
    void calculateAdjustment() { dialogs->telling(CalculateAdjustment, document, panel); }
    DuctSizingResult applyNewCfm() { return dialogs->telling(ApplyNewCfmViewed, document, panel, load, duct, tables, options, designData()); }
    // Opens the panel, types the installed size and calculates.
    void calculate(const QString &installed)
    {
        showAdjust();
        typeInstalled(installed);
        calculateAdjustment();
    }
    // As the window applies it: the rooms shown as they now stand, then the notice.
    DuctSizingResult::Outcome apply()
    {
        const DuctSizingResult result = applyNewCfm();
        if (result.outcome == DuctSizingResult::Outcome::Sized)
            dialogs->showNotices({allRoomsRecalculated()});
        return result.outcome;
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
        ASSERT_NO_FATAL_FAILURE(calculateRooms(document, load, duct, {1}));
        ASSERT_EQ(room(1).BTU, QString::fromLatin1(living.results[14]));
        ASSERT_EQ(room(1).GTHG, "16,544");
        // Shown on the load worksheet, the hall took over the choices of the room before it.
        room(2).DefaultFloor = room(1).DefaultFloor;
        room(2).DefaultRoof = room(1).DefaultRoof;
        room(2).DefaultOutsideTemp = room(1).DefaultOutsideTemp;
        ASSERT_TRUE(document.room(2).loadReady());
        document.setCurrentRoom(1);
        ShowDuctRoom(document, duct);
    }

    AdjustmentPanelView panel;
};

class WorkedAdjustment : public AirFlowAdjustment, public ::testing::WithParamInterface<AdjustmentCase> {};

TEST_P(WorkedAdjustment, CalculatesAndAppliesAsWorkedOut)
{
    const AdjustmentCase &c = GetParam();
    SCOPED_TRACE(c.label);
    job(c.hcfm, c.loads, c.design);
    const model::Room staleRoom = document.room(6);

    showAdjust();
    const bool loadCalculated = c.outcome != Outcome::LoadNotCalculated;
    EXPECT_EQ(panel.PixAdjustmentVisible, loadCalculated);
    if (loadCalculated) {
        EXPECT_EQ(panel.lblCalculatedSystemSize, c.gthg);
        EXPECT_EQ(panel.lblDefaultCFM, c.defaultCFM);
        EXPECT_TRUE(dialogs->shown().isEmpty());
    } else {
        EXPECT_EQ(dialogs->lastText(), "System Size cannot be adjusted until load has been calculated");
        EXPECT_EQ(dialogs->shown().back().title, "Adjust System Size");
        panel.lblDefaultCFM = c.defaultCFM; // as a previous opening left it
    }
    dialogs->clear();
    typeInstalled(c.installed);
    calculateAdjustment();
    EXPECT_EQ(adjustedCfmPerTon(c.installed, keptTotalValues(rooms(), kCurrentRoom).gain, c.defaultCFM).outcome, c.outcome);
    EXPECT_EQ(panel.lblNewCFM, c.newCFM);
    EXPECT_TRUE(panel.CmdCalculateAdjustmentVisible);
    switch (c.outcome) {
    case Outcome::Calculated:
        EXPECT_TRUE(dialogs->shown().isEmpty());
        break;
    case Outcome::LoadNotCalculated:
        EXPECT_EQ(dialogs->lastText(), "You must perform your load calculations first.");
        EXPECT_EQ(dialogs->shown().back().title, QString());
        break;
    case Outcome::OutOfRange:
        EXPECT_EQ(dialogs->lastText(), "The Adjusted CFM must lie between 1 and 32767.\r"
                                       "Please check the Installed System Cooling BTUH.");
        break;
    }
    dialogs->clear();

    const RoomList before = rooms();
    panel.PixAdjustmentVisible = true;
    if (!c.applies) {
        EXPECT_EQ(apply(), DuctSizingResult::Outcome::Refused);
        EXPECT_EQ(dialogs->lastText(), NothingToApply);
        EXPECT_EQ(dialogs->shown().back().title, "Apply New CFM");
        EXPECT_TRUE(sameRooms(rooms(), before));
        EXPECT_TRUE(panel.PixAdjustmentVisible);
        return;
    }
    ASSERT_EQ(apply(), DuctSizingResult::Outcome::Sized);
    // Each room beyond the size tables is reported as it is sized.
    qsizetype beyondTables = 0;
    for (const AdjustedRoom &r : c.rooms)
        beyondTables += QString::fromLatin1(r.ROOMCFM).toDouble() > 4000;
    ASSERT_EQ(dialogs->shown().size(), beyondTables + 1);
    for (qsizetype i = 0; i < beyondTables; ++i)
        EXPECT_EQ(dialogs->shown()[i].text, "WARNING: Duct size larger than program range(25 inches)");
    EXPECT_EQ(dialogs->lastText(), Recalculated);
    EXPECT_EQ(dialogs->shown().back().title, "Recalculate All Rooms");
    EXPECT_FALSE(panel.PixAdjustmentVisible);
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
    EXPECT_EQ(duct.txtCurrentRoom, "Kitchen");
    EXPECT_EQ(duct.txtRoomCFM, c.rooms[kCurrentRoom - 1].ROOMCFM);
    EXPECT_EQ(duct.txtDefaultCFM, c.newCFM);
    EXPECT_EQ(duct.lblDefaultAirHandlerCFM, AdjustedCfmCaption);
    EXPECT_TRUE(duct.lblDefaultAirHandlerCFMRed);
    EXPECT_FALSE(document.ductRoomTyped());

    // The next room display shows the new CFM per ton as the setup's.
    ShowDuctRoom(document, duct);
    EXPECT_EQ(duct.txtDefaultCFM, c.newCFM);
    EXPECT_EQ(duct.lblDefaultAirHandlerCFM, DefaultCfmCaption);
    EXPECT_FALSE(duct.lblDefaultAirHandlerCFMRed);
}

INSTANTIATE_TEST_SUITE_P(AirFlowAdjustment, WorkedAdjustment, ::testing::ValuesIn(kAdjustmentCases));

TEST_F(AirFlowAdjustment, ApplyIsRefusedUntilCalculateGaveACfmPerTonForTheSizeInTheBox)
{
    job("400");
    const RoomList before = rooms();
    auto refused = [&] {
        dialogs->clear();
        panel.PixAdjustmentVisible = true;
        const bool wasRefused = apply() == DuctSizingResult::Outcome::Refused
                                && dialogs->lastText() == NothingToApply && sameRooms(rooms(), before)
                                && panel.PixAdjustmentVisible;
        return wasRefused;
    };

    // Opened, nothing calculated.
    showAdjust();
    ASSERT_TRUE(panel.PixAdjustmentVisible);
    EXPECT_TRUE(refused());

    // Typed but not calculated.
    typeInstalled(QStringLiteral("31200"));
    EXPECT_TRUE(refused());

    // Calculated, then changed without calculating again.
    calculateAdjustment();
    ASSERT_EQ(panel.lblNewCFM, "480");
    typeInstalled(QStringLiteral("48000"));
    EXPECT_TRUE(refused());

    // Calculated, then the panel closed and opened again: the value is gone; Calculate on the
    // emptied box gives 0, which is no CFM per ton either.
    typeInstalled(QStringLiteral("31200"));
    calculateAdjustment();
    ASSERT_EQ(panel.lblNewCFM, "480");
    showAdjust();
    EXPECT_FALSE(panel.PixAdjustmentVisible);
    showAdjust();
    EXPECT_TRUE(panel.PixAdjustmentVisible);
    EXPECT_EQ(panel.txtUserSystemBTUH, QString());
    EXPECT_EQ(panel.lblNewCFM, QString());
    EXPECT_TRUE(refused());
    calculateAdjustment();
    EXPECT_EQ(panel.lblNewCFM, "0");
    EXPECT_TRUE(refused());

    // A refused calculation leaves nothing to apply.
    typeInstalled(QStringLiteral("2129920"));
    calculateAdjustment();
    EXPECT_EQ(panel.lblNewCFM, QString());
    EXPECT_TRUE(refused());
}

TEST_F(AirFlowAdjustment, ANumericRoomBoxThatIsNotANumberRefusesTheApplyBeforeAnythingChanges)
{
    job("400");
    calculate(QStringLiteral("31200"));
    ASSERT_EQ(panel.lblNewCFM, "480");
    duct.txtSpaceWidth = QStringLiteral("12.5.1");
    const RoomList before = rooms();
    dialogs->clear();
    const DuctSizingResult result = applyNewCfm();
    EXPECT_EQ(result.outcome, DuctSizingResult::Outcome::Refused);
    ASSERT_NE(result.badBox, nullptr);
    EXPECT_STREQ(result.badBox->name, "txtSpaceWidth");
    EXPECT_EQ(dialogs->lastText(), "Please check input Value");
    EXPECT_EQ(dialogs->shown().back().title, "Width of Space");
    EXPECT_TRUE(sameRooms(rooms(), before));
    EXPECT_FALSE(panel.PixAdjustmentVisible); // out of the way of the box to correct
    EXPECT_EQ(duct.txtDefaultCFM, "400");
}

// Every adjustment starts from the job's design CFM per ton, which Apply New CFM leaves as it was:
// the same installed size entered again gives the same CFM per ton, never a compounded one.
TEST_F(AirFlowAdjustment, ASecondAdjustmentStartsFromTheJobsDesignCfmPerTon)
{
    job("400");
    calculate(QStringLiteral("31200"));
    ASSERT_EQ(apply(), DuctSizingResult::Outcome::Sized);
    EXPECT_EQ(document.job().conditions.HCFM, "400");
    calculate(QStringLiteral("31200"));
    EXPECT_EQ(panel.lblDefaultCFM, "400");
    EXPECT_EQ(panel.lblNewCFM, "480");
    calculate(QStringLiteral("20800"));
    EXPECT_EQ(panel.lblNewCFM, "320");
}

// A room of the load worksheet gains more in its ducts with more air: Apply calculates its loads
// again, so the job's totals are the ones its rooms give. A room entered on the duct worksheet
// alone keeps the load typed for it.
TEST_F(AirFlowAdjustment, ARoomOfTheLoadWorksheetIsCalculatedAgainWithTheNewAirFlow)
{
    const WorkedRoom &living = kWorkedRooms[0];
    ASSERT_NO_FATAL_FAILURE(livingAndHall());

    calculate(QStringLiteral("33088")); // twice the load: 800 CFM per ton
    ASSERT_EQ(panel.lblNewCFM, "800");
    ASSERT_EQ(apply(), DuctSizingResult::Outcome::Sized);

    RoomRecord expected = room(1);
    const RoomLoadOutcome worked = calculateRoomLoads(expected);
    ASSERT_EQ(worked.stop, LoadStop::None);
    storeRoomLoadResults(expected, worked.results);
    EXPECT_NE(expected.BTU, QString::fromLatin1(living.results[14])) << "the duct gain follows the air flow";
    EXPECT_EQ(room(1).BTU, expected.BTU);
    EXPECT_EQ(room(1).QW, expected.QW);
    EXPECT_EQ(room(1).DG, expected.DG);
    EXPECT_EQ(room(2).BTU, "6000");
    const QString total = num::format(sumStructureTotals(rooms()).SumBTU, QStringLiteral("######,###"));
    for (int slot : {1, 2, 30})
        EXPECT_EQ(room(slot).GTHG, total) << slot;
    EXPECT_EQ(load.lblTotalGain, total);
    ASSERT_EQ(dialogs->shown().size(), 1) << "no room stopped";
    EXPECT_EQ(dialogs->lastText(), Recalculated);
}

// Applying lowers or raises the duct gain and with it the job's total; the next adjustment still
// compares the installed size with the system the design calls for, so entering the same size
// again changes nothing.
TEST_F(AirFlowAdjustment, TheSameInstalledSizeEnteredAgainLeavesTheJobAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(livingAndHall());
    calculate(QStringLiteral("24816")); // one and a half times the load: 600 CFM per ton
    ASSERT_EQ(panel.lblNewCFM, "600");
    ASSERT_EQ(apply(), DuctSizingResult::Outcome::Sized);
    ASSERT_NE(room(1).GTHG, "16,544") << "the duct gain followed the air flow";
    const RoomList adjusted = rooms();

    for (int again = 1; again <= 2; ++again) {
        SCOPED_TRACE(again);
        calculate(QStringLiteral("24816"));
        EXPECT_EQ(panel.lblCalculatedSystemSize, "16,544");
        EXPECT_EQ(panel.lblDefaultCFM, "400");
        EXPECT_EQ(panel.lblNewCFM, "600");
        ASSERT_EQ(apply(), DuctSizingResult::Outcome::Sized);
        EXPECT_TRUE(sameRooms(rooms(), adjusted));
    }
}

TEST_F(AirFlowAdjustment, ThePanelShowsTheCurrentRoomsSizesAndTogglesOnEachClick)
{
    job("400");
    {
        // A larger kitchen, sized with its own CFM per ton: the job's total is 31,500 BTUH.
        model::Room kitchen = document.room(kCurrentRoom);
        kitchen.numbers.HCFM = model::TypedNumber(QStringLiteral("450"));
        kitchen.loads->BTU += 5500;
        document.setRoom(kCurrentRoom, kitchen);
    }
    panel.txtUserSystemBTUH = QStringLiteral("36000");
    panel.lblNewCFM = QStringLiteral("480");
    panel.CmdCalculateAdjustmentVisible = false;
    showAdjust();
    EXPECT_TRUE(panel.PixAdjustmentVisible);
    EXPECT_EQ(panel.lblCalculatedSystemSize, "31,500");
    EXPECT_EQ(panel.lblDefaultCFM, "400"); // the job's design, not the kitchen's own
    EXPECT_EQ(panel.txtUserSystemBTUH, QString());
    EXPECT_EQ(panel.lblNewCFM, QString());
    EXPECT_FALSE(panel.CmdCalculateAdjustmentVisible); // opening leaves the Calculate pair alone

    // Without a calculated load the panel keeps its visibility, and the box is still emptied.
    job("400", RoomLoads::Typed);
    panel.txtUserSystemBTUH = QStringLiteral("36000");
    showAdjust();
    EXPECT_TRUE(panel.PixAdjustmentVisible);
    EXPECT_EQ(panel.txtUserSystemBTUH, QString());
    EXPECT_EQ(dialogs->lastText(), "System Size cannot be adjusted until load has been calculated");
}

} // namespace
