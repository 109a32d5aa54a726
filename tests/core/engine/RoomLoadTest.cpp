// The room load calculation against worked rooms.
//
// The expected texts in RoomLoadCases.inc were worked out by room_load_reference.py, an
// independent Python rendering of the calculation rules (single-precision rounding through
// struct.pack('f') at every stored value, double precision inside the formulas, its own
// single-precision text form and display patterns). Regenerate with
//   python3 room_load_reference.py > RoomLoadCases.inc

#include "EngineFixture.h"
#include "WorkedRoom.h"
#include "engine/CalculateRoom.h"
#include "engine/RoomInputs.h"
#include "engine/RoomLoads.h"

#include <array>
#include <vector>

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

#include "RoomLoadCases.inc"

// The members the calculation writes, in the same order as each worked room's results, so
// results[i] is checked against ResultNames[i]. Index 14 is BTU, which later tests read directly.
const char *const ResultNames[] = {"WQ", "QR", "QF",  "QG", "QD", "QS",  "QT",  "ISF",
                                   "IL", "VS", "VL",  "DG", "BS", "BL",  "BTU", "T",
                                   "WTL", "SW", "L8", "DHL", "QW", "HHEAT"};

class RoomLoad : public EngineTest {
protected:
    // Makes the slot current and runs CalculateRoom. Any dialog it raises is then read back from
    // dialogs->shown().
    CalculateOutcome calculate(int slot)
    {
        document.setCurrentRoom(static_cast<std::int16_t>(slot));
        return dialogs->telling(CalculateRoom, document);
    }
    void putWorkedRoom(int slot, const WorkedRoom &worked) { setMembers(room(slot), worked.members); }
};

class WorkedRoomLoad : public RoomLoad, public ::testing::WithParamInterface<WorkedRoom> {};

// A stopping room must leave every result member empty, loads unset and the status still New, and
// raise exactly one dialog with its stop text. Any other room must match every reference text, set
// the status to None and appear in the room list.
TEST_P(WorkedRoomLoad, GivesTheReferenceTexts)
{
    const WorkedRoom &worked = GetParam();
    SCOPED_TRACE(worked.label);
    putWorkedRoom(1, worked);
    // The status is set to New so the test can tell whether the calculation changed it.
    document.setStatus(model::JobStatus::New);

    const CalculateOutcome outcome = calculate(1);

    if (worked.stop != LoadStop::None) {
        EXPECT_EQ(outcome, CalculateOutcome::Stopped);
        for (const char *name : ResultNames)
            EXPECT_EQ(member(room(1), name), QString()) << name;
        EXPECT_FALSE(document.room(1).loads);
        EXPECT_EQ(document.status(), model::JobStatus::New);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->lastText(), loadStopText(worked.stop));
        return;
    }
    ASSERT_EQ(outcome, CalculateOutcome::Calculated);
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // Only as many results as the worked room lists are compared.
    for (size_t i = 0; i < worked.results.size(); ++i)
        EXPECT_EQ(member(room(1), ResultNames[i]), QString::fromUtf8(worked.results[i]))
            << ResultNames[i];
    // Entry 3 of the room labels is the hydronic label text.
    EXPECT_EQ(roomHydronicText(document.room(1)), QString::fromUtf8(worked.roomLabels[3]));
    EXPECT_EQ(document.status(), model::JobStatus::None);
    EXPECT_EQ(namedRooms(document.job()), (QList<NamedRoom>{{room(1).S, 1}}));
}
INSTANTIATE_TEST_SUITE_P(RoomLoad, WorkedRoomLoad, ::testing::ValuesIn(kWorkedRooms));

TEST_F(RoomLoad, WarningsHaveTheirExactTextsTitleAndIcon)
{
    // This sentence ends each of the three divide-by-zero texts. The pass-limit text has no tail
    // and no icon.
    const QString tail = QStringLiteral("\r\nConsider all room data invalid until resolved");
    struct Case {
        LoadStop stop;
        QString text;
        Icon icon;
    } cases[] = {
        {LoadStop::ZeroLoad,
         "Divide by Zero detected! \r\nVerify input affecting total BTU load then re-calculate" + tail,
         Icon::Critical},
        {LoadStop::ZeroHumidity,
         "Divide by Zero detected! \r\nVerify Humidity Diff Summer and re-calculate" + tail,
         Icon::Critical},
        {LoadStop::EqualTemperatures,
         "Divide by Zero detected! \r\nVerify Outside/Indoor Temp Summer and re-calculate" + tail,
         Icon::Critical},
        {LoadStop::PassLimit, "Unable to perform calculaton, CHECK INPUT VALUES!", Icon::None},
    };
    for (const Case &c : cases) {
        // Uses the first worked room that stops this way. The ASSERT makes sure the generated
        // cases contain one.
        const auto worked = std::find_if(std::begin(kWorkedRooms), std::end(kWorkedRooms),
                                         [&](const WorkedRoom &w) { return w.stop == c.stop; });
        ASSERT_NE(worked, std::end(kWorkedRooms));
        SCOPED_TRACE(worked->label);
        // Clearing the dialogs and rooms for each case means the one dialog counted belongs to
        // this case alone.
        dialogs->clear();
        document.loadRooms({}, std::nullopt);
        putWorkedRoom(1, *worked);
        EXPECT_EQ(calculate(1), CalculateOutcome::Stopped);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown()[0].text, c.text);
        EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Room Load Sizing"));
        EXPECT_EQ(dialogs->shown()[0].buttons, Buttons::OK);
        EXPECT_EQ(dialogs->shown()[0].icon, c.icon);
    }
}

// The rooms chosen by kTotalRooms go into consecutive slots and are calculated in order.
// Afterwards every slot up to MaxRooms, including the unnamed ones, holds the structure totals in
// GTHG, GTHL, GTTONS and GTHHEAT.
TEST_F(RoomLoad, StructureTotalsOverSeveralRoomsAreShownAndStoredInEverySlot)
{
    int slot = 1;
    for (int index : kTotalRooms)
        putWorkedRoom(slot++, kWorkedRooms[index]);
    for (int s = 1; s < slot; ++s)
        ASSERT_EQ(calculate(s), CalculateOutcome::Calculated);

    EXPECT_EQ(jobstore::keptTotals(document.job()).gain, QString::fromUtf8(kTotalTexts[0]));
    EXPECT_EQ(jobstore::keptTotals(document.job()).loss, QString::fromUtf8(kTotalTexts[1]));
    EXPECT_EQ(jobstore::keptTotals(document.job()).tons, QString::fromUtf8(kTotalTexts[2]));
    EXPECT_EQ(jobstore::keptTotals(document.job()).hydronic, QString::fromUtf8(kTotalTexts[3]));
    for (int s = 1; s <= RoomList::MaxRooms; ++s) {
        EXPECT_EQ(room(s).GTHG, jobstore::keptTotals(document.job()).gain) << s;
        EXPECT_EQ(room(s).GTHL, jobstore::keptTotals(document.job()).loss) << s;
        EXPECT_EQ(room(s).GTTONS, jobstore::keptTotals(document.job()).tons) << s;
        EXPECT_EQ(room(s).GTHHEAT, jobstore::keptTotals(document.job()).hydronic) << s;
    }
    EXPECT_EQ(namedRooms(document.job()).size(), slot - 1);
}

// Room 1 gives BTU 10543.54, QW 10969.82, T 0.8786283, HHEAT 19.94513 (the worked room); the
// slot named "na" adds 5000, 4000, 0.4 and 3 like any other slot.
TEST_F(RoomLoad, TotalsCountNaSlotsAndRoomsWithoutResultsAsNothingAndStopAtABlankName)
{
    putWorkedRoom(1, kWorkedRooms[0]);
    putWorkedRoom(2, kWorkedRooms[1]); // named, never calculated: no results yet
    room(3).S = "na";
    setResults(room(3), {{"BTU", "5000"}, {"QW", "4000"}, {"T", "0.4"}, {"HHEAT", "3"}});
    setMembers(room(4), {{"S", "Attic Room"}, {"BTU", "abc"}}); // a load typed on the duct worksheet
    // A name of only spaces ends the count, so room 6's 9000 is never added.
    setMembers(room(5), {{"S", "   "}});
    room(6).S = "Behind";
    setResults(room(6), {{"BTU", "9000"}, {"QW", "9000"}, {"T", "0.75"}});

    ASSERT_EQ(calculate(1), CalculateOutcome::Calculated);

    // Room 1 and the "na" slot add up; the rooms without numbers and the room behind the blank
    // name add nothing, and nothing aborts.
    EXPECT_EQ(jobstore::keptTotals(document.job()).gain, QStringLiteral("15,544"));
    // 10969.82 + 4000 = 14969.82 shows as "14,970".
    EXPECT_EQ(jobstore::keptTotals(document.job()).loss, QStringLiteral("14,970"));
    // 0.8786283 + 0.4 = 1.2786 shows with three decimals as "1.279". 19.94513 + 3 = 22.945 shows
    // with two decimals as "22.95".
    EXPECT_EQ(jobstore::keptTotals(document.job()).tons, QStringLiteral("1.279"));
    EXPECT_EQ(jobstore::keptTotals(document.job()).hydronic, QStringLiteral("22.95"));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// Room 1 named "" or "na" means the job has no rooms. Calculating slot 3 then returns NoRoom,
// keeps no totals, leaves every record as it was (even room 1's BTU) and raises no dialog.
TEST_F(RoomLoad, AJobWithoutRoomsCalculatesNothing)
{
    for (const char *name : {"", "na"}) {
        setMembers(room(1), {{"S", name}, {"BTU", "1"}});
        const RoomList before = rooms();
        EXPECT_EQ(calculate(3), CalculateOutcome::NoRoom);
        EXPECT_EQ(jobstore::keptTotals(document.job()).gain, QString());
        EXPECT_EQ(room(1).BTU, QStringLiteral("1"));
        EXPECT_TRUE(sameRooms(before, rooms()));
        EXPECT_TRUE(dialogs->shown().isEmpty());
    }
}

// Slots 3 and 4 are both "na". Calculating slot 4 makes room 2 current and calculates it, so its
// BTU equals the second worked room's reference.
TEST_F(RoomLoad, ANaSlotStepsBackToTheLastNamedRoom)
{
    putWorkedRoom(1, kWorkedRooms[0]);
    putWorkedRoom(2, kWorkedRooms[1]);
    room(3).S = QStringLiteral("na");
    room(4).S = QStringLiteral("na");
    EXPECT_EQ(calculate(4), CalculateOutcome::Calculated);
    EXPECT_EQ(document.currentRoom(), 2);
    EXPECT_EQ(room(2).BTU, QString::fromUtf8(kWorkedRooms[1].results[14]));
}

// Floor choices of "", "na", "0" and "Sla" do not count as chosen, and an empty name is not ready
// either. Each case returns NotReady, stores no BTU and raises no dialog.
TEST_F(RoomLoad, ARoomWithoutBelowFloorChoiceOrNameIsNotReady)
{
    struct Case {
        const char *name;
        const char *floor;
    } cases[] = {{"Den", ""}, {"Den", "na"}, {"Den", "0"}, {"Den", "Sla"}, {"", "Concrete Slab Below"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.floor);
        document.loadRooms({}, std::nullopt);
        putWorkedRoom(1, kWorkedRooms[0]);
        putWorkedRoom(2, kWorkedRooms[1]);
        setMembers(room(2), {{"S", c.name}, {"DefaultFloor", c.floor}});
        EXPECT_EQ(calculate(2), CalculateOutcome::NotReady);
        EXPECT_FALSE(roomParametersChosen(document.room(2)) && !document.room(2).name.isEmpty());
        EXPECT_EQ(room(2).BTU, QString());
        EXPECT_TRUE(dialogs->shown().isEmpty());
    }
}

// The member texts put into room 2 and the beginning of the stop dialog's text.
struct UnreadableCase {
    std::vector<std::pair<const char *, const char *>> members;
    const char *expectedStart;
} const UnreadableCases[] = {
    {{{"A", "12'6"}}, "The Room Length of room 2 \"Rec Room\" is \"12'6\", which is not a number."},
    {{{"TMB", "seventy"}}, "The Outside Air (Below Grade) summer temperature of room 2 \"Rec Room\" is \"seventy\""},
    {{{"HCFM", "-400"}}, "The Duct Heat Gain of room 2 \"Rec Room\" cannot be calculated from the room's values."},
    {{{"HCFM", "400 CFM"}}, "The Air Handler Design CFM per Ton of room 2 \"Rec Room\" is \"400 CFM\""},
    {{{"HYDR", "n/a"}}, "The Hydronic Heat BTUH per Linear Ft. of room 2 \"Rec Room\" is \"n/a\""},
    {{{"A", "1e30"}, {"B", "1e30"}}, "The Sensible Ventilation or Infiltration Gain of room 2 \"Rec Room\" cannot be calculated"},
    // Of two unreadable members the one the calculation needs first is named: the wall gain
    // comes before the ceiling gain, the summer values before the winter ones.
    {{{"B", "x"}, {"L2", "y"}}, "The Length against unconditioned space of room 2 \"Rec Room\" is \"y\""},
    {{{"A2W", "x"}, {"HS", "y"}}, "The Space Humidity Difference Inside/Outside - Summer of room 2 \"Rec Room\" is \"y\""},
};

// Lets gtest print a case as its name=value pairs.
void PrintTo(const UnreadableCase &c, std::ostream *os)
{
    for (const auto &[name, value] : c.members)
        *os << name << "=" << value << " ";
}

class UnreadableValue : public RoomLoad, public ::testing::WithParamInterface<UnreadableCase> {};

// Rooms 1 and 2 are calculated first, so results and totals exist. After an unreadable value stops
// the calculation, room 2's results, room 5's kept total and the job's total must all equal what
// they were before.
TEST_P(UnreadableValue, IsReportedAndNothingIsStored)
{
    const UnreadableCase &c = GetParam();
    SCOPED_TRACE(c.expectedStart);
    putWorkedRoom(1, kWorkedRooms[0]);
    putWorkedRoom(2, kWorkedRooms[1]);
    ASSERT_EQ(calculate(1), CalculateOutcome::Calculated);
    ASSERT_EQ(calculate(2), CalculateOutcome::Calculated);
    const RoomList before = rooms();
    const QString totalBefore = jobstore::keptTotals(document.job()).gain;
    setMembers(room(2), c.members);

    EXPECT_EQ(calculate(2), CalculateOutcome::Stopped);

    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->lastText().startsWith(QString::fromUtf8(c.expectedStart)))
        << dialogs->lastText().toStdString();
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Room Load Sizing"));
    for (const char *name : ResultNames)
        EXPECT_EQ(member(room(2), name), member(before[2], name)) << name;
    // Room 5 is an unnamed slot, yet it carries the structure total like every slot.
    EXPECT_EQ(room(5).GTHG, before[5].GTHG);
    EXPECT_EQ(jobstore::keptTotals(document.job()).gain, totalBefore);
}
INSTANTIATE_TEST_SUITE_P(RoomLoad, UnreadableValue, ::testing::ValuesIn(UnreadableCases));

// The first two worked rooms have the base design that the later ones vary; the worksheet's
// tests type those rooms in on the fixtures' design values and expect their results.
TEST(ReferenceDesign, TheFixturesDesignValuesAreThoseOfTheFirstWorkedRooms)
{
    // For each member the fixture's design values name, the value must equal that of both base
    // worked rooms. Members the fixture leaves out are not compared.
    for (const WorkedRoom &worked : {kWorkedRooms[0], kWorkedRooms[1]}) {
        RoomRecord expected, fixture;
        setMembers(expected, worked.members);
        setMembers(fixture, ReferenceDesignValues);
        for (const auto &[name, text] : ReferenceDesignValues)
            EXPECT_EQ(member(fixture, name), member(expected, name)) << worked.label << ": " << name;
    }
}

// Unreadable texts in members that no selected choice uses are never read, so the BTU still equals
// the reference.
TEST_F(RoomLoad, AMemberNoChoiceSelectsIsNotRead)
{
    putWorkedRoom(1, kWorkedRooms[0]); // walls above grade, attic, slab
    setMembers(room(1), {{"U1B", "n/a"}, {"TMB", "?"}, {"UF", "x"}, {"UFC", "-"}});
    EXPECT_EQ(calculate(1), CalculateOutcome::Calculated);
    EXPECT_EQ(room(1).BTU, QString::fromUtf8(kWorkedRooms[0].results[14]));
}

} // namespace
