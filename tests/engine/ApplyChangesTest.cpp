// Applying changed Room Details values to the job and all rooms.

#include "EngineFixture.h"
#include "engine/ApplyChanges.h"

#include <map>
#include <set>

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

// One room detail seen from three places: the worksheet box, the job conditions and a room record,
// each as a member pointer.
struct DetailValue {
    QString LoadWorksheetView::*box;
    QString JobConditions::*job;
    QString RoomRecord::*room;
};

// Built once from HK_ROOM_DETAIL_BOXES, keyed by the member's name as text, so "FW" maps to the FW
// members of job and room and to that detail's box.
const std::map<std::string, DetailValue> &detailValues()
{
    static const std::map<std::string, DetailValue> values = {
#define HK_DETAIL_VALUE(member, box)                                                               \
    {#member, {&LoadWorksheetView::box, &JobConditions::member, &RoomRecord::member}},
        HK_ROOM_DETAIL_BOXES(HK_DETAIL_VALUE)
#undef HK_DETAIL_VALUE
    };
    return values;
}

class ApplyAll : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Every detail gets a different text in the box, the job and each slot, so equality
        // afterwards shows exactly which copies were made.
        for (const auto &[name, value] : detailValues()) {
            load.*value.box = QString::fromStdString("box " + name);
            appState().Conditions.*value.job = QString::fromStdString("job " + name);
            // Fills every slot up to SlotCount, including the slots beyond MaxRooms, so any spill
            // past the room range shows up.
            for (int slot = 1; slot <= RoomList::SlotCount; ++slot)
                room(slot).*value.room = QStringLiteral("room %1").arg(slot);
        }
        // UC and S are not in the detail table; giving them texts lets applied() check that they
        // are left alone.
        appState().Conditions.UC = "job UC";
        room(4).UC = "room UC";
        room(4).S = "Den";
    }
    // Which members of the job took their box's text; the rooms must agree with the job.
    std::set<std::string> applied()
    {
        // A detail counts as applied when the job's text now equals its box text. Rooms 1 to
        // MaxRooms must then agree with the job, and slots from 31 up must keep their own text.
        std::set<std::string> changed;
        for (const auto &[name, value] : detailValues()) {
            const QString &boxText = load.*value.box;
            const bool inJob = appState().Conditions.*value.job == boxText;
            if (inJob)
                changed.insert(name);
            for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
                EXPECT_EQ(room(slot).*value.room == boxText, inJob) << name << " slot " << slot;
            for (int slot = 31; slot <= RoomList::SlotCount; ++slot)
                EXPECT_EQ(room(slot).*value.room, QStringLiteral("room %1").arg(slot));
        }
        EXPECT_EQ(appState().Conditions.UC, "job UC");
        EXPECT_EQ(room(4).UC, "room UC");
        EXPECT_EQ(room(4).S, "Den");
        return changed;
    }
};

// A change flag and the names of every detail it copies; the flag for FW, for instance, also
// carries FW2 and FW4.
struct FlaggedCase {
    QString ParameterChangeFlags::*flag;
    std::set<std::string> expected;
} const FlaggedCases[] = {
    {&ParameterChangeFlags::FW, {"FW", "FW2", "FW4"}},
    {&ParameterChangeFlags::TF, {"TF", "TF2", "TF4"}},
    {&ParameterChangeFlags::UFB, {"UFB"}},
    {&ParameterChangeFlags::UFC, {"UFC"}},
    {&ParameterChangeFlags::UR, {"UR"}},
    {&ParameterChangeFlags::TMB, {"TMB"}},
    {&ParameterChangeFlags::HCFM, {"HCFM"}},
    {&ParameterChangeFlags::HYDR, {"HYDR"}},
};
// Names the case after the first expected detail; the set is sorted, so the FW case prints "FW".
void PrintTo(const FlaggedCase &c, std::ostream *os)
{
    *os << *c.expected.begin();
}

class FlaggedValue : public ApplyAll, public ::testing::WithParamInterface<FlaggedCase> {};

TEST_P(FlaggedValue, AndItsGroupAloneAreCopied)
{
    const FlaggedCase &c = GetParam();
    appState().ChangeFlags.*c.flag = "Yes";
    ApplyChangesToAllRooms(load);
    EXPECT_EQ(applied(), c.expected) << *c.expected.begin();
    // Applying leaves the flag at "Yes" rather than clearing it.
    EXPECT_EQ(appState().ChangeFlags.*c.flag, "Yes");
}
INSTANTIATE_TEST_SUITE_P(ApplyAll, FlaggedValue, ::testing::ValuesIn(FlaggedCases));

TEST_F(ApplyAll, NothingIsCopiedUnlessAFlagIsExactlyYes)
{
    appState().ChangeFlags.TM = "No";
    // Only the exact text "Yes" counts; "No", lowercase "yes" and an empty flag all copy nothing.
    appState().ChangeFlags.TI = "yes";
    appState().ChangeFlags.IW = "";
    ApplyChangesToAllRooms(load);
    EXPECT_TRUE(applied().empty());
}

TEST_F(ApplyAll, AnEmptiedBoxIsCopiedAndASecondCallCopiesAgain)
{
    appState().ChangeFlags.SF = "Yes";
    // An empty box text is still copied: an emptied box clears the detail in the job and the
    // rooms.
    load.txtSpaceShadingFactor.clear();
    ApplyChangesToAllRooms(load);
    EXPECT_EQ(applied(), std::set<std::string>{"SF"});
    // The flag stays set, so a second call overwrites this room's new value with the box's empty
    // text again.
    room(9).SF = "0.8";
    ApplyChangesToAllRooms(load);
    EXPECT_EQ(room(9).SF, QString());
}

} // namespace
