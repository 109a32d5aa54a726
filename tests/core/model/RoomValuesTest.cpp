// The one table of the values a user types for a room: each value's range and caption, the
// widths the room table keeps, and a room taking what was typed for it.

#include "jobstore/RoomRows.h"
#include "model/RoomValues.h"
#include "shared/NumberText.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

QString text(double value)
{
    return num::doubleText(value);
}

// Just outside a limit: a cent beyond it, as the finest step a box is typed in.
constexpr double Step = 0.01;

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

TEST(RoomValues, EveryRoomBoxIsRefusedBeyondItsLimitsByTheCaptionTheWorksheetsShow)
{
    ASSERT_EQ(std::size(RoomBoxes), 20u + 37u);
    for (const RoomBox &box : RoomBoxes) {
        SCOPED_TRACE(box.name);
        const std::optional<ValueKind> kind = model::roomValueKind(box.name);
        ASSERT_TRUE(kind);
        const ValueRange range = valueRange(*kind);
        const QString caption = model::roomValueCaption(QLatin1String(box.name));
        ASSERT_FALSE(caption.isEmpty());
        EXPECT_FALSE(model::roomValueOutOfRange(box.name, text(range.low)));
        EXPECT_FALSE(model::roomValueOutOfRange(box.name, text(range.high)));
        EXPECT_FALSE(model::roomValueOutOfRange(box.name, QString())) << "an empty box is the worksheet's own matter";
        for (const double beyond : {range.low - Step, range.high + Step})
            EXPECT_EQ(model::roomValueOutOfRange(box.name, text(beyond)), rangeRefusal(*kind, caption)) << beyond;
    }
    EXPECT_EQ(model::roomValueOutOfRange("A", QStringLiteral("9999999")),
              "Room Length must be between 0 and 500.");
    EXPECT_EQ(model::roomValueOutOfRange("AW", QStringLiteral("99999999")),
              "Outside Air (Above Grade) winter temperature must be between -60 and 70.");
    EXPECT_FALSE(model::roomValueKind("S")) << "the name is no number";
    EXPECT_FALSE(model::roomValueKind("BTU")) << "a result is never typed";
}

TEST(RoomValues, EveryValueTakesNoMoreThanItsColumnKeeps)
{
    for (const model::RoomValue &value : model::roomValues()) {
        SCOPED_TRACE(value.column);
        EXPECT_EQ(value.storedWidth, jobstore::storedLength(QLatin1StringView(value.column)));
        EXPECT_EQ(model::roomValue(QLatin1StringView(value.column)), &value);
    }
    EXPECT_EQ(model::roomInputValues().front().member, nullptr) << "the name first";
    EXPECT_EQ(QLatin1StringView(model::roomInputValues().back().column), QLatin1StringView("AL"));
    EXPECT_EQ(model::roomValue("BTU"), nullptr);
    EXPECT_EQ(model::roomValueCaption("BTU"), "Cooling Load (BTUH)") << "a result is named too";
}

// A room takes the texts typed for it; a text it holds already keeps the number it was read as,
// so that what was not typed is not read again.
TEST(RoomValues, ARoomTakesWhatWasTypedReadingOnlyWhatChanged)
{
    model::Room room;
    room.name = QStringLiteral("Den");
    room.numbers.A = model::TypedNumber(QStringLiteral("12.5"));
    room.numbers.B = model::TypedNumber(QStringLiteral("10"));
    room.numbers.TM = model::TypedNumber(QStringLiteral("95"));
    model::RoomInputTexts typed;
    typed[0] = QStringLiteral("Den");
    typed[1] = QStringLiteral("12.5");
    typed[2] = QStringLiteral("10");
    const std::uint64_t before = num::textsRead();
    EXPECT_EQ(model::withTypedInputs(room, typed), room);
    EXPECT_EQ(num::textsRead(), before) << "nothing typed, nothing read";

    typed[0] = QStringLiteral(" Study ");
    typed[2] = QStringLiteral("11");
    typed[20] = QStringLiteral("400");
    const model::Room taken = model::withTypedInputs(room, typed);
    EXPECT_EQ(taken.name, " Study ");
    EXPECT_EQ(taken.numbers.A.text(), "12.5");
    EXPECT_EQ(taken.numbers.B.single(), 11.0f);
    EXPECT_EQ(taken.numbers.AL.text(), "400");
    EXPECT_TRUE(taken.numbers.W.isBlank());
    EXPECT_EQ(taken.numbers.TM.text(), "95") << "a design value is no input";
}

} // namespace
} // namespace hk
