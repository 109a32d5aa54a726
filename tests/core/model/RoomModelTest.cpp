// The job model: a typed number read once, a room's choices from and to their stored texts, and
// the structure totals worked out from the rooms.

#include "model/Job.h"
#include "model/RoomChoices.h"
#include "model/TypedNumber.h"
#include "shared/NumberText.h"

#include <gtest/gtest.h>
#include <cmath>
#include <optional>
#include <utility>

using namespace hk;
using namespace hk::model;

namespace {

TEST(TypedNumber, KeepsTheTextAndReadsItOnceByEachRule)
{
    const std::optional<float> none;
    struct Case {
        const char *text;
        bool blank;
        std::optional<float> single;       // strict
        std::optional<float> singleOrZero; // blank reads 0
        double leading;
    } cases[] = {
        {"", true, none, 0.0f, 0},
        {"   ", true, none, 0.0f, 0},
        {"12", false, 12.0f, 12.0f, 12},
        {" 12.5 ", false, 12.5f, 12.5f, 12.5},
        {"1,200", false, 1200.0f, 1200.0f, 1},     // thousands separator: strict only
        {"400x", false, none, none, 400},          // no number whole: leading only
        {"1 2", false, none, none, 12},
        {"na", false, none, none, 0},
        {"5E-05", false, 5e-05f, 5e-05f, 5e-05},
        {"1E+39", false, none, none, 1e39},        // beyond a single
        {"-0", false, 0.0f, 0.0f, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const TypedNumber number{QString::fromUtf8(c.text)};
        EXPECT_EQ(number.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(number.isBlank(), c.blank);
        EXPECT_EQ(number.single(), c.single);
        EXPECT_EQ(number.singleOrZero(), c.singleOrZero);
        EXPECT_EQ(number.leading(), c.leading);
        if (number.single()) {
            EXPECT_FALSE(std::signbit(*number.single()));
        }
    }
}

template <class Choice, size_t N>
void expectEachEntryBothWays(const std::pair<Choice, const char *> (&entries)[N], Choice (*choiceOf)(const QString &))
{
    for (const auto &[choice, text] : entries) {
        EXPECT_EQ(choiceOf(QString::fromUtf8(text)), choice) << text;
        EXPECT_EQ(textOf(choice), QString::fromUtf8(text));
    }
}

TEST(RoomChoices, EachListEntryIsItsChoiceAndBack)
{
    const std::pair<FloorChoice, const char *> floors[] = {
        {FloorChoice::ConcreteSlab, "Concrete Slab Below"},
        {FloorChoice::UnheatedBasement, "Unheated Basement Below"},
        {FloorChoice::CrawlSpace, "Crawl Space Below"},
        {FloorChoice::ConditionedSpace, "Conditioned Space Below"}};
    expectEachEntryBothWays(floors, floorChoiceOf);
    const std::pair<CeilingChoice, const char *> ceilings[] = {
        {CeilingChoice::AtticOrCrawlSpace, "Attic or Crawl Space Above"},
        {CeilingChoice::ConditionedSpace, "Conditioned Space Above"}};
    expectEachEntryBothWays(ceilings, ceilingChoiceOf);
    const std::pair<WallChoice, const char *> walls[] = {
        {WallChoice::AboveGrade, "Exposed Walls Above Grade"},
        {WallChoice::BelowGrade, "Exposed Walls Below Grade"}};
    expectEachEntryBothWays(walls, wallChoiceOf);
}

// A floor text shorter than four characters is no choice: such a room is not calculated. A longer
// text no list offers is a choice without a surface, as a file written elsewhere may hold.
TEST(RoomChoices, NoChoiceAndOtherTexts)
{
    EXPECT_EQ(floorChoiceOf(""), FloorChoice::None);
    EXPECT_EQ(floorChoiceOf("Slb"), FloorChoice::None);
    EXPECT_EQ(floorChoiceOf("Slab"), FloorChoice::Other);
    EXPECT_EQ(floorChoiceOf("concrete slab below"), FloorChoice::Other);
    EXPECT_EQ(ceilingChoiceOf(""), CeilingChoice::None);
    EXPECT_EQ(ceilingChoiceOf("Sky"), CeilingChoice::Other);
    EXPECT_EQ(wallChoiceOf(""), WallChoice::None);
    EXPECT_EQ(wallChoiceOf(" Exposed Walls Above Grade"), WallChoice::Other);
    EXPECT_EQ(textOf(FloorChoice::Other), QString());
    EXPECT_EQ(textOf(WallChoice::None), QString());

    Room room;
    room.floor = FloorChoice::Other;
    EXPECT_FALSE(room.loadReady()) << "no name";
    room.name = "Den";
    EXPECT_TRUE(room.loadReady());
    room.floor = FloorChoice::None;
    EXPECT_FALSE(room.loadReady());
}

// A calculated load is read as the job keeps it: the number of its standard text, so a room sized
// straight after its calculation gets what a room sized after the job was saved and read gets.
TEST(RoomResults, AreReadAsTheTextTheJobKeeps)
{
    Room room;
    room.typedCoolingLoad = TypedNumber(QStringLiteral("999"));
    RoomLoadResults loads;
    const float calculated = 10543.5371f; // standard text "10543.54"
    loads.BTU = calculated;
    room.loads = loads;
    EXPECT_EQ(loads.BTU.value(), 10543.54) << "kept as the number of its text, once";
    EXPECT_EQ(room.coolingLoad(), num::toSingle(QStringLiteral("10543.54")));
    EXPECT_NE(room.coolingLoad(), calculated);
}

Room calculated(const char *name, float btu, float qw, float t, float hheat)
{
    Room room;
    room.name = QString::fromUtf8(name);
    RoomLoadResults r;
    r.BTU = btu;
    r.QW = qw;
    r.T = t;
    r.HHEAT = hheat;
    room.loads = r;
    return room;
}

TEST(StructureTotals, AddTheRoomsUpToTheFirstBlankNameAsTheirStoredTexts)
{
    Job job;
    job.room(1) = calculated("Living", 10543.54f, 10969.82f, 0.8786283f, 19.94513f);
    job.room(2).name = "Den"; // never calculated: counts 0 but for its typed cooling load
    job.room(3) = calculated("na", 5000, 4000, 0.4f, 3);
    job.room(4) = calculated("Attic", 0.1f, 0.2f, 0.3f, 0.4f);
    job.room(5).name = "   ";
    job.room(2).typedCoolingLoad = TypedNumber(QStringLiteral("1,500")); // typed on the duct worksheet
    job.room(6) = calculated("Behind", 9000, 9000, 0.75f, 1);

    const StructureTotals totals = job.structureTotals();
    const auto stored = [](float value) { return num::toDouble(num::singleText(value)); };
    EXPECT_EQ(totals.SumBTU, stored(10543.54f) + 1500 + 5000 + stored(0.1f));
    EXPECT_EQ(totals.SumQW, stored(10969.82f) + 0.0 + 4000 + stored(0.2f));
    EXPECT_EQ(totals.SumT, stored(0.8786283f) + 0.0 + stored(0.4f) + stored(0.3f));
    EXPECT_EQ(totals.SumHHEAT, stored(19.94513f) + 0.0 + 3 + stored(0.4f));
    EXPECT_EQ(num::format(totals.SumBTU, QStringLiteral("######,###")), "17,044");

    EXPECT_EQ(Job{}.structureTotals().SumBTU, 0.0);
    EXPECT_TRUE(job.hasLoads());
    EXPECT_FALSE(Job{}.hasLoads());
}

} // namespace
