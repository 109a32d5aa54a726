// A new job's defaults: the column of the construction quality, the rows each member comes
// from, and the copy into every room.

#include "EngineFixture.h"
#include "engine/DesignData.h"
#include "engine/JobDefaults.h"

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

// qualityColumn matches only the four exact, case-sensitive names; any other text falls back to
// "N", including a lower-case name, a leading blank or an empty string.
TEST(QualityColumn, ChosenByExactName)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Custom", "C"}, {"Poor", "P"}, {"Best", "B"}, {"Normal", "N"},
        {"best", "N"},   {"custom", "N"}, {"", "N"},   {" Best", "N"}};
    for (const auto &[quality, column] : cases)
        EXPECT_EQ(qualityColumn(quality), column) << quality;
}

// Fills every default table with text that names its table and its 1-based row, so each expected
// value below shows the row a member was read from; for example, temperatures[6] becomes "t7".
DefaultTables numberedTables()
{
    DefaultTables t;
    for (size_t i = 0; i < t.temperatures.size(); ++i)
        t.temperatures[i] = QStringLiteral("t%1").arg(i + 1);
    for (size_t i = 0; i < t.uFactors.size(); ++i)
        t.uFactors[i] = QStringLiteral("u%1").arg(i + 1);
    for (size_t i = 0; i < t.conditions.size(); ++i)
        t.conditions[i] = QStringLiteral("c%1").arg(i + 1);
    // Fourteen cost rows: plain numbers, a dollar-prefixed one, an empty one and one with a unit
    // after it, to show which texts convert to a number.
    t.operatingCosts = {"0.085", "$0.85", "", "1.25", "5200", "0.8", "0.82", "2.5",
                        "0.78",  "1200",  "100000", "91500 BTU", "138500", "13"};
    return t;
}

TEST(DefaultConditions, EachMemberComesFromItsRow)
{
    // No default row sets these members, so conditionsFromDefaults must carry them through
    // unchanged.
    JobConditions before;
    before.TR2 = "kept";
    before.COOLBTUH = "24000";
    before.URB = "0.03";
    const JobConditions c = conditionsFromDefaults(numberedTables(), before);

    // Rows t6, t13, t15, t16 and u8 feed no member, and UC and UW read the same rows as UR and UF.
    // OPHOURS and SEER keep their cost-row text as it stands rather than a converted number.
    const std::pair<QString, QString> rows[] = {
        {c.TM, "t1"},  {c.TI, "t2"},   {c.TN, "t3"},   {c.TR, "t4"},   {c.TF, "t5"},
        {c.TF2, "t7"}, {c.AW, "t8"},   {c.IW, "t9"},   {c.A2W, "t10"}, {c.RW, "t11"},
        {c.FW, "t12"}, {c.FW2, "t14"}, {c.TF4, "t17"}, {c.FW4, "t18"}, {c.TMB, "t19"},
        {c.AWB, "t20"}, {c.U1, "u1"},  {c.U2, "u2"},   {c.UR, "u3"},   {c.UF, "u4"},
        {c.UD, "u5"},  {c.UG, "u6"},   {c.U1B, "u7"},  {c.UFB, "u9"},  {c.UFC, "u10"},
        {c.UC, "u3"},  {c.UW, "u4"},   {c.FS, "c1"},   {c.FL, "c2"},   {c.FI, "c3"},
        {c.DSF, "c4"}, {c.DW, "c5"},   {c.HW, "c6"},   {c.HS, "c7"},   {c.CMP, "c8"},
        {c.ACF, "c9"}, {c.SF, "c10"},  {c.HCFM, "c11"}, {c.HYDR, "c12"}, {c.OPHOURS, "1200"},
        {c.SEER, "13"}, {c.TR2, "kept"}, {c.COOLBTUH, "24000"}, {c.URB, "0.03"}};
    for (const auto &[actual, expected] : rows)
        EXPECT_EQ(actual, expected);

    EXPECT_EQ(c.ELECCOST, 0.085f);
    EXPECT_EQ(c.NGASCOST, 0.0f); // a leading dollar sign is no number
    EXPECT_EQ(c.LPGASCOST, 0.0f);
    EXPECT_EQ(c.FUELOILCOST, 1.25f);
    EXPECT_EQ(c.DEGREEDAYS, 5200.0f);
    EXPECT_EQ(c.HEATPUMPCOP, 2.5f);
    EXPECT_EQ(c.NGOUTPUT, 100000.0f);
    // "91500 BTU" converts through its leading number, and the text after it is dropped.
    EXPECT_EQ(c.LPOUTPUT, 91500.0f);
    EXPECT_EQ(c.OILOUTPUT, 138500.0f);
}

TEST(DefaultConditions, ACostBeyondTheSingleRangeNamesItsTable)
{
    DefaultTables t = numberedTables();
    // Index 4 is row 5, the degree-days row. 1e39 exceeds the largest float (about 3.4e38), so its
    // conversion fails and the error names the DEFOPCOST table and the 1-based row.
    t.operatingCosts[4] = "1e39";
    try {
        conditionsFromDefaults(t, {});
        // Reached only when conversion threw nothing.
        FAIL() << "no error";
    } catch (const DefaultsError &error) {
        EXPECT_EQ(error.table, "DEFOPCOST");
        EXPECT_TRUE(error.detail.contains("row 5"));
    }
}

TEST(DefaultConditions, EveryRoomGetsTheDesignValuesAndLosesItsChoices)
{
    RoomList rooms;
    // Room 3 has its own entries and default choices, so the copy must overwrite only the design
    // values and clear the choices.
    rooms[3].S = "Den";
    rooms[3].A = "12";
    rooms[3].BTU = "9000";
    rooms[3].DefaultFloor = "Concrete Slab Below";
    rooms[3].DefaultRoof = "Conditioned Space Above";
    rooms[3].DefaultOutsideTemp = "Exposed Walls Above Grade";
    // Slot 31's TM must read "old" after the copy.
    rooms[31].TM = "old";
    JobConditions before;
    before.TR2 = "tr2";
    before.URB = "urb";
    const JobConditions c = conditionsFromDefaults(numberedTables(), before);
    copyDefaultsIntoRooms(c, rooms);

    // Room slots are 1-based, up to MaxRooms.
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        const RoomRecord &r = rooms[slot];
// HK_ROOM_DETAIL_BOXES applies the given macro to each detail member, so every one of them must
// equal the job's value in every slot.
#define HK_EXPECT_COPIED(member, box) EXPECT_EQ(r.member, c.member) << #member << " " << slot;
        HK_ROOM_DETAIL_BOXES(HK_EXPECT_COPIED)
#undef HK_EXPECT_COPIED
        EXPECT_EQ(r.UC, "u3");
        EXPECT_EQ(r.UW, "u4");
        EXPECT_EQ(r.TR2, "tr2");
        EXPECT_EQ(r.URB, "urb");
        EXPECT_TRUE(r.DefaultFloor.isEmpty());
        EXPECT_TRUE(r.DefaultRoof.isEmpty());
        EXPECT_TRUE(r.DefaultOutsideTemp.isEmpty());
    }
    // Room-specific data (name, area, load) survives the copy.
    EXPECT_EQ(rooms[3].S, "Den");
    EXPECT_EQ(rooms[3].A, "12");
    EXPECT_EQ(rooms[3].BTU, "9000");
    EXPECT_EQ(rooms[31].TM, "old");
}

} // namespace
