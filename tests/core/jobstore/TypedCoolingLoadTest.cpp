// A cooling load typed on the duct worksheet changes the room as writing its row with that text
// and reading the row back would: the same loads, stored forms and typed load.

#include "jobstore/RoomTexts.h"
#include "shared/NumberText.h"

#include <gtest/gtest.h>

using namespace hk;
using namespace hk::jobstore;

namespace {

model::Room calculatedRoom()
{
    model::Room room;
    room.name = QStringLiteral("Den");
    room.floor = model::FloorChoice::CrawlSpace;
    room.loads = model::RoomLoadResults{};
    room.loads->BTU = 9554.154f;
    room.loads->T = 0.796f;
    room.loads->QW = 4321.5f;
    return room;
}

// The row's way: the room's record with `text` as its BTU, read back; a text the room already
// has as its cooling load keeps the load as it was typed.
model::Room throughTheRow(const model::Room &room, const QString &text)
{
    RoomRecord record = roomRecordOf(room);
    record.BTU = text;
    model::Room read = roomOf(record);
    const QString held = room.loads ? num::singleText(room.loads->BTU.single()) : room.typedCoolingLoad.text();
    if (text == held)
        read.typedCoolingLoad = room.typedCoolingLoad;
    return read;
}

TEST(TypedCoolingLoad, ChangesTheRoomAsItsRowWould)
{
    model::Room typedOnly;
    typedOnly.name = QStringLiteral("Porch");
    typedOnly.typedCoolingLoad = model::TypedNumber(QStringLiteral("1,500"));

    model::Room storedForm = calculatedRoom();
    storedForm.storedForms.insert(QStringLiteral("BTU"), {QStringLiteral("9554.1540"), QStringLiteral("9554.154")});
    storedForm.storedForms.insert(QStringLiteral("QW"), {QStringLiteral("4321.50"), QStringLiteral("4321.5")});
    storedForm.storedForms.insert(QStringLiteral("SQFT"), {QStringLiteral("120.0"), QStringLiteral("120")});
    storedForm.ducts = model::RoomDuctSizing{};
    storedForm.ducts->floorArea = 120.0f;
    storedForm.ducts->runs = 1;

    const struct {
        const char *label;
        model::Room room;
    } rooms[] = {{"typed only", typedOnly}, {"calculated", calculatedRoom()}, {"stored forms", storedForm}};
    const char *texts[] = {"", "9554", "9554.154", "9554.1540", " 9554.154 ", "abc", "1,500", "1500", "0"};
    for (const auto &r : rooms)
        for (const char *text : texts) {
            SCOPED_TRACE(std::string(r.label) + " / \"" + text + "\"");
            model::Room typed = r.room;
            typeCoolingLoad(typed, QString::fromLatin1(text));
            const model::Room expected = throughTheRow(r.room, QString::fromLatin1(text));
            EXPECT_EQ(typed.loads, expected.loads);
            EXPECT_EQ(typed.storedForms, expected.storedForms);
            EXPECT_EQ(typed.typedCoolingLoad.text(), expected.typedCoolingLoad.text());
            EXPECT_TRUE(typed == expected);
        }
}

} // namespace
