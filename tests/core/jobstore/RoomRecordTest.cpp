/*
 * Checks the room record's member table and its slot helpers. There are 119 members, numbered in
 * order, and 116 of them are stored. A name that is empty or exactly lowercase "na" marks an empty
 * slot. Indexing by member number reaches the named member, and erase() empties it.
 */
#include "jobstore/RoomRecord.h"

#include <gtest/gtest.h>

using namespace hk::jobstore;

TEST(RoomRecord, MembersKeepTheirNumbersAndStoredFlags)
{
    const auto &members = RoomRecord::members();
    ASSERT_EQ(members.size(), 119u);
    for (int i = 0; i < RoomRecord::MemberCount; ++i)
        EXPECT_EQ(members[static_cast<size_t>(i)].number, i);
    EXPECT_STREQ(members[0].name, "S");
    EXPECT_STREQ(members[38].name, "ROOMRETURNCFM");
    EXPECT_STREQ(members[118].name, "GTHHEAT");
    int stored = 0;
    for (const auto &m : members)
        stored += m.stored ? 1 : 0;
    EXPECT_EQ(stored, 116); // one column per stored member of the room table
}

TEST(RoomRecord, EmptySlotIsEmptyTextOrNaExactly)
{
    RoomRecord room;
    EXPECT_TRUE(room.isEmptySlot());
    room.S = QStringLiteral("na");
    EXPECT_TRUE(room.isEmptySlot());
    room.S = QStringLiteral("NA");
    EXPECT_FALSE(room.isEmptySlot());
    room.S = QStringLiteral(" ");
    EXPECT_FALSE(room.isEmptySlot());
}

TEST(RoomRecord, IndexingReachesTheNamedMember)
{
    RoomRecord room;
    // Member number 107 is BTU, so writing through the index shows up in the named field.
    room[107] = QStringLiteral("12345");
    EXPECT_EQ(room.BTU, QStringLiteral("12345"));
    room.erase();
    EXPECT_TRUE(room.BTU.isEmpty());
}
