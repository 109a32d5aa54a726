// A stored row's inputs: each text read once into the typed room, a choice no list offers kept as
// its text.

#include "jobstore/RoomTexts.h"

#include <gtest/gtest.h>

using namespace hk::jobstore;
using namespace hk::model;

namespace {

TEST(RoomInputs, AreTheRecordsTextsReadOnce)
{
    RoomRecord record;
    record.S = "Den";
    record.A = "12";
    record.HP = "0.5";
    record.HYDR = "abc";
    record.DUCTCFM = "400";
    record.BTU = "1,500";
    record.DefaultFloor = "Crawl Space Below";
    record.DefaultRoof = "Conditioned Space Above";
    record.DefaultOutsideTemp = "Exposed Walls Below Grade";
    record.ROOMNOTE = "north side";
    record.DUCTNOTE = "na";
    const Room room = roomInputsOf(record);
    EXPECT_EQ(room.name, "Den");
    EXPECT_EQ(room.numbers.A.single(), 12.0f);
    EXPECT_EQ(room.numbers.HP.single(), 0.5f);
    EXPECT_EQ(room.numbers.HYDR.text(), "abc");
    EXPECT_EQ(room.numbers.HYDR.singleOrZero(), std::nullopt);
    EXPECT_EQ(room.numbers.DUCTCFM.leading(), 400);
    EXPECT_TRUE(room.numbers.B.isBlank());
    EXPECT_EQ(room.floor, FloorChoice::CrawlSpace);
    EXPECT_EQ(room.ceiling, CeilingChoice::ConditionedSpace);
    EXPECT_EQ(room.walls, WallChoice::BelowGrade);
    EXPECT_EQ(room.note, "north side");
    EXPECT_EQ(room.ductNote, "na");
    EXPECT_FALSE(room.loads);
    EXPECT_EQ(room.coolingLoad(), 1500.0f) << "the typed cooling load, read strictly";
}

// A choice no list offers keeps its text, and so does a floor text too short to be chosen; a list
// entry is its enum alone, so a choice changed later gives its own text.
TEST(RoomInputs, KeepTheTextOfAChoiceNoListOffers)
{
    RoomRecord record;
    record.S = "Porch";
    record.DefaultFloor = "ab";
    record.DefaultRoof = "Sky";
    record.DefaultOutsideTemp = "Exposed Walls Above Grade";
    record.URB = "0.04";
    record.FW3 = "30";
    Room room = roomInputsOf(record);
    EXPECT_EQ(room.floor, FloorChoice::None);
    EXPECT_FALSE(room.loadReady());
    EXPECT_EQ(room.floorText(), "ab");
    EXPECT_EQ(room.ceiling, CeilingChoice::Other);
    EXPECT_EQ(room.ceilingText(), "Sky");
    EXPECT_EQ(room.walls, WallChoice::AboveGrade);
    EXPECT_EQ(room.otherChoices.walls, "");
    EXPECT_EQ(room.numbers.URB.text(), "0.04");
    EXPECT_EQ(room.numbers.FW3.single(), 30.0f);

    room.ceiling = CeilingChoice::ConditionedSpace;
    EXPECT_EQ(room.ceilingText(), "Conditioned Space Above");
}

} // namespace
