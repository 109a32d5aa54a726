// The room table's layout and what a room slot stores: substitutes, sizes, row values.
#include "jobstore/RoomRows.h"
#include "jobstore/RoomTableSchema.h"
#include "model/KeptTotals.h"
#include "shared/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <map>

using namespace hk;
using namespace hk::jobstore;

// The integer RRnum comes first. The four kinds counted below (one 40-character text, three
// 30-character texts, two memos, 110 21-character texts) add up to 116, one column per stored
// member.
TEST(RoomTableSchema, ColumnsMatchTheStoredMembersOneToOne)
{
    const auto &columns = roomColumns();
    EXPECT_STREQ(columns[0].name, "RRnum");
    EXPECT_EQ(columns[0].type, FieldType::Integer);

    std::map<std::pair<FieldType, int>, int> kinds;
    for (const auto &column : columns)
        ++kinds[std::pair(column.type, column.size)];
    EXPECT_EQ(kinds[std::pair(FieldType::Text, 40)], 1);
    EXPECT_EQ(kinds[std::pair(FieldType::Text, 30)], 3);
    EXPECT_EQ(kinds[std::pair(FieldType::Memo, 0)], 2);
    EXPECT_EQ(kinds[std::pair(FieldType::Text, 21)], 110);

    // The lookup is by name. A stored member must have a column and an unstored one (three of the
    // 119) must have none.
    for (const auto &info : RoomRecord::members()) {
        const RoomColumn *column = roomColumnFor(info.name);
        EXPECT_EQ(column != nullptr, info.stored) << info.name;
        if (column) {
            EXPECT_STREQ(column->name, info.name);
        }
    }
    EXPECT_STREQ(columns[25].name, "ROOMNOTE");
    EXPECT_STREQ(columns[116].name, "DUCTNOTE");
    // roomFieldDefs() has RoomColumnCount entries in column order, so S, right after RRnum, is
    // entry 1 with its 40-character size.
    const auto defs = roomFieldDefs();
    ASSERT_EQ(defs.size(), RoomColumnCount);
    EXPECT_EQ(defs[1], (FieldDef{"S", FieldType::Text, 40}));
}

TEST(RoomRows, EmptyMembersGetTheirStoredSubstitutes)
{
    // A default record has every member empty. Text members such as S, the notes and the floor
    // choice get "na", and numeric ones get "0".
    RoomRecord room;
    room.ROOMRETURNCFM = QString();
    applyStoredSubstitutes(room);
    EXPECT_EQ(room.S, "na");
    EXPECT_EQ(room.ROOMNOTE, "na");
    EXPECT_EQ(room.DUCTNOTE, "na");
    EXPECT_EQ(room.DefaultFloor, "na");
    EXPECT_EQ(room.A, "0");
    EXPECT_EQ(room.GTHHEAT, "0");
    EXPECT_EQ(room.HCFM, "0");
    EXPECT_EQ(room.DUCTCFM, "0");
    EXPECT_TRUE(room.ROOMRETURNCFM.isEmpty()); // no column, no substitute
    EXPECT_TRUE(room.Reserved29.isEmpty());
    // After substitution no stored member is empty, so every column of the row receives a value.
    for (const auto &info : RoomRecord::members())
        if (info.stored) {
            EXPECT_FALSE((room.*info.member).isEmpty()) << info.name;
        }
}

TEST(RoomRows, ChoiceTextsAndDuctCfmFollowNameAndHcfm)
{
    struct Case {
        const char *name, *floor, *hcfm, *ductcfm;
        const char *wantFloor, *wantDuctCfm;
    } cases[] = {
        {"", "Crawl Space Below", "400", "", "na", "400"}, // unnamed slot loses its choice
        {"na", "Crawl Space Below", "", "", "na", "0"},    // a room named na is unnamed
        {"NA", "", "", "350", "", "350"},                  // exact comparison: NA is a name
        {"Kitchen", "", "400", "", "", "400"},             // a named room keeps empty choices
        {"Den", "Slab on Grade", " ", "", "Slab on Grade", " "}, // a blank is not empty
    };
    // Traced cases: an empty name or exactly "na" makes the slot unnamed, and its floor choice
    // becomes "na". An empty DUCTCFM takes HCFM when HCFM is not empty, else "0". A blank HCFM " "
    // counts as not empty and is copied as it is.
    for (const Case &c : cases) {
        RoomRecord room;
        room.S = QString::fromUtf8(c.name);
        room.DefaultFloor = QString::fromUtf8(c.floor);
        room.HCFM = QString::fromUtf8(c.hcfm);
        room.DUCTCFM = QString::fromUtf8(c.ductcfm);
        applyStoredSubstitutes(room);
        EXPECT_EQ(room.DefaultFloor, QString::fromUtf8(c.wantFloor)) << c.name;
        // DefaultRoof starts empty in every case. It reads "na" only when S itself was turned into
        // (or already was) "na".
        EXPECT_EQ(room.DefaultRoof, room.S == "na" ? "na" : "") << c.name;
        EXPECT_EQ(room.DUCTCFM, QString::fromUtf8(c.wantDuctCfm)) << c.name;
    }
}

TEST(RoomRows, ValuesLongerThanTheirColumnAreFound)
{
    // Only columns with a size limit and slots that are stored are checked. Results come in slot
    // order: slot 2's S (41 > 40), slot 3's DefaultRoof (31 > 30), slot 4's WN (22 > 21). The memo
    // and slot 31 are not reported.
    RoomList rooms;
    rooms[1].S = QString(40, 'k');             // fits
    rooms[2].S = QString(41, 'k');             // one too many
    rooms[3].DefaultRoof = QString(31, 'r');
    rooms[4].WN = QString(22, '9');
    rooms[5].ROOMNOTE = QString(5000, 'n');    // memo: no limit
    rooms[31].S = QString(99, 'x');            // never stored
    const auto found = oversizeValues(rooms);
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].slot, 2);
    EXPECT_EQ(found[0].column, "S");
    EXPECT_EQ(found[0].length, 41);
    EXPECT_EQ(found[1].column, "DefaultRoof");
    EXPECT_EQ(found[1].size, 30);
    EXPECT_EQ(found[2].column, "WN");
    // The message names the column by a readable label and the room by its slot, with the found
    // length and the column size.
    EXPECT_EQ(oversizeMessage(found[0]), "The room name of room 2 has 41 characters; at most 40 fit.");
    EXPECT_EQ(oversizeMessage(found[2]), "The Windows facing NE and NW of room 4 has 22 characters; at most 21 fit.");
}

TEST(RoomRows, RowValuesFollowColumnOrder)
{
    RoomRecord room;
    room.S = "Kitchen";
    room.ROOMNOTE = "north side";
    room.DUCTNOTE = "two runs";
    room.GTHHEAT = "123";
    // values[0] carries the row number given (7) for RRnum. Every later value is the member's text
    // unchanged, in roomColumns() order.
    const auto values = roomRowValues(room, 7);
    ASSERT_EQ(values.size(), RoomColumnCount);
    EXPECT_EQ(values[0].integer(), 7);
    // Columns are matched to members by name, not by index, because column order differs from
    // member order (ROOMNOTE is column 25).
    for (int c = 1; c < RoomColumnCount; ++c) {
        const char *name = roomColumns()[static_cast<size_t>(c)].name;
        for (const auto &info : RoomRecord::members())
            if (std::strcmp(info.name, name) == 0) {
                EXPECT_EQ(values[c].text(), room.*info.member) << name;
            }
    }
}

// The bounds of each structure total are where its text outgrows its column, either side of zero;
// a room's results need none, since their columns keep the longest standard single text.
TEST(RoomRows, StorableLimitsAreWhereATotalsTextOutgrowsItsColumn)
{
    // Each range keeps values strictly inside its bounds. For GTHG, 1e16 × 0.99999999999999
    // formats within the column width and is held, while 1e16 itself formats wider and is refused;
    // the negative bound, -1e15, works the same way.
    const model::StorableLimits &limits = storableLimits();
    const struct {
        const model::StorableRange &range;
        model::TotalForm form;
        const char *column;
        double above, below;
    } totals[] = {
        {limits.gain, model::GainForm, "GTHG", -1e15, 1e16},
        {limits.loss, model::LossForm, "GTHL", -1e15, 1e16},
        {limits.tons, model::TonsForm, "GTTONS", -1e19, 1e20},
        {limits.hydronic, model::HydronicForm, "GTHHEAT", -1e13, 1e14},
    };
    for (const auto &t : totals) {
        SCOPED_TRACE(t.column);
        EXPECT_EQ(t.range.above, t.above);
        EXPECT_EQ(t.range.below, t.below);
        const int width = storedLength(QLatin1StringView(t.column));
        const QString pattern = QLatin1String(t.form.pattern);
        for (const double bound : {t.above, t.below}) {
            const double inside = bound * 0.99999999999999;
            EXPECT_TRUE(t.range.holds(*model::keptTotalValue(inside, t.form)));
            EXPECT_LE(num::format(inside, pattern).size(), width) << num::format(inside, pattern).toStdString();
            EXPECT_FALSE(t.range.holds(*model::keptTotalValue(bound, t.form)));
            EXPECT_GT(num::format(bound, pattern).size(), width) << num::format(bound, pattern).toStdString();
        }
    }
    // The most negative single, the tiny negatives and -FLT_MIN give the longest single texts.
    // Each of these must fit every result column, so results need no range.
    for (const char *result : {"WQ", "BTU", "T", "QW", "HHEAT", "SQFT", "ROOMCFM", "TOTALCFM"})
        for (const float single : {-FLT_MAX, -1.234567e-38f, -1.2345678e-5f, -FLT_MIN})
            EXPECT_LE(num::singleText(single).size(), storedLength(QLatin1StringView(result))) << result;
}
