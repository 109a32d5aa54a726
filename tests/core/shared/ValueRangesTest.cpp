// The ranges of typed values: every kind through its limits, every room box bound to its kind and
// refused by its caption, and windows and doors larger than the walls they stand in.

#include "shared/NumberText.h"
#include "shared/RoomCaptions.h"
#include "shared/ValueRanges.h"
#include "shared/RoomEntries.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

QString text(double value)
{
    return num::doubleText(value);
}

// Just outside a limit: a cent beyond it, as the finest step a box is typed in.
constexpr double Step = 0.01;

TEST(ValueRanges, EveryKindAcceptsItsLimitsAndRefusesJustBeyondThemNamingTheCaption)
{
    ASSERT_EQ(valueKinds().size(), std::size_t(ValueKind::Money) + 1);
    for (const ValueKind kind : valueKinds()) {
        const ValueRange range = valueRange(kind);
        SCOPED_TRACE(text(range.low).toStdString() + ".." + text(range.high).toStdString());
        ASSERT_LT(range.low, range.high);
        EXPECT_FALSE(outOfRange(kind, range.low, QStringLiteral("Box")));
        EXPECT_FALSE(outOfRange(kind, range.high, QStringLiteral("Box")));
        EXPECT_FALSE(outOfRange(kind, (range.low + range.high) / 2, QStringLiteral("Box")));
        for (const double beyond : {range.low - Step, range.high + Step}) {
            const std::optional<QString> refused = outOfRange(kind, beyond, QStringLiteral("Box"));
            ASSERT_TRUE(refused) << beyond;
            EXPECT_EQ(*refused, rangeRefusal(kind, QStringLiteral("Box")));
            EXPECT_TRUE(refused->startsWith(QStringLiteral("Box must be between "))) << refused->toStdString();
        }
    }
}

TEST(ValueRanges, TheRefusalShowsTheRangeAsTheUserTypesIt)
{
    EXPECT_EQ(rangeRefusal(ValueKind::OutsideWinter, QStringLiteral("Winter Outside Temp.")),
              "Winter Outside Temp. must be between -60 and 70.");
    EXPECT_EQ(rangeRefusal(ValueKind::Money, QStringLiteral("Total")), "Total must be between 0 and 9,999,999.99.");
    EXPECT_EQ(rangeRefusal(ValueKind::CoolingHours, QStringLiteral("Hours of Operation")),
              "Hours of Operation must be between 0 and 8,760.");
    EXPECT_EQ(rangeRefusal(ValueKind::UFactor, QStringLiteral("U")), "U must be between 0 and 2.");
    // What the issue met: none of these is a value a house can have.
    EXPECT_TRUE(outOfRange(ValueKind::OutsideWinter, 99999999, {}));
    EXPECT_TRUE(outOfRange(ValueKind::CoolingHours, 999999, {}));
    EXPECT_TRUE(outOfRange(ValueKind::RoomDimension, 9999999, {}));
    EXPECT_TRUE(outOfRange(ValueKind::Money, 123456789012345.0, {}));
    EXPECT_TRUE(outOfRange(ValueKind::Money, std::nan(""), {}));
    // A year has 8,760 hours; the largest price is what a result label shows whole.
    EXPECT_FALSE(outOfRange(ValueKind::CoolingHours, 8760, {}));
    EXPECT_FALSE(outOfRange(ValueKind::Money, 9999999.99, {}));
}

// Every number box of the load worksheet and of Room Details, by the value it fills.
struct RoomBox {
    const char *name;
};
#define HK_ROOM_BOX(member) RoomBox{#member},
const RoomBox RoomBoxes[] = {
    // The load worksheet's room inputs.
    HK_ROOM_BOX(A) HK_ROOM_BOX(B) HK_ROOM_BOX(H) HK_ROOM_BOX(L1) HK_ROOM_BOX(L2) HK_ROOM_BOX(WN)
    HK_ROOM_BOX(WE) HK_ROOM_BOX(WW) HK_ROOM_BOX(W) HK_ROOM_BOX(WS) HK_ROOM_BOX(ED) HK_ROOM_BOX(ND)
    HK_ROOM_BOX(NP) HK_ROOM_BOX(LW) HK_ROOM_BOX(LF) HK_ROOM_BOX(DL) HK_ROOM_BOX(NM) HK_ROOM_BOX(HP)
    HK_ROOM_BOX(ASF) HK_ROOM_BOX(AL)
    // Room Details: temperatures, U-factors, conditions.
    HK_ROOM_BOX(TM) HK_ROOM_BOX(TMB) HK_ROOM_BOX(TI) HK_ROOM_BOX(IW) HK_ROOM_BOX(TN) HK_ROOM_BOX(A2W)
    HK_ROOM_BOX(AW) HK_ROOM_BOX(AWB) HK_ROOM_BOX(TR) HK_ROOM_BOX(RW) HK_ROOM_BOX(TF) HK_ROOM_BOX(TF2)
    HK_ROOM_BOX(TF4) HK_ROOM_BOX(FW) HK_ROOM_BOX(FW2) HK_ROOM_BOX(FW4) HK_ROOM_BOX(U1) HK_ROOM_BOX(U1B)
    HK_ROOM_BOX(U2) HK_ROOM_BOX(UR) HK_ROOM_BOX(UF) HK_ROOM_BOX(UFB) HK_ROOM_BOX(UFC) HK_ROOM_BOX(UD)
    HK_ROOM_BOX(UG) HK_ROOM_BOX(FS) HK_ROOM_BOX(FL) HK_ROOM_BOX(FI) HK_ROOM_BOX(DSF) HK_ROOM_BOX(DW)
    HK_ROOM_BOX(HW) HK_ROOM_BOX(HS) HK_ROOM_BOX(CMP) HK_ROOM_BOX(ACF) HK_ROOM_BOX(SF) HK_ROOM_BOX(HCFM)
    HK_ROOM_BOX(HYDR)};
#undef HK_ROOM_BOX

TEST(ValueRanges, EveryRoomBoxIsRefusedBeyondItsLimitsByTheCaptionTheWorksheetsShow)
{
    ASSERT_EQ(std::size(RoomBoxes), 20u + 37u);
    for (const RoomBox &box : RoomBoxes) {
        SCOPED_TRACE(box.name);
        const std::optional<ValueKind> kind = roomValueKind(box.name);
        ASSERT_TRUE(kind);
        const ValueRange range = valueRange(*kind);
        const QString caption = roomValueCaption(QLatin1String(box.name));
        ASSERT_FALSE(caption.isEmpty());
        EXPECT_FALSE(roomValueOutOfRange(box.name, text(range.low)));
        EXPECT_FALSE(roomValueOutOfRange(box.name, text(range.high)));
        EXPECT_FALSE(roomValueOutOfRange(box.name, QString())) << "an empty box is the worksheet's own matter";
        for (const double beyond : {range.low - Step, range.high + Step})
            EXPECT_EQ(roomValueOutOfRange(box.name, text(beyond)), rangeRefusal(*kind, caption)) << beyond;
    }
    EXPECT_EQ(roomValueOutOfRange("A", QStringLiteral("9999999")),
              "Room Length must be between 0 and 500.");
    EXPECT_EQ(roomValueOutOfRange("AW", QStringLiteral("99999999")),
              "Outside Air (Above Grade) winter temperature must be between -60 and 70.");
    EXPECT_FALSE(roomValueKind("S")) << "the name is no number";
    EXPECT_FALSE(roomValueKind("BTU")) << "a result is never typed";
}

TEST(ValueRanges, WindowsAndDoorsLargerThanTheExposedWallsAreQuestioned)
{
    RoomInputEntries room;
    room.L1 = QStringLiteral("30");
    room.H = QStringLiteral("8");
    room.WN = QStringLiteral("100");
    room.ED = QStringLiteral("140");
    EXPECT_FALSE(openingsLargerThanWalls(room)) << "240 sq. ft. of glass and doors in 240 of wall";
    room.WS = QStringLiteral("260");
    const std::optional<QString> question = openingsLargerThanWalls(room);
    ASSERT_TRUE(question);
    EXPECT_EQ(*question, "The windows and doors of this room (500 sq. ft.) are larger than its exposed walls "
                         "(240 sq. ft.: Exposed Length by Wall Height).\r"
                         "Calculate the room with them all the same?");
    RoomInputEntries inside; // no exposed wall, no glass
    inside.H = QStringLiteral("8");
    EXPECT_FALSE(openingsLargerThanWalls(inside));
}

TEST(ValueRanges, FirstOutOfRangeNamesTheFirstBoxBeyondItsRange)
{
    const RangedText boxes[] = {{ValueKind::Money, QStringLiteral("1500"), QStringLiteral("Price")},
                                {ValueKind::Money, QStringLiteral(""), QStringLiteral("Other")},
                                {ValueKind::Money, QStringLiteral("123456789012345abc"), QStringLiteral("Extras")},
                                {ValueKind::Money, QStringLiteral("-1"), QStringLiteral("Total")}};
    const std::optional<RangeRefusal> refused = firstOutOfRange(boxes);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->index, 2) << "a price is read by the number it begins with";
    EXPECT_EQ(refused->message, "Extras must be between 0 and 9,999,999.99.");
    EXPECT_FALSE(firstOutOfRange(std::span(boxes, 2)));
}

} // namespace
} // namespace hk
