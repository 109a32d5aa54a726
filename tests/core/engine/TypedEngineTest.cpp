// The room load calculation and duct sizing over the job model: rooms built directly, numbers in,
// numbers out, and the texts made from them the same digit for digit as the worksheets' commands
// store over the open job's room records.

#include "EngineFixture.h"
#include "WorkedRoom.h"
#include "engine/CalculateRoom.h"
#include "engine/RoomLoads.h"
#include "engine/SizeDucts.h"
#include "model/KeptTotals.h"
#include "model/Job.h"
#include "shared/NumberText.h"

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

#include "RoomLoadCases.inc"

// Flattens the 22 results in the order the worked rooms' results arrays follow, each as its
// single-precision value, so index i here and in worked.results name the same member; a different
// order would fail every comparison by position.
std::array<float, 22> resultValues(const RoomLoadResults &r)
{
    return {r.WQ.single(), r.QR.single(), r.QF.single(), r.QG.single(), r.QD.single(), r.QS.single(),
            r.QT.single(), r.ISF.single(), r.IL.single(), r.VS.single(), r.VL.single(), r.DG.single(),
            r.BS.single(), r.BL.single(), r.BTU.single(), r.T.single(), r.WTL.single(), r.SW.single(),
            r.L8.single(), r.DHL.single(), r.QW.single(), r.HHEAT.single()};
}

class TypedWorkedRoom : public ::testing::TestWithParam<WorkedRoom> {};

TEST_P(TypedWorkedRoom, GivesTheReferenceResults)
{
    const WorkedRoom &worked = GetParam();
    SCOPED_TRACE(worked.label);
    // The room is built from the worked member texts through a RoomRecord and roomInputsOf, so
    // reading the texts is part of what is checked.
    const RoomLoadOutcome outcome = calculateRoomLoads(workedRoom(worked));
    // A wrong stop ends the test at once; a room meant to stop has no results to compare, hence
    // the early return.
    ASSERT_EQ(outcome.stop, worked.stop);
    if (worked.stop != LoadStop::None)
        return;
    const auto values = resultValues(outcome.results);
    // Compared as texts from num::singleText, so a result must match digit for digit, not within a
    // tolerance; the streamed index tells which of the 22 differed.
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(num::singleText(values[i]), QString::fromUtf8(worked.results[i])) << i;
}
INSTANTIATE_TEST_SUITE_P(TypedRoomLoad, TypedWorkedRoom, ::testing::ValuesIn(kWorkedRooms));

// A text that is no number stops the calculation where the member is first needed, naming it
// with its text; one only an unchosen surface would need does not.
TEST(TypedRoomLoad, AMemberThatIsNoNumberIsNamedWhereItIsNeeded)
{
    model::Room room = workedRoom(kWorkedRooms[0]);
    room.numbers.TF2 = model::TypedNumber(QStringLiteral("warm")); // the basement: not chosen
    EXPECT_EQ(calculateRoomLoads(room).stop, LoadStop::None);

    room.numbers.HYDR = model::TypedNumber(QStringLiteral("5x"));
    room.numbers.DW = model::TypedNumber(QStringLiteral("??"));
    const RoomLoadOutcome outcome = calculateRoomLoads(room);
    EXPECT_EQ(outcome.stop, LoadStop::InvalidValue);
    EXPECT_EQ(outcome.badMember, "DW") << "the duct's winter difference comes before the hydronic heat";
    EXPECT_EQ(outcome.badText, "??");
    // computed stays false because the stop came while reading members, before any result; in the
    // duct sizing test's overflow case the reading succeeds and computed is true.
    EXPECT_FALSE(outcome.computed);
}

TEST(TypedDuctSizing, ReadsTheCoolingLoadAndMeasuresStrictly)
{
    const DuctSizeTables tables = recognisableDuctSizes();
    model::Room room;
    room.name = "Den";
    // The expected 400 CFM needs the whole of "12,000" read despite its comma; area and volume
    // come from A, B and H alone: 10 × 12 = 120 and 120 × 8 = 960.
    room.typedCoolingLoad = model::TypedNumber(QStringLiteral("12,000"));
    room.numbers.A = model::TypedNumber(QStringLiteral("10"));
    room.numbers.B = model::TypedNumber(QStringLiteral("12"));
    room.numbers.H = model::TypedNumber(QStringLiteral("8"));
    RoomDuctOutcome sized = sizeRoomDucts(room, 400, tables);
    ASSERT_TRUE(sized.sizing);
    EXPECT_EQ(sized.sizing->roomCFM, 400);
    EXPECT_EQ(sized.sizing->floorArea, 120);
    EXPECT_EQ(sized.sizing->volume, 960);

    room.numbers.H = model::TypedNumber(QString()); // blank is no measure here
    sized = sizeRoomDucts(room, 400, tables);
    EXPECT_FALSE(sized.sizing);
    EXPECT_EQ(sized.badMember, "H");
    EXPECT_EQ(sized.badText, "");

    room.numbers.H = model::TypedNumber(QStringLiteral("8"));
    // 3E+38 reads as a valid single, but 10 × 3E+38 = 3E+39 exceeds the single-precision maximum
    // of about 3.4E+38, so the derived SQFT is named, and computed is true because the inputs did
    // read.
    room.numbers.B = model::TypedNumber(QStringLiteral("3E+38"));
    sized = sizeRoomDucts(room, 400, tables);
    EXPECT_FALSE(sized.sizing);
    EXPECT_EQ(sized.badMember, "SQFT");
    EXPECT_TRUE(sized.computed);

    QString bad;
    // A zero HCFM does not stop the per-ton value: the 350 can only come from the leading number
    // of DUCTCFM's text, its trailing " CFM" ignored.
    room.numbers.HCFM = model::TypedNumber(QStringLiteral("0"));
    room.numbers.DUCTCFM = model::TypedNumber(QStringLiteral("350 CFM"));
    EXPECT_EQ(roomCfmPerTon(room, bad), std::int16_t(350));
    // 40000 lies above 32767, the largest std::int16_t the result can hold; the call returns
    // nothing and names HCFM through the out parameter.
    room.numbers.HCFM = model::TypedNumber(QStringLiteral("40000"));
    EXPECT_EQ(roomCfmPerTon(room, bad), std::nullopt);
    EXPECT_EQ(bad, "HCFM");
}

// Thirty rooms calculated and sized through the typed functions give, once made texts, what
// Calculate and sizing on the worksheets store in the open job's records.
class TypedJob : public EngineTest {};

TEST_F(TypedJob, GivesTheTextsTheWorksheetsStore)
{
    // Every slot is filled, inputs varied by slot number: WW cycles 0, 3, 6, 9, ND alternates 0
    // and 1, and slots 3, 6, 9 and so on get the crawl space, since slot % 3 is zero there.
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        calculableRoom(room(slot), QStringLiteral("Room %1").arg(slot), slot * 7);
        room(slot).WW = QString::number(slot % 4 * 3);
        room(slot).ND = QString::number(slot % 2);
        room(slot).LW = QString::number(60 * slot);
        room(slot).DefaultFloor = slot % 3 ? "Concrete Slab Below" : "Crawl Space Below";
        room(slot).DUCTCFM = "400";
    }
    model::Job job;
    // The typed job is taken from the records before the worksheet commands run, so both paths
    // start from the same inputs.
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        job.room(slot) = jobstore::roomInputsOf(room(slot));

    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        document.setCurrentRoom(static_cast<std::int16_t>(slot));
        // Each room is made current, then Calculate and sizing store their texts in that room's
        // record, read back below as stored.
        ASSERT_EQ(dialogs->telling(CalculateRoom, document), CalculateOutcome::Calculated) << slot;
        ASSERT_TRUE(dialogs->telling(SizeDucts, document, design())) << slot;
    }
    for (model::Room &r : job.rooms) {
        // Each room's results are kept on it before its ducts are sized.
        const RoomLoadOutcome loads = calculateRoomLoads(r);
        ASSERT_EQ(loads.stop, LoadStop::None) << r.name.toStdString();
        r.loads = loads.results;
        QString bad;
        const std::optional<std::int16_t> perTon = roomCfmPerTon(r, bad);
        ASSERT_TRUE(perTon);
        const RoomDuctOutcome sized = sizeRoomDucts(r, *perTon, tables);
        ASSERT_TRUE(sized.sizing) << r.name.toStdString();
        r.ducts = sized.sizing;
    }
    // The returns from the air flow of all the rooms, each room's as its stored text reads.
    float allRoomsCFM = 0;
    for (const model::Room &r : job.rooms)
        allRoomsCFM = num::toSingle(double(allRoomsCFM) + r.ducts->roomCFM.value());
    // Returns are sized once from the whole job's air flow, and every slot's record is compared to
    // these same returns.
    job.returns = sizeReturns(allRoomsCFM, tables);

    // The totals are made texts once; every room record must carry the same four.
    const model::StructureTotalTexts totals = model::structureTotalTexts(job.structureTotals());
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        SCOPED_TRACE(slot);
        const RoomRecord stored = room(slot);
        RoomRecord typed;
        jobstore::storeRoomLoadResults(typed, *job.room(slot).loads);
// HK_ROOM_RESULTS expands this check once per stored result field, the field name streamed on
// failure.
#define HK_EXPECT_RESULT(name) EXPECT_EQ(typed.name, stored.name) << #name;
        HK_ROOM_RESULTS(HK_EXPECT_RESULT)
#undef HK_EXPECT_RESULT
        const RoomDuctSizing &d = *job.room(slot).ducts;
        EXPECT_EQ(num::singleText(d.floorArea.single()), stored.SQFT);
        EXPECT_EQ(num::singleText(d.volume.single()), stored.CUFT);
        EXPECT_EQ(num::singleText(d.roomCFM.single()), stored.ROOMCFM);
        EXPECT_EQ(d.singleRun.duct, stored.DUCTSIZE);
        EXPECT_EQ(d.perRun.grille, stored.MULTIPLEGRILLSIZE);
        EXPECT_EQ(QString::number(d.runs), stored.NUMSUPPLYRUNS);
        EXPECT_EQ(num::singleText(d.cfmPerRun.single()), stored.ROOMCFMPEROUTLET);
        EXPECT_EQ(d.roomReturn.duct, stored.ROOMRETURNDUCT);
        EXPECT_EQ(num::singleText(job.returns->allRoomsCFM.single()), stored.TOTALCFM);
        EXPECT_EQ(job.returns->central.duct, stored.CENTRALRETURNDUCT);
        EXPECT_EQ(job.returns->multiple.duct, stored.MULTIPLERETURNDUCT);
        EXPECT_EQ(QString::number(job.returns->count), stored.NUMBERRETURNS);
        EXPECT_EQ(num::singleText(job.returns->cfmPerReturn.single()), stored.MULTIPLERETURNCFM);
        EXPECT_EQ(totals.gain, stored.GTHG);
        EXPECT_EQ(totals.loss, stored.GTHL);
        EXPECT_EQ(totals.tons, stored.GTTONS);
        EXPECT_EQ(totals.hydronic, stored.GTHHEAT);
    }
    // The totals kept on the document's job after the worksheet commands must agree with the typed
    // gain as well.
    EXPECT_EQ(totals.gain, jobstore::keptTotals(document.job()).gain);
}

} // namespace
