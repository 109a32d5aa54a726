// The open job's document: edits change the job and say what they changed, what is unsaved is
// known by part, and a new job, a save and the current room behave as the windows rely on.

#include "model/JobDocument.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

using namespace hk;
using namespace hk::model;

namespace {

Job jobNamed(const char *customer)
{
    Job job;
    job.header.CustomerName = QString::fromUtf8(customer);
    job.room(1).name = "Living";
    return job;
}

TEST(JobDocument, EachEditChangesItsPartSaysSoAndIsUnsavedUntilSaved)
{
    JobDocument document;
    document.replaceJob(jobNamed("Baker"));
    QSignalSpy unsaved(&document, &JobDocument::unsavedChanged);
    QSignalSpy header(&document, &JobDocument::headerChanged);
    QSignalSpy conditions(&document, &JobDocument::conditionsChanged);
    QSignalSpy bid(&document, &JobDocument::bidChanged);
    QSignalSpy payback(&document, &JobDocument::paybackChanged);
    QSignalSpy rooms(&document, &JobDocument::roomChanged);
    QSignalSpy returns(&document, &JobDocument::returnsChanged);
    EXPECT_FALSE(document.isUnsaved());

    JobHeader h = document.job().header;
    h.Phone1 = "555-0101";
    document.setHeader(h);
    EXPECT_EQ(document.job().header.Phone1, "555-0101");
    EXPECT_EQ(header.count(), 1);
    EXPECT_EQ(document.unsaved(), JobPart::Header);
    ASSERT_EQ(unsaved.count(), 1);
    EXPECT_EQ(unsaved[0][0].value<JobParts>(), JobParts(JobPart::Header));

    Room living = document.room(1);
    living.numbers.A = TypedNumber(QStringLiteral("18.5"));
    document.setRoom(1, living);
    ASSERT_EQ(rooms.count(), 1);
    EXPECT_EQ(rooms[0][0].toInt(), 1);
    EXPECT_EQ(document.room(1).numbers.A.single(), 18.5f);

    JobConditions c;
    c.ELECCOST = 0.12f;
    document.setConditions(c);
    JobBid b;
    b.BTOTAL = "4,500.00";
    document.setBid(b);
    JobPayback p;
    p.PPAYBACKPERIOD = "4.73";
    document.setPayback(p);
    ReturnSizing r;
    r.allRoomsCFM = 400;
    document.setReturns(r);
    EXPECT_EQ(conditions.count(), 1);
    EXPECT_EQ(bid.count(), 1);
    EXPECT_EQ(payback.count(), 1);
    EXPECT_EQ(returns.count(), 1);
    EXPECT_EQ(document.unsaved(),
              JobPart::Header | JobPart::Rooms | JobPart::Conditions | JobPart::Bid | JobPart::Payback);
    EXPECT_EQ(unsaved.count(), 5) << "once a part, when it first changes";

    document.markSaved();
    EXPECT_FALSE(document.isUnsaved());
    EXPECT_EQ(unsaved.count(), 6);
    EXPECT_EQ(unsaved.last()[0].value<JobParts>(), JobParts());
    document.markSaved();
    EXPECT_EQ(unsaved.count(), 6) << "nothing more to say";
    EXPECT_EQ(document.job().bid.BTOTAL, "4,500.00") << "a save keeps the job";
}

// What the program fills in (a job read, a new job's defaults, the boxes showing the job) changes
// the part and says so, but leaves what is unsaved as it was: an edit made before stays unsaved.
TEST(JobDocument, AFillChangesItsPartButNotWhatIsUnsaved)
{
    JobDocument document;
    document.replaceJob(jobNamed("Baker"));
    QSignalSpy unsaved(&document, &JobDocument::unsavedChanged);
    QSignalSpy header(&document, &JobDocument::headerChanged);
    QSignalSpy conditions(&document, &JobDocument::conditionsChanged);

    JobConditions c;
    c.TM = "95";
    document.setConditions(c, Change::Fill);
    JobBid b;
    b.BIDTITLE = "Estimate";
    document.setBid(b, Change::Fill);
    JobPayback p;
    p.PSTANDARDNAME = "Acme";
    document.setPayback(p, Change::Fill);
    // The rooms alike: a room, its results and sizes, and the returns, each as a fill.
    QSignalSpy rooms(&document, &JobDocument::roomChanged);
    QSignalSpy returns(&document, &JobDocument::returnsChanged);
    Room den = document.room(2);
    den.name = "Den";
    document.setRoom(2, den, Change::Fill);
    RoomLoadResults loads;
    loads.QW = 1200;
    document.setRoomLoads(2, loads, Change::Fill);
    RoomDuctSizing ducts;
    ducts.roomCFM = 80;
    document.setRoomDucts(2, ducts, Change::Fill);
    ReturnSizing sized;
    sized.allRoomsCFM = 80;
    document.setReturns(sized, Change::Fill);
    EXPECT_EQ(document.job().conditions.TM, "95");
    EXPECT_EQ(document.job().bid.BIDTITLE, "Estimate");
    EXPECT_EQ(document.job().payback.PSTANDARDNAME, "Acme");
    EXPECT_EQ(document.room(2).name, "Den");
    EXPECT_EQ(document.room(2).loads->QW, 1200);
    EXPECT_EQ(document.room(2).ducts->roomCFM, 80);
    EXPECT_EQ(document.job().returns->allRoomsCFM, 80);
    EXPECT_EQ(conditions.count(), 1);
    EXPECT_EQ(rooms.count(), 3);
    EXPECT_EQ(returns.count(), 1);
    EXPECT_FALSE(document.isUnsaved());
    EXPECT_EQ(unsaved.count(), 0);

    JobHeader h = document.job().header;
    h.City = "Dover";
    document.setHeader(h);
    h.JobNumber = "12";
    document.setHeader(h, Change::Fill);
    EXPECT_EQ(header.count(), 2);
    EXPECT_EQ(document.unsaved(), JobPart::Header) << "the edit before the fill is still unsaved";
    EXPECT_EQ(unsaved.count(), 1);
}

TEST(JobDocument, TheQualityIsTheJobsAndNeverUnsaved)
{
    JobDocument document;
    QSignalSpy quality(&document, &JobDocument::qualityChanged);
    EXPECT_EQ(document.job().quality, ConstructionQuality::Normal);
    document.setQuality(ConstructionQuality::Poor);
    document.setQuality(ConstructionQuality::Poor);
    EXPECT_EQ(document.job().quality, ConstructionQuality::Poor);
    EXPECT_EQ(quality.count(), 1);
    EXPECT_FALSE(document.isUnsaved());
}

TEST(ConstructionQuality, EachWordGivesItsQualityAndAnyOtherNormal)
{
    for (const ConstructionQuality q :
         {ConstructionQuality::Custom, ConstructionQuality::Poor, ConstructionQuality::Normal, ConstructionQuality::Best})
        EXPECT_EQ(qualityOfWord(qualityWord(q)), q) << qualityWord(q).toStdString();
    EXPECT_EQ(qualityWord(ConstructionQuality::Custom), "Custom");
    EXPECT_EQ(qualityWord(ConstructionQuality::Poor), "Poor");
    EXPECT_EQ(qualityWord(ConstructionQuality::Normal), "Normal");
    EXPECT_EQ(qualityWord(ConstructionQuality::Best), "Best");
    for (const char *other : {"", "best", "POOR", " Custom", "Excellent"})
        EXPECT_EQ(qualityOfWord(QString::fromUtf8(other)), ConstructionQuality::Normal) << other;
}

TEST(JobDocument, AnEditThatLeavesAPartAsItWasChangesNothing)
{
    JobDocument document;
    document.replaceJob(jobNamed("Baker"));
    QSignalSpy unsaved(&document, &JobDocument::unsavedChanged);
    QSignalSpy header(&document, &JobDocument::headerChanged);
    QSignalSpy rooms(&document, &JobDocument::roomChanged);

    document.setHeader(document.job().header);
    document.setRoom(1, document.room(1));
    document.setConditions(document.job().conditions);
    document.setReturns(std::nullopt);
    Room same = document.room(1);
    same.numbers.A = TypedNumber(QString()); // as it was: blank
    document.setRoom(1, same);

    EXPECT_EQ(header.count(), 0);
    EXPECT_EQ(rooms.count(), 0);
    EXPECT_EQ(unsaved.count(), 0);
    EXPECT_FALSE(document.isUnsaved());
}

// A header typed back to the one the job came or was last saved with leaves nothing to save: no
// question would be about anything to lose. Typed over a fill, the fill is what it comes back to.
TEST(JobDocument, AHeaderTypedBackToItsKeptFormIsNotUnsaved)
{
    JobDocument document;
    document.replaceJob(jobNamed("Baker"));
    JobHeader typed = document.job().header;
    typed.CustomerName = QStringLiteral("Bakers");
    document.setHeader(typed);
    ASSERT_TRUE(document.unsaved().testFlag(JobPart::Header));
    document.markUnsaved(JobPart::Bid);
    QSignalSpy unsaved(&document, &JobDocument::unsavedChanged);
    typed.CustomerName = QStringLiteral("Baker");
    document.setHeader(typed);
    EXPECT_EQ(document.unsaved(), JobParts(JobPart::Bid));
    EXPECT_EQ(unsaved.count(), 1);

    // Saved as "Bakers", "Bakers" is the header kept; a fill with nothing unsaved moves it on.
    typed.CustomerName = QStringLiteral("Bakers");
    document.setHeader(typed);
    document.markSaved();
    typed.CustomerName = QStringLiteral("Baker");
    document.setHeader(typed);
    EXPECT_TRUE(document.isUnsaved());
    typed.CustomerName = QStringLiteral("Bakers");
    document.setHeader(typed);
    EXPECT_FALSE(document.isUnsaved());
    typed.Address1 = QStringLiteral("1 Mill Road");
    document.setHeader(typed, Change::Fill);
    typed.CustomerName = QStringLiteral("Baxter");
    document.setHeader(typed);
    typed.CustomerName = QStringLiteral("Bakers");
    document.setHeader(typed);
    EXPECT_FALSE(document.isUnsaved());
}

// A room's results or sizes set alone say so as setRoom does, and nothing when they are as they were.
TEST(JobDocument, ResultsAndSizesSetAloneChangeTheRoomAsSetRoomDoes)
{
    JobDocument document;
    document.replaceJob(jobNamed("Baker"));
    QSignalSpy rooms(&document, &JobDocument::roomChanged);
    RoomLoadResults loads;
    loads.QW = 1234.5f;
    RoomDuctSizing ducts;
    ducts.roomCFM = 120;
    for (int pass = 0; pass < 2; ++pass) {
        document.setRoomLoads(2, loads);
        document.setRoomDucts(2, ducts);
    }
    EXPECT_EQ(rooms.count(), 2) << "the second pass changes nothing";
    EXPECT_EQ(document.room(2).loads, loads);
    EXPECT_EQ(document.room(2).ducts, ducts);
    EXPECT_EQ(document.unsaved(), JobPart::Rooms);
}

// While a hold lasts the rooms, the returns and the current room say nothing; as it ends each says
// so once: the current room when it is another, each room changed in order, then the returns.
TEST(JobDocument, AHoldSaysWhatChangedOnceAsItEnds)
{
    JobDocument document;
    document.replaceJob(jobNamed("Baker"));
    document.setCurrentRoom(2);
    QStringList said;
    QObject::connect(&document, &JobDocument::currentRoomChanged, [&](int n) { said << QStringLiteral("current %1").arg(n); });
    QObject::connect(&document, &JobDocument::roomChanged, [&](int n) { said << QStringLiteral("room %1").arg(n); });
    QObject::connect(&document, &JobDocument::returnsChanged, [&] { said << QStringLiteral("returns"); });
    QObject::connect(&document, &JobDocument::unsavedChanged, [&] { said << QStringLiteral("unsaved"); });

    const struct {
        int endsAt; // the current room as the hold ends
        QStringList expected;
    } cases[] = {
        {2, {"unsaved", "room 1", "room 3", "returns"}},
        {3, {"unsaved", "current 3", "room 1", "room 3", "returns"}},
    };
    float serial = 0; // every value set is new
    for (const auto &[endsAt, expected] : cases) {
        SCOPED_TRACE(endsAt);
        document.setCurrentRoom(2);
        document.markSaved();
        said.clear();
        {
            const JobDocument::Hold held(document);
            const JobDocument::Hold nested(document);
            for (int slot : {3, 1, 3}) {
                document.setCurrentRoom(slot);
                RoomLoadResults loads;
                loads.QW = ++serial;
                document.setRoomLoads(slot, loads);
            }
            ReturnSizing returns;
            returns.allRoomsCFM = ++serial;
            document.setReturns(returns);
            document.setCurrentRoom(endsAt);
            EXPECT_EQ(said, QStringList{"unsaved"}) << "only what is unsaved is said at once";
        }
        EXPECT_EQ(said, expected);
    }
}

TEST(JobDocument, AnotherJobStartsAtRoomOneWithNothingUnsaved)
{
    JobDocument document;
    document.replaceJob(jobNamed("Baker"));
    document.setCurrentRoom(7);
    JobBid b;
    b.BNOTES = "two units";
    document.setBid(b);
    ASSERT_TRUE(document.isUnsaved());

    document.setStatus(JobStatus::None);
    document.setStoredVersion(StoredVersion{.jobNumber = 4, .change = 2, .record = {}});

    QSignalSpy replaced(&document, &JobDocument::jobReplaced);
    QSignalSpy current(&document, &JobDocument::currentRoomChanged);
    QSignalSpy status(&document, &JobDocument::statusChanged);
    QSignalSpy unsaved(&document, &JobDocument::unsavedChanged);
    // The job comes whole, with its status and its stored version, and says so once: the
    // current room is part of the job replaced, not a second event.
    document.replaceJob(jobNamed("Carter"), JobStatus::Existing, StoredVersion{.jobNumber = 9, .change = 5, .record = {}});

    EXPECT_EQ(document.job().header.CustomerName, "Carter");
    EXPECT_EQ(document.job().bid.BNOTES, "");
    EXPECT_EQ(document.currentRoom(), 1);
    EXPECT_FALSE(document.isUnsaved());
    EXPECT_EQ(document.status(), JobStatus::Existing);
    ASSERT_TRUE(document.storedVersion().has_value());
    EXPECT_EQ(document.storedVersion()->jobNumber, 9);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(status.count(), 0);
    ASSERT_EQ(unsaved.count(), 1);
    EXPECT_EQ(unsaved[0][0].value<JobParts>(), JobParts());

    // A job dropped is an empty new job in its place: nothing of the one before, no stored version.
    document.replaceJob(newJob(), JobStatus::New);
    EXPECT_EQ(document.job(), newJob());
    EXPECT_EQ(document.status(), JobStatus::New);
    EXPECT_FALSE(document.storedVersion().has_value());
}

TEST(JobDocument, TheCurrentRoomIsOneOfTheThirty)
{
    JobDocument document;
    QSignalSpy current(&document, &JobDocument::currentRoomChanged);
    document.setCurrentRoom(30);
    document.setCurrentRoom(30);
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(document.currentRoom(), 30);
    EXPECT_THROW(document.setCurrentRoom(0), std::out_of_range);
    EXPECT_THROW(document.setCurrentRoom(31), std::out_of_range);
    EXPECT_THROW(document.setRoom(31, Room{}), std::out_of_range);
    EXPECT_EQ(document.currentRoom(), 30);
    EXPECT_FALSE(document.isUnsaved());
}

TEST(JobDocument, RoomsAsReadSayWhichChangedAndLeaveNothingUnsaved)
{
    JobDocument document;
    std::array<Room, Job::MaxRooms> rooms;
    rooms[1].name = QStringLiteral("Den");
    QSignalSpy changedRooms(&document, &JobDocument::roomChanged);
    document.loadRooms(rooms, std::nullopt);
    ASSERT_EQ(changedRooms.size(), 1);
    EXPECT_EQ(changedRooms.front().front().toInt(), 2);
    EXPECT_EQ(document.room(2).name, "Den");
    EXPECT_FALSE(document.isUnsaved());
    document.loadRooms({}, std::nullopt);
    EXPECT_TRUE(document.room(2).name.isEmpty());
    EXPECT_FALSE(document.isUnsaved());
}

// What the windows mark unsaved, typed: a part marked or taken as saved says so once, and only
// when it changes anything.
TEST(JobDocument, PartsMarkedUnsavedAndSavedSaySoOnce)
{
    JobDocument document;
    QSignalSpy unsaved(&document, &JobDocument::unsavedChanged);
    document.markUnsaved(JobPart::Header);
    document.markUnsaved(JobPart::Header);
    document.markUnsaved(JobPart::Rooms);
    EXPECT_EQ(document.unsaved(), JobPart::Header | JobPart::Rooms);
    document.markSaved(JobPart::Bid);
    document.markSaved(JobPart::Header);
    EXPECT_EQ(document.unsaved(), JobParts(JobPart::Rooms));
    document.markSaved();
    EXPECT_FALSE(document.isUnsaved());
    ASSERT_EQ(unsaved.count(), 4);
    EXPECT_EQ(unsaved[1][0].value<JobParts>(), JobPart::Header | JobPart::Rooms);
    EXPECT_EQ(unsaved[3][0].value<JobParts>(), JobParts());
}

TEST(JobDocument, TheStatusIsTypedAndSignalled)
{
    JobDocument document;
    QSignalSpy status(&document, &JobDocument::statusChanged);
    EXPECT_EQ(document.status(), JobStatus::None);

    document.setStatus(JobStatus::New);
    document.setStatus(JobStatus::New);
    EXPECT_EQ(document.status(), JobStatus::New);
    EXPECT_EQ(status.count(), 1);
    // None of it is a change of the job.
    EXPECT_FALSE(document.isUnsaved());
}

// A No to saving stands for the unsaved state it was given for: the job as it stands with the
// asking window's typing. Showing the job or a room changes nothing of it; the user's next edit,
// other typing, a save, another job or the end of the way out ends it, and a No again stands for
// the state then.
TEST(JobDocument, ANoToSavingStandsUntilTheJobOrItsTypingChanges)
{
    const QStringList typed{QStringLiteral("txtDegreeDays=99999")};
    const auto edited = [](JobDocument &document) {
        JobConditions c = document.job().conditions;
        c.DEGREEDAYS += 1;
        return c;
    };
    const struct {
        const char *after;
        std::function<void(JobDocument &)> step;
        QStringList typing; // the typing asked about after the step
        bool stillDeclined;
    } cases[] = {
        {"nothing", [](JobDocument &) {}, typed, true},
        {"a fill", [&](JobDocument &d) { d.setConditions(edited(d), Change::Fill); }, typed, true},
        {"another current room", [](JobDocument &d) { d.setCurrentRoom(2); }, typed, true},
        {"an edit left as it was", [](JobDocument &d) { d.setConditions(d.job().conditions); }, typed, true},
        {"a part marked unsaved again", [](JobDocument &d) { d.markUnsaved(JobPart::Conditions); }, typed, true},
        {"other typing", [](JobDocument &) {}, {QStringLiteral("txtDegreeDays=9999")}, false},
        {"the typing gone", [](JobDocument &) {}, {}, false},
        {"an edit of the unsaved part", [&](JobDocument &d) { d.setConditions(edited(d)); }, typed, false},
        {"an edit of another part",
         [](JobDocument &d) {
             JobBid b = d.job().bid;
             b.BTOTAL = QStringLiteral("1.00");
             d.setBid(b);
         },
         typed, false},
        {"a room edited",
         [](JobDocument &d) {
             Room living = d.room(1);
             living.numbers.A = TypedNumber(QStringLiteral("12"));
             d.setRoom(1, living);
         },
         typed, false},
        {"another part marked unsaved", [](JobDocument &d) { d.markUnsaved(JobPart::Payback); }, typed, false},
        {"a save", [](JobDocument &d) { d.markSaved(); }, typed, false},
        {"another job", [](JobDocument &d) { d.replaceJob(jobNamed("Baker")); }, typed, false},
        {"the way out ended", [](JobDocument &d) { d.askAgain(); }, typed, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.after);
        JobDocument document;
        document.replaceJob(jobNamed("Baker"));
        document.setConditions(edited(document));
        ASSERT_TRUE(document.isUnsaved());
        EXPECT_FALSE(document.savingDeclined(typed)) << "nothing declined yet";

        document.declineSaving(typed);
        EXPECT_TRUE(document.savingDeclined(typed));
        c.step(document);
        EXPECT_EQ(document.savingDeclined(c.typing), c.stillDeclined);
        // Declined again, the No stands for the state as it is now.
        document.declineSaving(c.typing);
        EXPECT_TRUE(document.savingDeclined(c.typing));
    }
}

} // namespace
