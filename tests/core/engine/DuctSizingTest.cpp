// Duct sizing: the air-flow bands, runs and returns, and SizeDucts over the job's rooms.

#include "EngineFixture.h"
#include "engine/DuctSizing.h"
#include "engine/SizeDucts.h"
#include "shared/NumberText.h"

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

// Bounds are inclusive: 50 stays in band 0 and 50.5 moves to band 1. A band of -1 means the value
// lies beyond the last bound of that table: 1200 for supply, 4000 for return.
TEST(DuctBands, ValuesFallIntoTheBandWhoseUpperBoundTheyDoNotExceed)
{
    struct Case {
        float cfm;
        int supply;
        int ret;
    } cases[] = {
        {-5, 0, 0},     {0, 0, 0},       {50, 0, 0},      {50.5f, 1, 1},  {100, 1, 1},
        {125, 2, 2},    {125.5f, 2, 3},  {200, 3, 4},     {200.5f, 4, 4}, {600, 6, 8},
        {1000, 8, 12},  {1001, 8, 13},   {1200, 8, 13},   {1200.5f, -1, 14}, {4000, -1, 22},
        {4000.5f, -1, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(supplyBand(c.cfm), c.supply) << c.cfm;
        EXPECT_EQ(returnBand(c.cfm), c.ret) << c.cfm;
    }
    // Going past the last band gives SizeOutOfRange for both the duct and the grille.
    const DuctSizeTables tables = recognisableDuctSizes();
    EXPECT_EQ(supplySizes(1200, tables), (DuctPair{"12 in", "18x6"}));
    EXPECT_EQ(supplySizes(1201, tables), (DuctPair{SizeOutOfRange, SizeOutOfRange}));
    EXPECT_EQ(returnSizes(4001, tables), (DuctPair{SizeOutOfRange, SizeOutOfRange}));
}

TEST(RoomDucts, RoomCFMRunsAndRoomReturnFollowTheBands)
{
    const DuctSizeTables t = recognisableDuctSizes();
    // The lambdas read band k's duct and grille text from the tables, so the expected pairs follow
    // the table contents rather than fixed text.
    auto supply = [&](int k) { return DuctPair{*t.SupplyDuctSizes[size_t(k)], *t.SupplyGrilleSizes[size_t(k)]}; };
    auto ret = [&](int k) { return DuctPair{*t.ReturnDuctSizes[size_t(k)], *t.ReturnGrilleSizes[size_t(k)]}; };
    const DuctPair none;
    const DuctPair out{SizeOutOfRange, SizeOutOfRange};
    // CFM is the load in tons times CFM per ton: 18000 BTU is 1.5 tons, and at 400 that is 600.
    // Runs are room CFM over 200 rounded up, so 401 needs 3 runs of 133.6667. At 200 CFM or less
    // there is one run, with no per-run size. A room needing more than 200 runs, as at 40010 CFM,
    // is expected to get one run and no per-run size. A CFM per ton of 0 gives 0 CFM, and a
    // negative load gives negative CFM, which stays in band 0.
    struct Case {
        std::int16_t perTon;
        float btu;
        float roomCFM;
        DuctPair single;
        int runs;
        QString perRunCFM;
        DuctPair perRun;
        DuctPair roomReturn;
    } cases[] = {
        {400, 18000, 600, supply(6), 3, "200", supply(3), ret(8)},
        {400, 6000, 200, supply(3), 1, "0", none, ret(4)},
        {400, 6030, 201, supply(4), 2, "100.5", supply(2), ret(4)},
        {400, 12030, 401, supply(6), 3, "133.6667", supply(2), ret(7)},
        {400, 36000, 1200, supply(8), 6, "200", supply(3), ret(13)},
        {400, 36030, 1201, out, 7, "171.5714", supply(3), ret(14)},
        {400, 120030, 4001, out, 21, "190.5238", supply(3), out},
        {400, 18375, 612, supply(7), 4, "153", supply(3), ret(9)},   // 612.5 goes to even 612
        {400, 18405, 614, supply(7), 4, "153.5", supply(3), ret(9)}, // 613.5 goes to even 614
        {400, 1200300, 40010, out, 1, "200.05", none, out},           // more than 200 runs
        {0, 18000, 0, supply(0), 1, "0", none, ret(0)},
        {400, -3000, -100, supply(0), 1, "0", none, ret(0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.btu);
        // Every case uses a 12.5 by 10 by 8 room, so the floor area is 125 and the volume 1000
        // throughout.
        const RoomDuctSizing s = sizeRoomDucts(c.perTon, c.btu, 12.5f, 10, 8, t);
        EXPECT_EQ(s.roomCFM, c.roomCFM);
        EXPECT_EQ(s.singleRun, c.single);
        EXPECT_EQ(s.runs, c.runs);
        // The per-run CFM is compared as single-precision text, so 401/3 reads as 133.6667.
        EXPECT_EQ(num::singleText(s.cfmPerRun.single()), c.perRunCFM);
        EXPECT_EQ(s.perRun, c.perRun);
        EXPECT_EQ(s.roomReturn, c.roomReturn);
        EXPECT_EQ(s.floorArea, 125.0f);
        EXPECT_EQ(s.volume, 1000.0f);
    }
}

TEST(CentralReturns, TwoUpToAThousandCFMThenAsManyAsKeepEachUnderAThousand)
{
    const DuctSizeTables t = recognisableDuctSizes();
    auto ret = [&](int k) { return DuctPair{*t.ReturnDuctSizes[size_t(k)], *t.ReturnGrilleSizes[size_t(k)]}; };
    // Each row gives the total, the number of returns, the CFM per return as text, the sizes of
    // one of the multiple returns and of a single central return, and whether the total exceeds
    // 1000. Up to 1000 CFM two returns share it. Above that, the count is the total over 1000
    // rounded up, so 2500 gives 3 returns of 833.3333.
    struct Case {
        float total;
        int count;
        QString perReturn;
        DuctPair multiple;
        DuctPair central;
        bool overThousand;
    } cases[] = {
        {0, 2, "0", ret(0), ret(0), false},
        {1000, 2, "500", ret(7), ret(12), false},
        {1001, 2, "500.5", ret(8), ret(13), true},
        {2500, 3, "833.3333", ret(11), ret(19), true},
        {4001, 5, "800.2", ret(11), {SizeOutOfRange, SizeOutOfRange}, true},
        {100001, 0, "1000.01", {SizeOutOfRange, SizeOutOfRange}, {SizeOutOfRange, SizeOutOfRange}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.total);
        const ReturnSizing r = sizeReturns(c.total, t);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(num::singleText(r.cfmPerReturn.single()), c.perReturn);
        EXPECT_EQ(r.multiple, c.multiple);
        EXPECT_EQ(r.central, c.central);
        EXPECT_EQ(r.overThousand, c.overThousand);
    }
}

class SizingRooms : public EngineTest {
protected:
    // Each named room is 12 by 10.5 by 8, with 400 CFM per ton in both boxes.
    void named(int slot, const char *name, const char *btu)
    {
        setMembers(room(slot), {{"S", name}, {"BTU", btu}, {"A", "12"}, {"B", "10.5"}, {"H", "8"},
                                {"HCFM", "400"}, {"DUCTCFM", "400"}});
    }
    bool size(int slot)
    {
        // SizeDucts works on the current room, so the slot is made current before it is called.
        document.setCurrentRoom(static_cast<std::int16_t>(slot));
        return dialogs->telling(SizeDucts, document, design());
    }
};

TEST_F(SizingRooms, ARoomGetsItsRunsAndReturnAndTheJobItsReturns)
{
    named(1, "Living", "18000");
    ASSERT_TRUE(size(1));
    const RoomRecord r = room(1);
    const DuctSizeTables &t = tables;
    // 12 by 10.5 is 126 square feet, and times 8 is 1008 cubic feet. 18000 BTU at 400 per ton is
    // 600 CFM, in 3 runs of 200.
    EXPECT_EQ(r.SQFT, "126");
    EXPECT_EQ(r.CUFT, "1008");
    EXPECT_EQ(r.ROOMCFM, "600");
    EXPECT_EQ(r.ROOMRETURNCFM, "600");
    EXPECT_EQ(r.DUCTSIZE, t.SupplyDuctSizes[6]);
    EXPECT_EQ(r.GRILLSIZE, t.SupplyGrilleSizes[6]);
    EXPECT_EQ(r.NUMSUPPLYRUNS, "3");
    EXPECT_EQ(r.ROOMCFMPEROUTLET, "200");
    EXPECT_EQ(r.MULTIPLEDUCTSIZE, t.SupplyDuctSizes[3]);
    EXPECT_EQ(r.MULTIPLEGRILLSIZE, t.SupplyGrilleSizes[3]);
    EXPECT_EQ(r.ROOMRETURNDUCT, t.ReturnDuctSizes[8]);
    EXPECT_EQ(r.ROOMRETURNGRILL, t.ReturnGrilleSizes[8]);
    EXPECT_EQ(r.DUCTCFM, "400"); // read, never written
    ASSERT_TRUE(document.job().returns);
    EXPECT_FALSE(document.job().returns->overThousand);
    EXPECT_EQ(namedRooms(document.job()), (QList<NamedRoom>{{"Living", 1}}));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(SizingRooms, SeveralRoomsAddUpToTheJobTotalInEverySlot)
{
    named(1, "Living", "18000"); // 600 CFM
    named(2, "Kitchen", "9000"); // 300 CFM
    named(3, "Den", "12030");    // 401 CFM
    named(7, "Closet", "3000");  // 100 CFM
    ASSERT_TRUE(size(7));
    room(7).S = "";              // left from earlier work: still counted
    for (int slot = 1; slot <= 3; ++slot)
        ASSERT_TRUE(size(slot));
    // Sizing room 2 again last leaves Kitchen current.
    ASSERT_TRUE(size(2));

    const DuctSizeTables &t = tables;
    // Each sizing writes the job-wide return values into every slot. The total of 1401 is over
    // 1000, so it splits into two returns of 700.5 CFM.
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        const RoomRecord r = room(slot);
        EXPECT_EQ(r.TOTALCFM, "1401") << slot;
        EXPECT_EQ(r.CENTRALRETURNCFM, "1401") << slot;
        EXPECT_EQ(r.CENTRALRETURNDUCT, t.ReturnDuctSizes[15]) << slot;
        EXPECT_EQ(r.CENTRALRETURNGRILL, t.ReturnGrilleSizes[15]) << slot;
        EXPECT_EQ(r.NUMBERRETURNS, "2") << slot;
        EXPECT_EQ(r.MULTIPLERETURNCFM, "700.5") << slot;
        EXPECT_EQ(r.MULTIPLERETURNDUCT, t.ReturnDuctSizes[10]) << slot;
        EXPECT_EQ(r.MULTIPLERETURNGRILL, t.ReturnGrilleSizes[10]) << slot;
    }
    EXPECT_EQ(room(3).NUMSUPPLYRUNS, "3");
    EXPECT_EQ(room(3).ROOMCFMPEROUTLET, "133.6667");
    ASSERT_TRUE(document.job().returns);
    EXPECT_TRUE(document.job().returns->overThousand);
    EXPECT_EQ(document.room(document.currentRoom()).name, "Kitchen");
    EXPECT_EQ(document.job().returns->allRoomsCFM, 1401.0f);
    EXPECT_EQ(namedRooms(document.job()).size(), 3);
}

TEST_F(SizingRooms, CFMPerTonComesFromTheRoomWhenTheDefaultBoxHoldsText)
{
    struct Case {
        const char *hcfm;
        const char *ductcfm;
        const char *roomCFM;
    } cases[] = {{"450", "400", "675"}, {"0", "350", "525"}, {"", "350", "525"},
                 {"400.5", "", "600"},  {"401.5", "", "603"}};
    // A room that keeps no CFM per ton (both 0) takes the design default
    // (DefaultsFromDatabase.ARoomIsSizedWithTheCfmPerTonItKeepsWhetherOrNotTheBoxWasShown).
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.hcfm) + "/" + c.ductcfm);
        // HCFM is used when it holds a nonzero number, so 450 gives 1.5 times 450, or 675. A 0 or
        // empty HCFM falls back to DUCTCFM: 350 gives 525. A fractional HCFM is rounded half to
        // even first: 400.5 becomes 400 and gives 600, while 401.5 becomes 402 and gives 603.
        named(1, "Living", "18000");
        setMembers(room(1), {{"HCFM", c.hcfm}, {"DUCTCFM", c.ductcfm}});
        ASSERT_TRUE(size(1)) << dialogs->lastText().toStdString();
        EXPECT_EQ(room(1).ROOMCFM, c.roomCFM);
    }
}

TEST_F(SizingRooms, ANaSlotStepsBackAndAnEmptyJobOnlyClears)
{
    for (int slot = 1; slot <= 4; ++slot)
        named(slot, "Room", "6000");
    room(5).S = "na";
    // Sizing an "na" slot moves back to room 4, the last named room, and sizes that room instead.
    // Slot 5 stays unsized.
    ASSERT_TRUE(size(5));
    EXPECT_EQ(document.currentRoom(), 4);
    EXPECT_EQ(room(4).ROOMCFM, "200");
    EXPECT_TRUE(room(5).ROOMCFM.isEmpty());

    room(1).S = "na";
    const RoomList before = rooms();
    // Once slot 1 is "na", sizing returns false and leaves every room as it was.
    EXPECT_FALSE(size(3));
    EXPECT_TRUE(sameRooms(before, rooms()));
}

TEST_F(SizingRooms, AValueThatCannotBeReadIsReportedAndNothingChanges)
{
    struct Case {
        std::vector<std::pair<const char *, const char *>> members;
        const char *expectedStart;
    } cases[] = {
        {{{"BTU", ""}}, "The Cooling Load (BTUH) of room 2 \"Den\" is empty."},
        // The load is read first, then width, length and height.
        {{{"BTU", "9,000 BTUH"}, {"H", "x"}, {"A", "y"}, {"B", "z"}},
         "The Cooling Load (BTUH) of room 2 \"Den\" is \"9,000 BTUH\""},
        {{{"H", "x"}, {"A", "y"}, {"B", "z"}}, "The Room Width of room 2 \"Den\" is \"z\""},
        {{{"H", "x"}, {"A", "y"}}, "The Room Length of room 2 \"Den\" is \"y\""},
        {{{"H", "8'"}}, "The Wall Height of room 2 \"Den\" is \"8'\", which is not a number."},
        {{{"HCFM", "99999"}},
         "The Air Handler Design CFM per Ton of room 2 \"Den\" cannot be calculated"},
        {{{"BTU", "3e38"}, {"HCFM", "32000"}},
         "The Room CFM of room 2 \"Den\" cannot be calculated"},
        // The first result beyond the single range is named: floor area, then volume.
        {{{"A", "1E+38"}, {"B", "1E+38"}},
         "The Floor Area of room 2 \"Den\" cannot be calculated"},
        {{{"A", "1E+19"}, {"B", "1E+19"}, {"H", "1E+19"}},
         "The Room Volume of room 2 \"Den\" cannot be calculated"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expectedStart);
        dialogs->clear();
        named(1, "Living", "18000");
        named(2, "Den", "9000");
        ASSERT_TRUE(size(1));
        // Room 2 is broken only after room 1 is sized, so the snapshot already holds room 1's
        // sizes and the job-wide totals.
        setMembers(room(2), c.members);
        const RoomList before = rooms();
        EXPECT_FALSE(size(2));
        EXPECT_TRUE(sameRooms(before, rooms()));
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_TRUE(dialogs->lastText().startsWith(QString::fromUtf8(c.expectedStart)))
            << dialogs->lastText().toStdString();
        EXPECT_EQ(dialogs->shown()[0].title, "Duct Sizing");
    }
}

// This list is global because a lambda without captures can convert to the QtMessageHandler
// function pointer, and such a lambda can only record into a global.
QStringList qtWarnings;

TEST_F(SizingRooms, AnEmptyValueIsReportedWithoutAComplaintAboutTheMessageText)
{
    qtWarnings.clear();
    // The handler is installed only around the sizing call and restored before the checks. Any Qt
    // warning raised while the message is built lands in qtWarnings.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { qtWarnings << text; });
    named(1, "Den", "9000");
    // A load of blanks alone is reported as empty, not as "not a number".
    room(1).BTU = "  ";
    EXPECT_FALSE(size(1));
    qInstallMessageHandler(previous);
    EXPECT_EQ(dialogs->lastText(), "The Cooling Load (BTUH) of room 1 \"Den\" is empty.\r\n"
                                   "No duct size was changed; please correct the value and size the "
                                   "ducts again.");
    EXPECT_EQ(qtWarnings, QStringList());
}

TEST_F(SizingRooms, ARoomBeyondTheReturnTableIsWarnedAboutAfterItsSizesAreWritten)
{
    named(1, "Hall", "120000"); // 4000 CFM: the last band
    ASSERT_TRUE(size(1));
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // The CFM is one over the last return band. Sizing still returns true and writes the sizes,
    // with the return duct as SizeOutOfRange, and then shows one warning with an empty title.
    named(1, "Hall", "120030"); // 4001 CFM
    ASSERT_TRUE(size(1));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->lastText(), "WARNING: Duct size larger than program range(25 inches)");
    EXPECT_EQ(dialogs->shown()[0].title, QString());
    EXPECT_EQ(room(1).ROOMRETURNDUCT, SizeOutOfRange);
}

} // namespace
