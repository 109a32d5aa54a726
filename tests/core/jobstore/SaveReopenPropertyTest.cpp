// Property: any job the user can type is saved whole and opens again as it was saved. Random jobs
// full of awkward texts go through the save and back through the customer window's loading path
// (the job's record into JobHeader and JobConditions, the room table into Rooms); a second save
// of the reopened job changes nothing.
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"
#include "jobstore/JobCursor.h"
#include "support/DocumentRecords.h"
#include "jobstore/JobRooms.h"
#include "jobstore/RoomTexts.h"
#include "support/DocumentRooms.h"
#include "jobstore/RoomTableReader.h"
#include "support/RandomJobText.h"
#include "jobstore/StoredJob.h"
#include "jobstore/SaveData.h"
#include "model/JobDocument.h"
#include "platform/sqlite/Database.h"
#include "shared/NumberText.h"
#include "model/RoomValues.h"
#include "support/WindowNamed.h"

#include <QDate>
#include <QFile>
#include <cstring>
#include <memory>
#include <tuple>
#include <gtest/gtest.h>

using namespace hk;
using namespace hk::jobstore;

namespace {

// The seed and the number of jobs can be raised for a longer hunt: HK_PROPERTY_SEED, HK_PROPERTY_RUNS.
const std::uint32_t Seed = test::propertySeed(20240611);
// How many random jobs one run checks; every job is saved into the same fixture database, so job
// numbers and the Projects row count keep growing from one iteration to the next.
const int Jobs = test::propertyRuns(30);

// The worksheet a job is saved from; which one is drawn decides the done flags the test expects in
// the header after the first save.
const QStringList Worksheets = {"LoadCalc", "LDuct", "LHeat", "LCool", "LBid", "LPaybak"};
// OptnButton values that survive reopening; any other value, the empty one included, is expected
// to read back as "Normal".
const QStringList Qualities = {"Custom", "Poor", "Normal", "Best"};

using Member = QString RoomRecord::*;

// The column limits of the room table, in code units; the two notes have none.
int limitOf(const char *member)
{
    const QString name = QLatin1StringView(member);
    // Example: "S" gives 40, "DefaultRoof" gives 30, "ROOMNOTE" gives 0 (no limit) and "HCFM"
    // falls through to 21.
    if (name == QLatin1StringView("S"))
        return 40;
    if (name.startsWith(QLatin1StringView("Default")))
        return 30;
    if (name == QLatin1StringView("ROOMNOTE") || name == QLatin1StringView("DUCTNOTE"))
        return 0;
    return 21;
}

// What the user typed, kept apart from the document so the saved and reopened job can be compared
// with the input rather than with itself.
struct TypedJob {
    JobHeader header;
    JobConditions conditions;
    JobBid bid;
    JobPayback payback;
    RoomList rooms;
    QString form;
    // Passed to the save as its option; with the LDuct worksheet it decides whether LoadDone is
    // expected to be set.
    bool loadTotalShown = false;

    // The job as the user leaves it in memory before a save, room 3 shown: its rooms as the
    // document keeps them.
    void putInto(model::JobDocument &document) const
    {
        // Header and conditions go in as filled values; only the bid and payback can become edits,
        // depending on the worksheet.
        document.setHeader(header, model::Change::Fill);
        document.setConditions(conditions, model::Change::Fill);
        // Typed on their own worksheet, the bid and the payback are edits the save writes.
        document.setBid(bid, form == QLatin1StringView("LBid") ? model::Change::Edit : model::Change::Fill);
        document.setPayback(payback, form == QLatin1StringView("LPaybak") ? model::Change::Edit : model::Change::Fill);
        // Rooms are stored through the document, and the test reads them back with roomRecords,
        // because the document may keep them differently from how they were typed.
        test::storeRoomRecords(document, rooms);
        // Room 3 is made current so the test can check that saving does not move the current room.
        document.setCurrentRoom(3);
    }
};

// Every value is drawn from r in a fixed order, so a seed always gives the same jobs; inserting or
// removing a draw changes every later job for that seed.
TypedJob randomJob(test::RandomText &r)
{
    TypedJob job;
    JobHeader &h = job.header;
    // Header boxes are sometimes left empty, so empty values and awkward text both pass through
    // the save.
    for (QString *box : {&h.CustomerName, &h.Address1, &h.Address2, &h.City, &h.State, &h.Zip, &h.Phone1,
                         &h.Phone2, &h.Fax, &h.Email})
        *box = r.chance(10) ? QString() : r.boxText(24);
    h.Note = r.chance(20) ? QString() : r.note();
    // OptnButton is empty or a known quality; an empty value reads back as "Normal".
    h.OptnButton = r.chance(10) ? QString() : r.pick(Qualities);

    JobConditions &c = job.conditions;
// The member-list macros expand to one assignment per condition member; typed members wrap the
// random text in TypedNumber.
#define HK_RANDOM_TEXT(name) c.name = r.member(12);
    HK_JOB_TEXT_MEMBERS(HK_RANDOM_TEXT)
#undef HK_RANDOM_TEXT
#define HK_RANDOM_TYPED(name) c.name = TypedNumber(r.member(12));
    HK_JOB_TYPED_MEMBERS(HK_RANDOM_TYPED)
#undef HK_RANDOM_TYPED
    const float singles[] = {0.0f, 0.11f, -3.5f, 1030.0f, 1.0e-7f, 3.0e38f, 0.8f, 123456.7f, 1.0e-40f};
// Zero, a negative value, a value near the float maximum and a denormal value test the stored
// single-precision round trip, which is compared exactly after reopening.
#define HK_RANDOM_SINGLE(name) c.name = singles[r.below(std::size(singles))];
    HK_JOB_SINGLE_MEMBERS(HK_RANDOM_SINGLE)
#undef HK_RANDOM_SINGLE

    for (QString *value : {&job.bid.BINTRO, &job.bid.BEQUIPMENTNAME, &job.bid.BEQUIPMENTTYPE, &job.bid.BSEER,
                           &job.bid.BPRICEEQUIPMENT, &job.bid.BPRICEOTHER, &job.bid.BTOTAL, &job.bid.BNOTES})
        *value = r.chance(20) ? QString() : r.boxText(30);
    JobPayback &p = job.payback;
    for (QString *value :
         {&p.PSTANDARDNAME, &p.PSTANDARDPRICE, &p.PSTANDARDCOOLINGCOST, &p.PSTANDARDHEATINGCOST, &p.PHIEFFNAME,
          &p.PHIEFFPRICE, &p.PHIEFFCOOLINGCOST, &p.PHIEFFHEATINGCOST, &p.PPRICEDIFFERENCE, &p.STDANNUALCOST,
          &p.PHIANNUALCOST, &p.PANNUALSAVINGSAMOUNT, &p.PPAYBACKPERIOD, &p.PSAVINGSAMOUNT1, &p.PSAVINGSAMOUNT5,
          &p.PSAVINGSAMOUNT10, &p.PSAVINGSAMOUNT15, &p.PSAVINGSAMOUNT20})
        *value = r.chance(20) ? QString() : r.boxText(16);

    // Between none and all 30 rooms get values; the remaining slots stay empty, and the save fills
    // them with substitutes.
    const int named = r.below(31);
    for (int slot = 1; slot <= named; ++slot) {
        RoomRecord &room = job.rooms[slot];
        // Only stored members get values; members that are not stored keep their defaults.
        for (const auto &info : RoomRecord::members()) {
            if (!info.stored)
                continue;
            const int limit = limitOf(info.name);
            // Notes have no limit and may be empty; every other stored member gets text sized by
            // its column limit.
            room.*info.member = limit == 0 ? (r.chance(30) ? QString() : r.note()) : r.member(limit);
        }
        // Reading the table back gives ROOMRETURNCFM equal to ROOMCFM, so the typed room already
        // matches that rule.
        room.ROOMRETURNCFM = room.ROOMCFM;
    }
    // Slot 32 is outside the 30 slots the save writes; the test expects slots after 30 to read
    // back empty, so this name must not come back.
    job.rooms[32].S = QStringLiteral("never stored");
    job.form = r.pick(Worksheets);
    job.loadTotalShown = r.chance(50);
    return job;
}

// What the save leaves in a room: every empty stored member its substitute.
RoomRecord withSubstitutes(RoomRecord room)
{
    // Example: an empty S or ROOMNOTE becomes "na" and an empty A becomes "0"; Default choices and
    // DUCTCFM are left empty here.
    for (const auto &info : RoomRecord::members()) {
        QString &value = room.*info.member;
        const QString name = QLatin1StringView(info.name);
        if (!info.stored || !value.isEmpty() || name.startsWith(QLatin1StringView("Default"))
            || name == QLatin1StringView("DUCTCFM"))
            continue;
        const bool named = name == QLatin1StringView("S") || name.endsWith(QLatin1StringView("NOTE"));
        value = named ? QStringLiteral("na") : QStringLiteral("0");
    }
    // This runs after the loop, so an empty HCFM has already become "0" and an empty DUCTCFM then
    // copies that "0".
    if (room.DUCTCFM.isEmpty())
        room.DUCTCFM = room.HCFM;
    // An unnamed room has its three Default choices set to "na", replacing whatever was typed in
    // them.
    if (room.S == QLatin1StringView("na"))
        room.DefaultFloor = room.DefaultRoof = room.DefaultOutsideTemp = QStringLiteral("na");
    return room;
}

// Removes only ASCII spaces, unlike QString::trimmed, which strips all whitespace: "  a\t " gives
// "a\t".
QString spacesTrimmed(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// Returns one entry per differing member with both values, so a failed expectation shows which
// members differ; an empty list means the rooms are equal.
QStringList roomDifferences(const RoomRecord &a, const RoomRecord &b)
{
    QStringList names;
    for (const auto &info : RoomRecord::members())
        if (a.*info.member != b.*info.member)
            names << QLatin1StringView(info.name) + QStringLiteral(": '") + a.*info.member + QStringLiteral("' vs '")
                         + b.*info.member + QLatin1Char('\'');
    return names;
}

// Lists the header members that differ, in the same form as roomDifferences, and covers the done
// flags, number, date and Saved.
QStringList headerDifferences(const JobHeader &a, const JobHeader &b)
{
    QStringList names;
    const std::pair<const char *, QString JobHeader::*> members[] = {
        {"CustomerName", &JobHeader::CustomerName}, {"Address1", &JobHeader::Address1},
        {"Address2", &JobHeader::Address2}, {"City", &JobHeader::City}, {"State", &JobHeader::State},
        {"Zip", &JobHeader::Zip}, {"Phone1", &JobHeader::Phone1}, {"Phone2", &JobHeader::Phone2},
        {"Fax", &JobHeader::Fax}, {"Email", &JobHeader::Email}, {"Note", &JobHeader::Note},
        {"JobNumber", &JobHeader::JobNumber}, {"JobDate", &JobHeader::JobDate},
        {"OptnButton", &JobHeader::OptnButton}, {"Saved", &JobHeader::Saved}, {"LoadDone", &JobHeader::LoadDone},
        {"DuctDone", &JobHeader::DuctDone}, {"BidDone", &JobHeader::BidDone}, {"HeatDone", &JobHeader::HeatDone},
        {"CoolDone", &JobHeader::CoolDone}, {"PayBackDone", &JobHeader::PayBackDone}};
    for (const auto &[name, member] : members)
        if (a.*member != b.*member)
            names << QLatin1StringView(name) + QStringLiteral(": '") + a.*member + QStringLiteral("' vs '")
                         + b.*member + QLatin1Char('\'');
    return names;
}

// One temporary folder, one document and one set of scripted dialogs serve every iteration of the
// test.
class SaveReopenProperty : public ::testing::Test {
protected:
    // A new connection is opened on each call, so each helper query reads what the save has
    // committed to the file.
    Database db() const { return Database::open(folder.jobsDatabase()); }

    // The job's Projects record, its values in the table's order.
    QList<FieldValue> storedRecord(int job) const
    {
        Recordset row = db().openQuery(QStringLiteral("SELECT * FROM Projects WHERE JobNumber = ?"), {FieldValue(job)});
        QList<FieldValue> values;
        // If no row matches, the loop stops at once and the record is an empty list.
        for (int i = 0; !row.eof() && i < row.fieldNames().size(); ++i)
            values << row.field(i);
        return values;
    }

    // Returns the first column of the first row as an integer; it serves COUNT queries and the
    // JobNumber counter.
    int count(const QString &sql) const
    {
        Recordset rows = db().openQuery(sql);
        return static_cast<int>(rows.field(0).integer());
    }

    jobstore::SaveResult save(bool loadTotalShown)
    {
        // Clearing first makes lastText belong to this save, so a failure message shows the dialog
        // this save produced.
        dialogs->clear();
        const jobstore::SaveResult result = jobstore::SaveData(document, {folder.jobsDatabase(), windowNamed(form)}, {loadTotalShown}, dialogs->tell());
        EXPECT_TRUE(result.saved) << dialogs->lastText().toStdString();
        return result;
    }

    // The number the next new job receives: a first save is expected to get this number and to
    // raise the counter by one.
    int counter() const { return count(QStringLiteral("SELECT JobNumber FROM JobNumber")); }

    QByteArray fileBytes() const
    {
        QFile file(folder.jobsDatabase());
        // The whole database file, or an empty array if it cannot be opened; comparing it before
        // and after a refused save shows whether anything was written.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A value one to three units over its column's limit in a named room; the save must refuse it.
    void checkOversizeIsRefused(test::RandomText &r, const TypedJob &job)
    {
        // One of slots 1 to 30, whether or not randomJob gave that slot values.
        const int slot = 1 + r.below(30);
        static const char *const limited[] = {"S", "DefaultFloor", "DefaultRoof", "DefaultOutsideTemp", "A",
                                              "DUCTCFM", "WN", "HCFM"};
        const char *column = limited[r.below(std::size(limited))];
        Member member = nullptr;
        for (const auto &info : RoomRecord::members())
            if (std::strcmp(info.name, column) == 0)
                member = info.member;
        const int limit = limitOf(column);
        // Example: for HCFM, whose limit is 21, the text has 22 to 24 units.
        const QString tooLong = r.text(limit + 1 + r.below(3));
        {
            test::DocumentRoom room(document, slot);
            room.*member = tooLong;
            // When the oversized member is not the name and the room is unnamed, the room is given
            // a name so the check applies to a named room.
            if (member != &RoomRecord::S && (room.S.isEmpty() || room.S == QLatin1StringView("na")))
                room.S = QStringLiteral("Named");
        }
        // The rooms as they stand with the oversized value, so the test can show the refused save
        // left them unchanged.
        const RoomList typed = test::roomRecords(document);
        const QByteArray before = fileBytes();
        dialogs->clear();

        EXPECT_FALSE(jobstore::SaveData(document, {folder.jobsDatabase(), windowNamed(form)}, {}, dialogs->tell()).saved) << column;
        // The caption in the refusal text: fixed wording for the name and the three Default
        // choices, the model's caption when one exists, otherwise the column name.
        const QString what = member == &RoomRecord::S                    ? QStringLiteral("The room name")
                             : member == &RoomRecord::DefaultFloor       ? QStringLiteral("The below-floor choice")
                             : member == &RoomRecord::DefaultRoof        ? QStringLiteral("The above-ceiling choice")
                             : member == &RoomRecord::DefaultOutsideTemp ? QStringLiteral("The walls choice")
                             : model::roomValueCaption(column).isEmpty()        ? QStringLiteral("The value ") + column
                                                                         : QStringLiteral("The ") + model::roomValueCaption(column);
        // Example: a 42-unit name in slot 4 gives "The room name of room 4 has 42 characters; at
        // most 40 fit.\r".
        QString reasons = what + QStringLiteral(" of room %1 has %2 characters; at most %3 fit.\r")
                                     .arg(slot)
                                     .arg(tooLong.size())
                                     .arg(limit);
        // A second reason is added here with the 21-unit limit, because the oversized text reaches
        // DUCTCFM as well.
        if (member == &RoomRecord::HCFM && typed[slot].DUCTCFM.isEmpty()) // takes HCFM when empty
            reasons += QStringLiteral("The Default CFM per Ton of room %1 has %2 characters; at most 21 fit.\r")
                           .arg(slot)
                           .arg(tooLong.size());
        // All reasons arrive in a single dialog, followed by the final sentence saying the job was
        // not saved.
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->lastText().toStdString(),
                  (reasons + QStringLiteral("The job has not been saved.")).toStdString());
        EXPECT_EQ(fileBytes(), before) << "a refused save wrote to the job database";
        // A refused save gives the job no number.
        EXPECT_TRUE(document.job().header.JobNumber.isEmpty());
        const RoomList kept = test::roomRecords(document);
        for (int s = 1; s <= RoomList::MaxRooms; ++s)
            EXPECT_EQ(roomDifferences(kept[s], typed[s]).join("; ").toStdString(), "") << "slot " << s;
        // The typed rooms are put back so the oversized value never reaches the save that follows.
        test::storeRoomRecords(document, job.rooms);
    }

    // The job in memory, saved from `form`; the test's own, as the save is given it.
    test::TempDataFolder folder;
    std::unique_ptr<test::ScriptedDialogs> dialogs = std::make_unique<test::ScriptedDialogs>();
    model::JobDocument document;
    // Set for each job before saving; the save is told which window it runs from through
    // windowNamed.
    QString form;
};

} // namespace

TEST_F(SaveReopenProperty, EveryJobOpensAsSavedAndSavesAgainUnchanged)
{
    // One generator for the whole run, so job n depends on every draw made for the jobs before it.
    test::RandomText r(Seed);
    const QString today = num::shortDate(QDate::currentDate());

    for (int iteration = 0; iteration < Jobs; ++iteration) {
        // The seed is printed with each failure so the same jobs can be generated again.
        SCOPED_TRACE(testing::Message() << "job " << iteration << " of seed " << Seed);
        const TypedJob job = randomJob(r);
        job.putInto(document);
        // The rooms as the document keeps them: what the save writes.
        const RoomList typedRooms = test::roomRecords(document);
        form = job.form;

        // Some jobs first go through a refused oversize save, which must leave both the file and
        // the document as they were.
        if (r.chance(30)) {
            checkOversizeIsRefused(r, job);
            // A fatal failure inside the helper only leaves the helper, so the test checks for it
            // here and stops.
            if (HasFatalFailure())
                return;
        }

        // The first save: a new number, the record, the room table.
        const int number = counter();
        const int jobsBefore = count(QStringLiteral("SELECT COUNT(*) FROM Projects"));
        // The first save always inserts: the document has no job number yet.
        const jobstore::SaveResult first = save(job.loadTotalShown);
        ASSERT_TRUE(first.saved);
        EXPECT_TRUE(first.inserted);
        EXPECT_EQ(first.jobNumber, number);
        EXPECT_EQ(counter(), number + 1);
        EXPECT_EQ(document.currentRoom(), 3);

        // In memory: the typed header with its number and date.
        JobHeader expectedHeader = job.header;
        expectedHeader.JobNumber = QString::number(number);
        expectedHeader.JobDate = today;
        expectedHeader.Saved = QStringLiteral("Yes");
        const QString Y = QStringLiteral("Y");
        // LoadDone is expected from LoadCalc, or from LDuct when the load total is shown; DuctDone
        // from either of those worksheets.
        if (job.form == QLatin1StringView("LoadCalc") || (job.form == QLatin1StringView("LDuct") && job.loadTotalShown))
            expectedHeader.LoadDone = Y;
        if (job.form == QLatin1StringView("LoadCalc") || job.form == QLatin1StringView("LDuct"))
            expectedHeader.DuctDone = Y;
        // Each of the other worksheets sets only its own done flag.
        const std::pair<const char *, QString JobHeader::*> ownFlags[] = {
            {"LBid", &JobHeader::BidDone}, {"LHeat", &JobHeader::HeatDone},
            {"LCool", &JobHeader::CoolDone}, {"LPaybak", &JobHeader::PayBackDone}};
        for (const auto &[sheet, member] : ownFlags)
            if (job.form == QLatin1StringView(sheet))
                expectedHeader.*member = Y;
        EXPECT_EQ(headerDifferences(document.job().header, expectedHeader).join("; ").toStdString(), "");
        // The rooms as the file now keeps them: with their substitutes, as reading them back gives them.
        RoomList expectedRooms = typedRooms;
        // Only the 30 stored slots get substitutes; later slots keep what was typed.
        for (int slot = 1; slot <= 30; ++slot)
            expectedRooms[slot] = withSubstitutes(typedRooms[slot]);
        const model::Job savedJob = document.job();
        for (int slot = 1; slot <= 30; ++slot)
            EXPECT_TRUE(savedJob.room(slot) == jobstore::roomOf(expectedRooms[slot])) << "slot " << slot;
        // The job's returns are expected to come from room 1 of the substituted rooms.
        EXPECT_EQ(savedJob.returns, jobstore::returnsOf(expectedRooms[1]));
        const JobConditions savedConditions = document.job().conditions;

        // Reopened as a pick does: the record into JobHeader and JobConditions, the rooms.
        jobstore::JobCursor cursor;
        // The job is reopened through the cursor, the same loading path a pick from the customer
        // window uses.
        cursor.setDatabase(folder.jobsDatabase());
        ASSERT_TRUE(cursor.findJob(number));
        JobHeader loadedHeader;
        jobstore::loadJobHeader(cursor.current(), loadedHeader);
        JobHeader typedHeader = expectedHeader;
        // A quality outside the known list reads back as "Normal".
        if (!Qualities.contains(typedHeader.OptnButton))
            typedHeader.OptnButton = QStringLiteral("Normal");
        EXPECT_EQ(headerDifferences(loadedHeader, typedHeader).join("; ").toStdString(), "");

        // Starts from the saved conditions, so members the record does not hold keep their saved
        // values.
        JobConditions loaded = savedConditions;
        jobstore::loadJobConditions(cursor.current(), loaded);
        // The first save stores "0" for a cooling SEER or hours that read as zero, and the job's
        // totals of room 1 for cooling and heating loads that do: read as the job reads them,
        // the number the text starts with, thousands separators among its digits.
        JobConditions c = job.conditions;
        for (TypedNumber *value : {&c.SEER, &c.OPHOURS})
            if (num::startingNumber(value->text()) == 0.0)
                *value = TypedNumber(QStringLiteral("0"));
        // Example: a COOLBTUH of "0" with room 1's GTHG at "1200" is expected to read back as
        // "1200".
        if (num::startingNumber(c.COOLBTUH.text()) == 0.0)
            c.COOLBTUH = TypedNumber(expectedRooms[1].GTHG);
        if (num::startingNumber(c.HEATBTUH.text()) == 0.0)
            c.HEATBTUH = TypedNumber(expectedRooms[1].GTHL);
// Text, typed and single members are compared one by one, and each failure is tagged with the
// member's name.
#define HK_SAME_TEXT(name) EXPECT_EQ(loaded.name.toStdString(), c.name.toStdString()) << #name;
        HK_JOB_TEXT_MEMBERS(HK_SAME_TEXT)
#undef HK_SAME_TEXT
#define HK_SAME_TYPED(name) EXPECT_EQ(loaded.name.text().toStdString(), c.name.text().toStdString()) << #name;
        HK_JOB_TYPED_MEMBERS(HK_SAME_TYPED)
#undef HK_SAME_TYPED
#define HK_SAME_SINGLE(name) EXPECT_EQ(loaded.name, c.name) << #name;
        HK_JOB_SINGLE_MEMBERS(HK_SAME_SINGLE)
#undef HK_SAME_SINGLE
        RoomList reopenedRows;
        const jobstore::RoomTableRead reopened = jobstore::readRoomTable(folder.jobsDatabase(), number, reopenedRows);
        EXPECT_FALSE(reopened.failure.has_value());
        // The expected slot counter is 31 however many rooms were named.
        EXPECT_EQ(reopened.slotCounter, 31);
        for (int slot = 1; slot <= RoomList::SlotCount; ++slot) {
            RoomRecord expected = slot <= 30 ? expectedRooms[slot] : RoomRecord{};
            // A substituted "na" name reads back as an empty name.
            if (expected.S == QLatin1StringView("na"))
                expected.S.clear();
            expected.ROOMRETURNCFM = expected.ROOMCFM;
            EXPECT_EQ(roomDifferences(reopenedRows[slot], expected).join("; ").toStdString(), "") << "slot " << slot;
        }
        // The reopened rooms go back into the document, as a pick does, so the second save starts
        // from what was read.
        document.loadRooms(jobstore::roomsOf(reopenedRows), jobstore::returnsOf(reopenedRows[1]));

        // Bid and payback values as the worksheets read them from the record.
        const QList<FieldValue> stored = storedRecord(number);
        struct Kept {
            const char *form;
            const char *field;
            const QString *typed;
        };
        // A sample of bid and payback fields, each tied to the worksheet that writes it.
        const Kept kept[] = {
            {"LBid", "BINTRO", &job.bid.BINTRO},
            {"LBid", "BEQUIPMENTNAME", &job.bid.BEQUIPMENTNAME},
            {"LBid", "BSEER", &job.bid.BSEER},
            {"LBid", "BTOTAL", &job.bid.BTOTAL},
            {"LBid", "BNOTES", &job.bid.BNOTES},
            {"LPaybak", "PSTANDARDNAME", &job.payback.PSTANDARDNAME},
            {"LPaybak", "PHIEFFPRICE", &job.payback.PHIEFFPRICE},
            {"LPaybak", "STDANNUALCOST", &job.payback.STDANNUALCOST},
            {"LPaybak", "PPAYBACKPERIOD", &job.payback.PPAYBACKPERIOD},
            {"LPaybak", "PSAVINGSAMOUNT20", &job.payback.PSAVINGSAMOUNT20},
        };
        for (const Kept &k : kept) {
            // The value comes from the cursor's record, which was read before the second save.
            const FieldValue value = cursor.current().value(QLatin1StringView(k.field));
            // Written trimmed of blanks from their own worksheet only; a new record lacks them otherwise.
            EXPECT_EQ(value, job.form == QLatin1StringView(k.form) ? FieldValue(spacesTrimmed(*k.typed)) : FieldValue())
                << k.field;
        }

        // Saved again as reopened: the same number, no second job, nothing stored changes.
        document.setHeader(loadedHeader, model::Change::Fill);
        document.setConditions(loaded, model::Change::Fill);
        const jobstore::SaveResult second = save(job.loadTotalShown);
        ASSERT_TRUE(second.saved);
        EXPECT_FALSE(second.inserted);
        EXPECT_EQ(second.jobNumber, number);
        EXPECT_EQ(counter(), number + 1);
        // The Projects row count has grown by exactly one over the two saves.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Projects")), jobsBefore + 1);
        // Every field of the record is unchanged by the second save, including the date and the
        // done flags.
        EXPECT_EQ(storedRecord(number), stored);
        RoomList again;
        // Exactly 30 slots are filled after the second save.
        EXPECT_EQ(jobstore::readRoomTable(folder.jobsDatabase(), number, again).slotsFilled, 30);
        for (int slot = 1; slot <= 30; ++slot) {
            EXPECT_EQ(roomDifferences(again[slot], reopenedRows[slot]).join("; ").toStdString(), "") << "slot " << slot;
            EXPECT_TRUE(document.room(slot) == savedJob.room(slot)) << "slot " << slot; // as after the first save
        }
        EXPECT_EQ(document.job().returns, savedJob.returns);
        EXPECT_EQ(headerDifferences(document.job().header, typedHeader).join("; ").toStdString(), "");
        // The loop ends after the first job that fails, so only that job's messages need reading.
        if (HasFailure())
            return; // one job's failures are enough to read
    }
}
