// Applying changed Room Details values to the job and all rooms, and the rooms worked out again.

#include "EngineFixture.h"
#include "engine/ApplyChanges.h"
#include "engine/RoomInputs.h"
#include "engine/SizeDucts.h"
#include "shared/NumberText.h"

#include <cmath>
#include <map>
#include <set>

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

struct DetailValue {
    model::TypedNumber model::RoomNumbers::*number;
    QString JobConditions::*job;
    QString RoomRecord::*room;
};

const std::map<std::string, DetailValue> &detailValues()
{
    static const std::map<std::string, DetailValue> values = {
#define HK_DETAIL_VALUE(member)                                                                    \
    {#member, {&model::RoomNumbers::member, &JobConditions::member, &RoomRecord::member}},
        HK_ROOM_DETAIL_MEMBERS(HK_DETAIL_VALUE)
#undef HK_DETAIL_VALUE
    };
    return values;
}

class ApplyAll : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        JobConditions conditions;
        for (const auto &[name, value] : detailValues()) {
            edited.numbers.*value.number = model::TypedNumber(QString::fromStdString("box " + name));
            conditions.*value.job = QString::fromStdString("job " + name);
            for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
                room(slot).*value.room = QStringLiteral("room %1").arg(slot);
        }
        conditions.UC = "job UC";
        document.setConditions(conditions, model::Change::Fill);
        room(4).UC = "room UC";
        room(4).S = "Den";
    }
    // Which members of the job took their box's text; the rooms must agree with the job.
    std::set<std::string> applied()
    {
        std::set<std::string> changed;
        for (const auto &[name, value] : detailValues()) {
            const QString boxText = (edited.numbers.*value.number).text();
            const bool inJob = document.job().conditions.*value.job == boxText;
            if (inJob)
                changed.insert(name);
            for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
                EXPECT_EQ(room(slot).*value.room == boxText, inJob) << name << " slot " << slot;
        }
        EXPECT_EQ(document.job().conditions.UC, "job UC");
        EXPECT_EQ(room(4).UC, "room UC");
        EXPECT_EQ(room(4).S, "Den");
        return changed;
    }
    // The current room with its Room Details edit.
    model::Room edited;
};

struct FlaggedCase {
    DesignCondition flag;
    std::set<std::string> expected;
} const FlaggedCases[] = {
    {DesignCondition::FW, {"FW", "FW2", "FW4"}},
    {DesignCondition::TF, {"TF", "TF2", "TF4"}},
    {DesignCondition::UFB, {"UFB"}},
    {DesignCondition::UFC, {"UFC"}},
    {DesignCondition::UR, {"UR"}},
    {DesignCondition::TMB, {"TMB"}},
    {DesignCondition::HCFM, {"HCFM"}},
    {DesignCondition::HYDR, {"HYDR"}},
};
void PrintTo(const FlaggedCase &c, std::ostream *os)
{
    *os << *c.expected.begin();
}

class FlaggedValue : public ApplyAll, public ::testing::WithParamInterface<FlaggedCase> {};

TEST_P(FlaggedValue, AndItsGroupAloneAreCopied)
{
    const FlaggedCase &c = GetParam();
    ChangedConditions changed;
    changed.insert(c.flag);
    ApplyChangesToAllRooms(document, edited, changed);
    EXPECT_EQ(applied(), c.expected) << *c.expected.begin();
}
INSTANTIATE_TEST_SUITE_P(ApplyAll, FlaggedValue, ::testing::ValuesIn(FlaggedCases));

TEST_F(ApplyAll, NothingIsCopiedUnlessAConditionWasChanged)
{
    ChangedConditions changed;
    changed.insert(DesignCondition::TM);
    changed.clear();
    ApplyChangesToAllRooms(document, edited, changed);
    EXPECT_TRUE(applied().empty());
}

TEST_F(ApplyAll, AnEmptiedBoxIsCopiedAndASecondCallCopiesAgain)
{
    ChangedConditions changed;
    changed.insert(DesignCondition::SF);
    edited.numbers.SF = model::TypedNumber();
    ApplyChangesToAllRooms(document, edited, changed);
    EXPECT_EQ(applied(), std::set<std::string>{"SF"});
    room(9).SF = "0.8";
    ApplyChangesToAllRooms(document, edited, changed);
    EXPECT_EQ(room(9).SF, QString());
}

} // namespace

// --- Every room worked out again with the changes ---------------------------------------------

namespace {

const char *const DuctMembers[] = {"ROOMCFM",        "DUCTSIZE",         "GRILLSIZE",      "MULTIPLEDUCTSIZE",
                                   "MULTIPLEGRILLSIZE", "NUMSUPPLYRUNS",  "ROOMCFMPEROUTLET", "ROOMRETURNDUCT",
                                   "ROOMRETURNGRILL", "ROOMRETURNCFM",    "TOTALCFM",       "CENTRALRETURNDUCT",
                                   "CENTRALRETURNGRILL", "NUMBERRETURNS", "MULTIPLERETURNCFM", "MULTIPLERETURNDUCT",
                                   "MULTIPLERETURNGRILL"};

// The air flow a cooling load gives at a CFM per ton: tons in single precision, the product
// rounded to a whole number with halves to the even neighbour.
QString airFlow(int perTon, const QString &btu)
{
    const float tons = num::toSingle(btu) / 12000.0f;
    return QString::number(std::nearbyint(static_cast<float>(perTon) * tons));
}

class RecalculatingAll : public EngineTest {
protected:
    // Three rooms calculated and sized on the load worksheet, and a hall entered on the duct
    // worksheet alone: a name, its dimensions and a typed cooling load, no room parameters.
    void SetUp() override
    {
        EngineTest::SetUp();
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
            setMembers(room(slot), ReferenceDesignValues);
        for (int slot = 1; slot <= 3; ++slot) {
            calculableRoom(room(slot), QStringLiteral("Room %1").arg(slot), slot * 4);
            document.setCurrentRoom(static_cast<std::int16_t>(slot));
            ASSERT_EQ(dialogs->telling(CalculateRoom, document), CalculateOutcome::Calculated);
            ASSERT_TRUE(dialogs->telling(SizeDucts, document, design()));
        }
        setMembers(room(4), {{"S", "Hall"}, {"A", "10"}, {"B", "4"}, {"H", "8"}, {"BTU", "1500"}});
        document.setCurrentRoom(4);
        ASSERT_TRUE(dialogs->telling(SizeDucts, document, design()));
        // Shown on the load worksheet, the hall took over the choices of the room before it.
        takeChoicesOfRoomBefore(document);
        ASSERT_EQ(room(4).DefaultFloor, room(3).DefaultFloor);
        document.setCurrentRoom(2);
        before = rooms();
    }
    // The design value changed on Room Details and applied to all rooms.
    int applyToAll(model::TypedNumber model::RoomNumbers::*number, DesignCondition flag, const char *text)
    {
        model::Room edited = document.room(document.currentRoom());
        edited.numbers.*number = model::TypedNumber(QLatin1String(text));
        ChangedConditions changed;
        changed.insert(flag);
        ApplyChangesToAllRooms(document, edited, changed);
        return dialogs->telling(RecalculateAllRooms, document, design(), changed.contains(DesignCondition::HCFM));
    }
    // What Calculate on the load worksheet gives each of the first three rooms as they stand now,
    // and sizing on the duct worksheet the hall.
    RoomList calculatedOneByOne()
    {
        const RoomList now = rooms();
        const std::int16_t current = document.currentRoom();
        for (std::int16_t slot = 1; slot <= 4; ++slot) {
            document.setCurrentRoom(slot);
            if (slot < 4)
                dialogs->telling(CalculateRoom, document);
            dialogs->telling(SizeDucts, document, design());
        }
        RoomList fresh = rooms();
        roomsOf(document) = now;
        document.setCurrentRoom(current);
        return fresh;
    }
    RoomList before;
};

TEST_F(RecalculatingAll, EachRoomsAirFlowAndSizesFollowItsNewLoad)
{
    ASSERT_EQ(applyToAll(&model::RoomNumbers::TM, DesignCondition::TM, "105"), 0);
    const RoomList fresh = calculatedOneByOne();
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_NE(room(slot).BTU, before[slot].BTU) << "a hotter summer adds to every room's gain";
        EXPECT_EQ(room(slot).ROOMCFM, airFlow(400, room(slot).BTU));
        EXPECT_NE(room(slot).ROOMCFM, before[slot].ROOMCFM);
    }
    EXPECT_EQ(room(4).BTU, "1500") << "the hall keeps the load typed for it";
    EXPECT_EQ(room(4).ROOMCFM, "50");
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        for (const char *name : DuctMembers)
            EXPECT_EQ(member(room(slot), name), member(fresh[slot], name)) << name << " of slot " << slot;
    const float total = num::toSingle(room(1).ROOMCFM) + num::toSingle(room(2).ROOMCFM) +
                        num::toSingle(room(3).ROOMCFM) + 50.0f;
    EXPECT_EQ(room(7).TOTALCFM, num::singleText(total));
    EXPECT_EQ(document.currentRoom(), 2) << "the room that was current is current again";
    ASSERT_TRUE(document.job().returns);
    EXPECT_EQ(num::singleText(document.job().returns->allRoomsCFM), num::singleText(total));
}

TEST_F(RecalculatingAll, AChangeThatLeavesTheCoolingLoadsLeavesTheDuctsAlone)
{
    ASSERT_EQ(applyToAll(&model::RoomNumbers::IW, DesignCondition::IW, "65"), 0);
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        EXPECT_EQ(room(slot).BTU, before[slot].BTU) << slot;
        for (const char *name : DuctMembers)
            EXPECT_EQ(member(room(slot), name), member(before[slot], name)) << name << " of slot " << slot;
    }
    EXPECT_NE(room(1).QW, before[1].QW) << "the heat losses were worked out again";
}

TEST_F(RecalculatingAll, ANewAirHandlerCfmPerTonSizesEveryRoomTheHallToo)
{
    ASSERT_EQ(applyToAll(&model::RoomNumbers::HCFM, DesignCondition::HCFM, "450"), 0);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(room(slot).ROOMCFM, airFlow(450, room(slot).BTU)) << slot;
    EXPECT_EQ(room(4).BTU, "1500");
    EXPECT_EQ(room(4).ROOMCFM, "56") << "56.25";
}

TEST_F(RecalculatingAll, TheFirstRoomThatCannotBeSizedIsNamed)
{
    room(4).BTU = QStringLiteral("15OO");
    // Not sized for a change of the loads: the hall's typed load is its own.
    EXPECT_EQ(applyToAll(&model::RoomNumbers::TM, DesignCondition::TM, "105"), 0);
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // A new CFM per ton sizes it.
    EXPECT_EQ(applyToAll(&model::RoomNumbers::HCFM, DesignCondition::HCFM, "450"), 4);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].title, "Duct Sizing");
}

} // namespace
