// Property: the rows a save makes from the typed job are the texts the job's room records would be
// given, with their stored substitutes, and the rooms and returns it keeps once written are what
// reading those texts back gives: random jobs of typed, calculated, sized and stored-form rooms.
#include "jobstore/RoomRows.h"
#include "jobstore/RoomTexts.h"
#include "support/RandomJobText.h"

#include <QStringList>
#include <bit>
#include <cstring>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace hk;
using namespace hk::jobstore;

namespace {

// The seed is printed by the SCOPED_TRACE in the test, along with the job index, so a failing job
// can be traced to its run.
const std::uint32_t Seed = test::propertySeed(20261214);
const int Jobs = test::propertyRuns(200);

// Number texts as a row may hold them: standard, in other forms, blank around, no number at all.
const QStringList StoredNumbers = {"0",      "9554.154", "9554.1540", "9.554154E3", " 12 ",  "1E+07", "-5",
                                   ".5",     "072",      "abc",       "",           "1.0e-40", "3.5E+38",
                                   "1.00000012", "8589973000", "0.000001", "1,5",  "na"};

// When r.chance(40) holds, the value is a ratio of two random integers. Otherwise it is an edge
// value: negative zero, the subnormal 1.0e-40, infinity, NaN, the largest float, and 16777217,
// which a float cannot hold and rounds to 16777216.
float randomSingle(test::RandomText &r)
{
    static const float singles[] = {0.0f, -0.0f, 1.0f, 0.11f, -3.5f, 1030.0f, 1.0e-7f, 3.0e38f, 123456.7f,
                                    1.0e-40f, 8589973000.0f, 9554.15429f, 1.00000012f, 0.3333333f,
                                    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                                    3.4028235e38f, 16777217.0f};
    if (r.chance(40))
        return static_cast<float>(r.below(2000000) - 1000000) / static_cast<float>(1 + r.below(1000));
    return singles[r.below(static_cast<int>(std::size(singles)))];
}

// Either a number text from StoredNumbers, with its blanks, exponents, leading zeros and
// non-numbers, or whatever r.member(limit) gives.
QString randomStored(test::RandomText &r, int limit)
{
    return r.chance(50) ? r.pick(StoredNumbers) : r.member(limit);
}

// A room record as a file may hold it, read into a typed room, then worked on as a session would.
model::Room randomRoom(test::RandomText &r)
{
    // Only stored members are filled. Notes may be empty, the Default fields get exact, truncated
    // and wrong-case choice names, and S gets blanks and "na" in both cases.
    RoomRecord record;
    for (const auto &info : RoomRecord::members()) {
        if (!info.stored)
            continue;
        const QString name = QLatin1StringView(info.name);
        if (name == QLatin1StringView("ROOMNOTE") || name == QLatin1StringView("DUCTNOTE"))
            record.*info.member = r.chance(30) ? QString() : r.note();
        else if (name.startsWith(QLatin1StringView("Default")))
            record.*info.member = r.pick({"", "na", "Concrete Slab Below", "Crawl Space Below", "Conditioned Space Below",
                                          "Attic or Crawl Space Above", "Conditioned Space Above", "Above Grade Walls",
                                          "Below Grade Walls", "Sla", "Something else", "concrete slab below"});
        else if (name == QLatin1StringView("S"))
            record.S = r.pick({"", "na", "NA", "Kitchen", " ", "Den"});
        else
            record.*info.member = randomStored(r, 21);
    }
    // roomOf reads the record into a typed room. The steps below then alter it as a session would,
    // so rows are made from rooms that no longer match their record.
    model::Room room = roomOf(record);
    // A session's work on it: calculated, sized, typed, chosen, cleared.
    if (r.chance(30)) {
        model::RoomLoadResults loads;
// HK_ROOM_RESULTS expands the macro once for each load result field, giving each a random single.
#define HK_RANDOM_RESULT(name) loads.name = randomSingle(r);
        HK_ROOM_RESULTS(HK_RANDOM_RESULT)
#undef HK_RANDOM_RESULT
        if (r.chance(20))
            loads.T = loads.QW = 0.0f;
        // Sometimes T and QW are both zeroed before the results are attached, so the rows also see
        // zero loads.
        room.loads = loads;
    }
    if (r.chance(30)) {
        model::RoomDuctSizing ducts;
        ducts.floorArea = randomSingle(r);
        ducts.volume = randomSingle(r);
        // Room CFM is sometimes zero. The size texts include empty, "0" and one that is not a
        // size.
        ducts.roomCFM = r.chance(20) ? 0.0f : randomSingle(r);
        ducts.runs = static_cast<std::int16_t>(r.below(4));
        ducts.cfmPerRun = randomSingle(r);
        ducts.singleRun = {r.pick({"", "0", "6", "8 x 10"}), r.pick({"", "0", "10 x 6", "out of range"})};
        ducts.perRun = {r.pick({"", "0", "5"}), r.pick({"", "0", "8 x 4"})};
        ducts.roomReturn = {r.pick({"", "0", "7"}), r.pick({"", "0", "12 x 6"})};
        room.ducts = ducts;
    }
    // The resets come after the results and sizes may have been set, so both states occur.
    if (r.chance(15))
        room.loads.reset();
    if (r.chance(15))
        room.ducts.reset();
    if (r.chance(20))
        room.numbers.HCFM = model::TypedNumber(r.pick({"", "400", " 350", "x"}));
    if (r.chance(20))
        room.numbers.DUCTCFM = model::TypedNumber(r.pick({"", "400", "0"}));
    if (r.chance(20))
        room.typedCoolingLoad = model::TypedNumber(r.pick({"", "12000", "1.2E4", "abc"}));
    if (r.chance(20))
        room.floor = static_cast<model::FloorChoice>(r.below(6));
    if (r.chance(20))
        room.name = r.pick({"", "na", "Bath"});
    return room;
}

model::Job randomJob(test::RandomText &r)
{
    model::Job job;
    // Rooms are set from 1 up to the count drawn, which may be none. Any slots past it stay
    // default rooms.
    const int rooms = r.below(31);
    for (int n = 1; n <= rooms; ++n)
        job.room(n) = randomRoom(r);
    if (r.chance(60)) {
        model::ReturnSizing returns;
        returns.allRoomsCFM = r.chance(20) ? 0.0f : randomSingle(r);
        returns.central = {r.pick({"", "0", "20 x 10"}), r.pick({"", "0", "24 x 12"})};
        returns.count = static_cast<std::int16_t>(r.below(3));
        returns.cfmPerReturn = randomSingle(r);
        returns.multiple = {r.pick({"", "0", "14"}), r.pick({"", "0", "20 x 8"})};
        returns.overThousand = r.chance(50);
        job.returns = returns;
    }
    return job;
}

// Two typed numbers read alike: the same text and the same readings.
void expectSameNumber(const model::TypedNumber &kept, const model::TypedNumber &read, const char *what)
{
    // Besides the text, the derived readings are compared. leading() is compared by its 64-bit
    // pattern, so NaN equals NaN and -0.0 differs from 0.0.
    EXPECT_EQ(kept.text(), read.text()) << what;
    EXPECT_EQ(kept.isBlank(), read.isBlank()) << what;
    EXPECT_EQ(kept.single(), read.single()) << what;
    EXPECT_EQ(kept.singleOrZero(), read.singleOrZero()) << what;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(kept.leading()), std::bit_cast<std::uint64_t>(read.leading())) << what;
}

} // namespace

// The expected result takes the long route: roomRecordsOf, then applyStoredSubstitutes on each
// slot, then takeRoomRecords into a copy. StoredRows built straight from the job must give the
// same text for each column and, through keepIn, the same rooms and returns.
TEST(StoredRows, TypedRowsAreTheRecordsTextsAndKeepWhatReadingThemBackGives)
{
    test::RandomText r(Seed);
    for (int run = 0; run < Jobs; ++run) {
        SCOPED_TRACE(::testing::Message() << "seed " << Seed << ", job " << run);
        const model::Job job = randomJob(r);

        // What the records of texts give: the rows, then the job read back from them.
        RoomList records = roomRecordsOf(job);
        // Records are indexed by slot from 1 to StoredRoomSlots.
        for (int slot = 1; slot <= StoredRoomSlots; ++slot)
            applyStoredSubstitutes(records[slot]);
        model::Job read = job;
        takeRoomRecords(read, records);

        const StoredRows rows(job);
        for (int slot = 1; slot <= StoredRoomSlots; ++slot)
            for (int c = 1; c < RoomColumnCount; ++c) {
                const char *name = roomColumns()[static_cast<size_t>(c)].name;
                for (const auto &info : RoomRecord::members()) {
                    if (info.stored && std::strcmp(info.name, name) == 0) {
                        // ASSERT ends the test at the first differing text, and the message names
                        // the slot and column.
                        ASSERT_EQ(QString::fromUtf8(rows.text(slot, c)), records[slot].*info.member)
                            << "slot " << slot << ", " << name;
                    }
                }
            }
        // Only the counts of oversize values are compared here. The next test checks their
        // contents.
        EXPECT_EQ(rows.oversize().size(), oversizeValues(records).size());

        model::Job kept = job;
        // keepIn works on its own copy of the typed job, and the result must equal what reading
        // the records back gave.
        rows.keepIn(kept);
        EXPECT_EQ(kept.returns, read.returns);
        for (int n = 1; n <= model::Job::MaxRooms; ++n) {
            SCOPED_TRACE(::testing::Message() << "room " << n);
            const model::Room &a = kept.room(n);
            const model::Room &b = read.room(n);
            // After whole-room equality, each typed number is compared again through
            // expectSameNumber, which also checks its readings and the bits of leading.
            ASSERT_EQ(a, b);
#define HK_SAME_NUMBER(name) expectSameNumber(a.numbers.name, b.numbers.name, #name);
            HK_ROOM_NUMBERS(HK_SAME_NUMBER)
#undef HK_SAME_NUMBER
            expectSameNumber(a.typedCoolingLoad, b.typedCoolingLoad, "typed cooling load");
        }
    }
}

// A 41-character name exceeds its 40. A 31-character ceiling is stored in DefaultRoof and exceeds
// that column. A 22-digit WN exceeds its 21. The 5000-character note is a memo with no limit, so
// exactly three values are reported, in room order.
TEST(StoredRows, ValuesLongerThanTheirColumnAreFoundBeforeAnythingIsWritten)
{
    model::Job job;
    job.room(2).name = QString(41, 'k');
    job.room(3).otherChoices.ceiling = QString(31, 'r');
    job.room(3).name = QStringLiteral("Den");
    job.room(4).numbers.WN = model::TypedNumber(QString(22, '9'));
    job.room(5).note = QString(5000, 'n'); // a memo: no limit
    const StoredRows rows(job);
    ASSERT_EQ(rows.oversize().size(), 3);
    EXPECT_EQ(oversizeMessage(rows.oversize()[0]), "The room name of room 2 has 41 characters; at most 40 fit.");
    // An entry names the stored column, so the ceiling choice shows up as DefaultRoof.
    EXPECT_EQ(rows.oversize()[1].column, "DefaultRoof");
    EXPECT_EQ(oversizeMessage(rows.oversize()[2]), "The Windows facing NE and NW of room 4 has 22 characters; at most 21 fit.");
}
