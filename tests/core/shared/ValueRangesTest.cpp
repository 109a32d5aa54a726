// The ranges of typed values: every kind through its limits, and windows and doors larger than the
// walls they stand in.

#include "shared/NumberText.h"
#include "shared/ValueRanges.h"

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

// A room's values as typed: the openings question reads texts and typed numbers alike.
struct TypedRoom {
    QString L1, H, WN, WE, WW, W, WS, ED;
};

TEST(ValueRanges, WindowsAndDoorsLargerThanTheExposedWallsAreQuestioned)
{
    TypedRoom room;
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
    TypedRoom inside; // no exposed wall, no glass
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
