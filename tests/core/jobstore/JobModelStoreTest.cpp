// The job store over the job model: a job saved from the open job's records and the same job saved
// as a model::Job write the very same rows; a stored job read into a model::Job and written back
// leaves its record and rows as they were. The records are filled as the worksheets leave them:
// results and sizes in their standard texts, the same returns in every slot, and the structure
// totals the load worksheet adds up from the records once a room is calculated.

#include "JobTestData.h"
#include "support/DocumentRecords.h"
#include "model/KeptTotals.h"
#include "jobstore/JobFile.h"
#include "jobstore/RoomTableReader.h"
#include "jobstore/RoomTexts.h"
#include "jobstore/SaveData.h"
#include "model/JobDocument.h"
#include "platform/files/AppError.h"
#include "shared/WindowName.h"
#include "shared/NumberText.h"
#include "support/FilledParts.h"
#include "support/RandomJobText.h"
#include "support/WindowNamed.h"

#include <QDate>
#include <cctype>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace hk;
using namespace hk::jobstore;

namespace {

// The job's rows of the room table as the file keeps them.
RoomList storedRows(const QString &jobDatabase, std::int64_t jobNumber)
{
    RoomList rows;
    if (const RoomTableRead read = readRoomTable(jobDatabase, jobNumber, rows); read.failure)
        throw *read.failure;
    return rows;
}

const QString Today = num::shortDate(QDate::currentDate());

// Every row of a job's rooms in slot order, each field as its kind and text.
QList<QStringList> roomRows(const QString &jobDatabase, int jobNumber)
{
    const Database db = Database::open(jobDatabase);
    Recordset rows = db.openQuery(QStringLiteral("SELECT * FROM Rooms WHERE JobNumber = ? ORDER BY Slot"),
                                  {FieldValue(jobNumber)});
    const QStringList names = rows.fieldNames();
    QList<QStringList> found;
    for (; !rows.eof(); rows.moveNext()) {
        QStringList row;
        for (int i = 0; i < names.size(); ++i) {
            const FieldValue value = rows.field(i);
            row << names[i] + QLatin1Char('=') + QString::number(static_cast<int>(value.kind()))
                       + QLatin1Char(':') + value.textOr(QStringLiteral("<Null>"));
        }
        found << row;
    }
    return found;
}

QStringList projectRecord(const test::JobDataFolder &data, int jobNumber)
{
    QStringList fields;
    const QMap<QString, FieldValue> record = data.record(jobNumber);
    for (auto field = record.begin(); field != record.end(); ++field)
        fields << field.key() + QLatin1Char('=') + QString::number(static_cast<int>(field.value().kind()))
                      + QLatin1Char(':') + field.value().textOr(QStringLiteral("<Null>"));
    return fields;
}

// The first difference of two row lists, for the failure message.
std::string firstDifference(const QList<QStringList> &a, const QList<QStringList> &b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 rows against %2").arg(a.size()).arg(b.size()).toStdString();
    for (qsizetype r = 0; r < a.size(); ++r)
        for (qsizetype c = 0; c < std::min(a[r].size(), b[r].size()); ++c)
            if (a[r][c] != b[r][c])
                return QStringLiteral("row %1: %2 against %3").arg(r + 1).arg(a[r][c], b[r][c]).toStdString();
    return {};
}

std::string firstDifference(const QStringList &a, const QStringList &b)
{
    return firstDifference(QList<QStringList>{a}, QList<QStringList>{b});
}

// A calculation's results, in their standard texts; `seed` varies the values, tons stay above 0.
model::RoomLoadResults results(float seed)
{
    model::RoomLoadResults r;
    float value = seed;
#define HK_SET_RESULT(name) r.name = (value = value * 1.37f + 0.113f);
    HK_ROOM_RESULTS(HK_SET_RESULT)
#undef HK_SET_RESULT
    return r;
}

model::RoomDuctSizing sizes(float cfm, std::int16_t runs)
{
    model::RoomDuctSizing s;
    s.floorArea = cfm / 3.3f;
    s.volume = s.floorArea.single() * 8.25f;
    s.roomCFM = cfm;
    s.singleRun = {QStringLiteral("6\""), QStringLiteral("10x6")};
    s.runs = runs;
    if (runs > 1) {
        s.cfmPerRun = cfm / runs;
        s.perRun = {QStringLiteral("5\""), QStringLiteral("8x4")};
    }
    s.roomReturn = {QStringLiteral("8\""), QStringLiteral("12x6")};
    return s;
}

void typedRoom(RoomRecord &room, const QString &name)
{
    room.S = name;
    room.A = QStringLiteral("12");
    room.B = QStringLiteral("14.5");
    room.H = QStringLiteral("8");
    room.WN = QStringLiteral("20");
    room.TM = QStringLiteral("90");
    room.TI = QStringLiteral("75");
    room.U1 = QStringLiteral("0.09");
    room.URB = QStringLiteral("0.04");
    room.UC = QStringLiteral("0.31");
    room.UW = QStringLiteral("0.6");
    room.TR2 = QStringLiteral("110");
    room.RW2 = QStringLiteral("5");
    room.TF3 = QStringLiteral("62");
    room.FW3 = QStringLiteral("30");
    room.HCFM = QStringLiteral("400");
    room.DefaultFloor = QStringLiteral("Concrete Slab Below");
    room.DefaultRoof = QStringLiteral("Attic or Crawl Space Above");
    room.DefaultOutsideTemp = QStringLiteral("Exposed Walls Above Grade");
}

void calculated(RoomRecord &room, float seed)
{
    storeRoomLoadResults(room, results(seed));
}

// A job as its header, conditions, bid and payback, and its 30 room rows as the file keeps them.
struct JobRecords {
    model::Job parts;
    RoomList Rooms;
};

// The job the worksheets leave (test::fillOpenJob) as its parts and rows.
JobRecords filledRecords()
{
    model::JobDocument document;
    test::fillOpenJob(document);
    return {document.job(), test::roomRecords(document)};
}

// The job in a document, as the worksheets hold it.
void putInto(model::JobDocument &document, const JobRecords &job)
{
    document.replaceJob(job.parts);
    test::storeRoomRecords(document, job.Rooms);
}

// The job as a model::Job: its parts, with the rooms and returns of its rows.
model::Job jobOf(const JobRecords &job)
{
    model::Job typed = job.parts;
    takeRoomRecords(typed, job.Rooms);
    return typed;
}

// What Calculate leaves once any room was calculated: the totals of the records in every slot.
void addTotals(JobRecords &job)
{
    storeTotals(job.Rooms, structureTotalTexts(jobstore::sumStructureTotals(job.Rooms)));
}

void sizedJob(JobRecords &job, float allRoomsCFM)
{
    model::ReturnSizing returns;
    returns.allRoomsCFM = allRoomsCFM;
    returns.central = {QStringLiteral("14\""), QStringLiteral("20x20")};
    returns.count = 2;
    returns.cfmPerReturn = allRoomsCFM / 2;
    returns.multiple = {QStringLiteral("10\""), QStringLiteral("14x14")};
    writeReturns(job.Rooms, returns);
}

struct RoomCase {
    const char *label;
    std::function<void(JobRecords &)> fill;
};

const QString Longest21 = QStringLiteral("123456789012345678901");

const RoomCase RoomCases[] = {
    {"no room", [](JobRecords &) {}},
    {"one calculated room",
     [](JobRecords &job) {
         typedRoom(job.Rooms[1], QStringLiteral("Living"));
         calculated(job.Rooms[1], 1234.5f);
         addTotals(job);
     }},
    {"thirty rooms calculated and sized",
     [](JobRecords &job) {
         for (int slot = 1; slot <= 30; ++slot) {
             typedRoom(job.Rooms[slot], QStringLiteral("Room %1").arg(slot));
             calculated(job.Rooms[slot], 97.0f * slot);
             writeRoomSizes(job.Rooms[slot], sizes(40.0f * slot, static_cast<std::int16_t>(slot % 3 + 1)));
         }
         addTotals(job);
         sizedJob(job, 18600);
     }},
    {"deleted rooms' slots between rooms",
     [](JobRecords &job) {
         typedRoom(job.Rooms[1], QStringLiteral("Hall"));
         calculated(job.Rooms[1], 300);
         job.Rooms[2].S = QStringLiteral("na");
         job.Rooms[2].DefaultFloor = job.Rooms[2].DefaultRoof = job.Rooms[2].DefaultOutsideTemp = QStringLiteral("na");
         typedRoom(job.Rooms[3], QStringLiteral("Den"));
         calculated(job.Rooms[3], 700);
         job.Rooms[4].S = QStringLiteral("na");
         addTotals(job);
     }},
    {"choices no list offers, with their text",
     [](JobRecords &job) {
         typedRoom(job.Rooms[1], QStringLiteral("Porch"));
         job.Rooms[1].DefaultFloor = QStringLiteral("Vented Porch Below");
         job.Rooms[1].DefaultRoof = QStringLiteral("Sky");
         job.Rooms[1].DefaultOutsideTemp = QStringLiteral("Glass all round");
         typedRoom(job.Rooms[2], QStringLiteral("Loft"));
         job.Rooms[2].DefaultFloor = QStringLiteral("ab"); // too short to be chosen
         job.Rooms[2].DefaultRoof = QString();
         job.Rooms[2].DefaultOutsideTemp = QStringLiteral("exposed walls above grade");
     }},
    {"notes with quotes and line breaks",
     [](JobRecords &job) {
         typedRoom(job.Rooms[1], QStringLiteral("O'Brien's \"den\""));
         job.Rooms[1].ROOMNOTE = QStringLiteral("He said \"no\";\r\nsecond line\nthird\ttabbed 'quoted'");
         job.Rooms[1].DUCTNOTE = QStringLiteral("\r\n\r\n");
         typedRoom(job.Rooms[2], QStringLiteral("Bath"));
         job.Rooms[2].ROOMNOTE = QStringLiteral("na");
         job.Rooms[2].DUCTNOTE = QStringLiteral(" ");
     }},
    {"the largest values the columns keep",
     [](JobRecords &job) {
         RoomRecord &room = job.Rooms[1];
         typedRoom(room, QString(40, QLatin1Char('W')));
         for (QString *member : {&room.A, &room.B, &room.H, &room.L1, &room.URB, &room.UC, &room.UW, &room.TR2,
                                 &room.RW2, &room.TF3, &room.FW3, &room.HCFM, &room.DUCTCFM})
             *member = Longest21;
         room.DefaultRoof = QString(30, QLatin1Char('R'));
         room.ROOMNOTE = QString(20000, QLatin1Char('n'));
         model::RoomLoadResults largest;
#define HK_LARGEST(name) largest.name = 3.4028235e38f;
         HK_ROOM_RESULTS(HK_LARGEST)
#undef HK_LARGEST
         // The totals of these four must still fit their columns.
         largest.BTU = largest.QW = largest.T = 9.0e12f;
         largest.HHEAT = -9.0e12f;
         storeRoomLoadResults(room, largest);
         model::RoomDuctSizing s = sizes(3.4028235e38f, 32767);
         s.floorArea = s.volume = -3.4028235e38f;
         s.singleRun = {Longest21, Longest21};
         s.roomReturn = {model::SizeOutOfRange, model::SizeOutOfRange};
         writeRoomSizes(room, s);
         typedRoom(job.Rooms[2], QStringLiteral("Small"));
         storeRoomLoadResults(job.Rooms[2], results(1.0e-30f));
         addTotals(job);
         sizedJob(job, 3.4028235e38f);
     }},
    {"results and sizes present and absent",
     [](JobRecords &job) {
         typedRoom(job.Rooms[1], QStringLiteral("Calculated, not sized"));
         calculated(job.Rooms[1], 800);
         typedRoom(job.Rooms[2], QStringLiteral("Entered on the duct worksheet"));
         job.Rooms[2].DefaultFloor.clear();
         job.Rooms[2].BTU = QStringLiteral("12,000");
         writeRoomSizes(job.Rooms[2], sizes(400, 2));
         typedRoom(job.Rooms[3], QStringLiteral("Never calculated"));
         typedRoom(job.Rooms[4], QStringLiteral("Typed load, not sized"));
         job.Rooms[4].BTU = QStringLiteral("9000 ");
         addTotals(job);
         sizedJob(job, 400);
     }},
    {"a job entered on the duct worksheet alone",
     [](JobRecords &job) {
         for (int slot = 1; slot <= 3; ++slot) {
             typedRoom(job.Rooms[slot], QStringLiteral("Duct room %1").arg(slot));
             job.Rooms[slot].BTU = QString::number(6000 * slot);
             writeRoomSizes(job.Rooms[slot], sizes(200.0f * slot, 1));
         }
         sizedJob(job, 1200);
     }},
    {"blank inputs and inputs that are no number",
     [](JobRecords &job) {
         typedRoom(job.Rooms[1], QStringLiteral("Odd"));
         job.Rooms[1].A = QStringLiteral(" ");
         job.Rooms[1].B = QStringLiteral("1,5");
         job.Rooms[1].H = QStringLiteral("abc");
         job.Rooms[1].UC = QStringLiteral("-0");
         job.Rooms[1].TF3 = QString();
         job.Rooms[1].ROOMNOTE = QString();
     }},
};

class JobModelStore : public ::testing::TestWithParam<RoomCase> {
protected:
    // Saves the job through the open job's save, and the same job as a model::Job into another
    // database; both are job 25.
    void saveBothWays(const JobRecords &open, WindowName form)
    {
        recordData.setCounter(25);
        modelData.setCounter(25);
        model::JobDocument document;
        putInto(document, open);
        Notices told;
        const SaveResult result =
            SaveData(document, {recordData.jobDatabasePath(), form}, {}, [&told](const Notice &n) { told << n; });
        ASSERT_TRUE(result.saved) << (told.isEmpty() ? QString() : told.first().text).toStdString();
        ASSERT_EQ(result.jobNumber, 25);

        model::Job job = jobOf(open);
        const WrittenJob written = saveJob(modelData.jobDatabasePath(), job, {form, false, Today});
        EXPECT_EQ(written.jobNumber, 25);
        EXPECT_EQ(written.mode, SaveMode::AddNew);
        EXPECT_EQ(job.header.JobNumber, "25");
        EXPECT_EQ(job.header, document.job().header) << "the same number, date and done flags";
        // Either save leaves the job as reading it back gives it.
        const model::Job reread = readJob(modelData.jobDatabasePath(), 25, {});
        for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
            EXPECT_TRUE(job.room(slot) == reread.room(slot)) << slot;
            EXPECT_TRUE(document.room(slot) == reread.room(slot)) << slot;
        }
        EXPECT_EQ(job.returns, reread.returns);
        EXPECT_EQ(document.job().returns, reread.returns);
    }

    test::JobDataFolder recordData;
    test::JobDataFolder modelData;
};

TEST_P(JobModelStore, SavesTheRowsTheOpenJobsSaveWritesAndReadsThemBackUnchanged)
{
    JobRecords open = filledRecords();
    open.Rooms.erase();
    GetParam().fill(open);
    saveBothWays(open, WindowName::LoadWorksheet);

    const QList<QStringList> recordRows = roomRows(recordData.jobDatabasePath(), 25);
    ASSERT_EQ(recordRows.size(), 30);
    EXPECT_EQ(firstDifference(recordRows, roomRows(modelData.jobDatabasePath(), 25)), std::string());
    EXPECT_EQ(firstDifference(projectRecord(recordData, 25), projectRecord(modelData, 25)), std::string());

    const QStringList record = projectRecord(recordData, 25);
    model::Job reread = readJob(recordData.jobDatabasePath(), 25, {});
    const WrittenJob rewritten = saveJob(recordData.jobDatabasePath(), reread, {WindowName::LoadWorksheet, false, Today});
    EXPECT_EQ(rewritten.mode, SaveMode::Edit);
    EXPECT_EQ(firstDifference(recordRows, roomRows(recordData.jobDatabasePath(), 25)), std::string());
    EXPECT_EQ(firstDifference(record, projectRecord(recordData, 25)), std::string());
}

INSTANTIATE_TEST_SUITE_P(Rooms, JobModelStore, ::testing::ValuesIn(RoomCases),
                         [](const ::testing::TestParamInfo<RoomCase> &param) {
                             std::string name;
                             for (const char *c = param.param.label; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// The job read is typed: choices as enums with the text of one no list offers, results and sizes
// as numbers, the returns of the job once, the totals worked out from the rooms.
TEST(ReadJob, GivesTheStoredJobAsValues)
{
    test::JobDataFolder data;
    data.setCounter(7);
    model::JobDocument document;
    JobRecords open = filledRecords();
    open.Rooms.erase();
    typedRoom(open.Rooms[1], QStringLiteral("Living"));
    calculated(open.Rooms[1], 1234.5f);
    writeRoomSizes(open.Rooms[1], sizes(420, 3));
    typedRoom(open.Rooms[2], QStringLiteral("Porch"));
    open.Rooms[2].DefaultFloor = QStringLiteral("Vented Porch Below");
    open.Rooms[2].BTU = QStringLiteral("12,000");
    addTotals(open);
    sizedJob(open, 420);
    open.parts.bid.BIDTITLE = QStringLiteral("Estimate");
    putInto(document, open);
    document.markUnsaved(model::JobPart::Bid); // as the bid worksheet leaves it
    const model::RoomLoadResults stored = results(1234.5f);
    Notices told;
    ASSERT_TRUE(SaveData(document, {data.jobDatabasePath(), WindowName::BidWorksheet}, {}, [&](const Notice &n) { told << n; })
                    .saved);

    const model::Job job = readJob(data.jobDatabasePath(), 7, {});
    EXPECT_EQ(job.header.CustomerName, "Ann Smith");
    EXPECT_EQ(job.header.JobNumber, "7");
    EXPECT_EQ(job.bid.BIDTITLE, "Estimate");
    const model::Room &living = job.room(1);
    EXPECT_EQ(living.name, "Living");
    EXPECT_EQ(living.floor, model::FloorChoice::ConcreteSlab);
    EXPECT_EQ(living.numbers.UC.single(), 0.31f);
    EXPECT_EQ(living.numbers.TF3.text(), "62");
    ASSERT_TRUE(living.loads);
    EXPECT_EQ(num::singleText(living.loads->BTU.single()), num::singleText(stored.BTU.single()));
    EXPECT_EQ(num::singleText(living.loads->T.single()), num::singleText(stored.T.single()));
    ASSERT_TRUE(living.ducts);
    EXPECT_EQ(living.ducts->runs, 3);
    EXPECT_EQ(living.ducts->roomCFM, 420.0f);
    const model::Room &porch = job.room(2);
    EXPECT_EQ(porch.floor, model::FloorChoice::Other);
    EXPECT_EQ(porch.floorText(), "Vented Porch Below");
    EXPECT_FALSE(porch.loads);
    EXPECT_FALSE(porch.ducts);
    EXPECT_EQ(porch.coolingLoad(), 12000.0f);
    EXPECT_TRUE(job.room(3).isEmptySlot());
    ASSERT_TRUE(job.returns);
    EXPECT_EQ(job.returns->count, 2);
    EXPECT_EQ(job.returns->allRoomsCFM, 420.0f);
    EXPECT_EQ(structureTotalTexts(job.structureTotals()).gain, open.Rooms[1].GTHG);
}

// Job 7 of Ann Smith saved with three rooms, Living, Den and Bath, calculated and sized.
void saveThreeRooms(test::JobDataFolder &data)
{
    data.setCounter(7);
    model::Job job;
    job.header.CustomerName = QStringLiteral("Ann Smith");
    const char *const names[] = {"Living", "Den", "Bath"};
    for (int slot = 1; slot <= 3; ++slot) {
        model::Room &room = job.room(slot);
        room.name = QString::fromLatin1(names[slot - 1]);
        room.loads = results(100.0f * float(slot));
        room.ducts = sizes(200.0f * float(slot), 2);
    }
    saveJob(data.jobDatabasePath(), job, {WindowName::LoadWorksheet, false, Today});
}

// A row not written by this program: each result and size is read by its number in whatever form
// it is stored, and written back as stored; a size missing beside the room's air flow is the 0 a
// save stores, so the air flow still counts. Only a room one of whose results is no number at all
// goes without them, and opening the job says which.
TEST(ReadJob, ANumberStoredInAnotherFormIsReadByItsNumberAndWrittenBackAsStored)
{
    test::JobDataFolder data;
    saveThreeRooms(data);
    {
        Database db = Database::open(data.jobDatabasePath());
        db.execute(QStringLiteral("UPDATE Rooms SET QW = '9554.1540', ROOMCFM = ' 4.0E2' WHERE JobNumber = 7 AND Slot = 1"));
        db.execute(QStringLiteral("UPDATE Rooms SET SQFT = NULL, CUFT = '', NUMSUPPLYRUNS = '2.0', ROOMCFMPEROUTLET = NULL "
                                  "WHERE JobNumber = 7 AND Slot = 2"));
        db.execute(QStringLiteral("UPDATE Rooms SET WQ = 'lots' WHERE JobNumber = 7 AND Slot = 3"));
    }
    model::Job read = readJob(data.jobDatabasePath(), 7, {});
    const RoomList rows = storedRows(data.jobDatabasePath(), 7);
    const model::Room &living = read.room(1);
    ASSERT_TRUE(living.loads);
    EXPECT_EQ(living.loads->QW, 9554.154f);
    EXPECT_EQ(num::singleText(living.loads->BTU.single()), num::singleText(results(100.0f).BTU.single())) << "the other 21 results";
    ASSERT_TRUE(living.ducts);
    EXPECT_EQ(living.ducts->roomCFM, 400.0f);
    const model::Room &den = read.room(2);
    ASSERT_TRUE(den.ducts) << "its air flow counts in the job's";
    EXPECT_EQ(den.ducts->roomCFM, 400.0f);
    EXPECT_EQ(den.ducts->floorArea, 0.0f);
    EXPECT_EQ(den.ducts->runs, 2);
    EXPECT_TRUE(den.loads);
    EXPECT_FALSE(read.room(3).loads);
    EXPECT_TRUE(read.room(3).ducts);

    const Notices told = unreadableRoomNotices(rows);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, "The stored results or duct sizes of this room could not be read:\r"
                            "Room 3, Bath: WQ holds \"lots\", which is no number.\r"
                            "Each is shown without them until it is calculated again. A save keeps them in the "
                            "file as they are stored.");

    // Written back, the readable forms are as stored, and so are the results of the room without them.
    saveJob(data.jobDatabasePath(), read, {WindowName::LoadWorksheet, false, Today});
    RoomList rowsAgain = storedRows(data.jobDatabasePath(), 7);
    for (const RoomRecord::MemberInfo &info : RoomRecord::members()) {
        if (info.stored && !QByteArray(info.name).startsWith("GT")) { // the totals follow the rooms
            EXPECT_EQ(rowsAgain[1].*info.member, rows[1].*info.member) << info.name;
        }
    }
    EXPECT_EQ(rowsAgain[1].QW, "9554.1540");
    EXPECT_EQ(rowsAgain[1].ROOMCFM, " 4.0E2");
    EXPECT_EQ(rowsAgain[2].NUMSUPPLYRUNS, "2.0");
    EXPECT_EQ(rowsAgain[3].WQ, "lots");
    EXPECT_EQ(rowsAgain[3].QW, rows[3].QW);

    // Worked out again, a result takes its standard text.
    read.room(1).loads->QW = 9554.5f;
    saveJob(data.jobDatabasePath(), read, {WindowName::LoadWorksheet, false, Today});
    rowsAgain = storedRows(data.jobDatabasePath(), 7);
    EXPECT_EQ(rowsAgain[1].QW, "9554.5");
}

// A value longer than its column refuses the save before anything is written, naming it as the
// open job's save does; the job keeps no number.
TEST(SaveJob, RefusesAValueTheFileCannotHoldAndWritesNothing)
{
    test::JobDataFolder data;
    data.setCounter(9);
    model::Job job;
    job.header.CustomerName = QStringLiteral("Ann Smith");
    job.room(1).name = QString(41, QLatin1Char('x'));
    job.room(2).name = QStringLiteral("Den");
    job.room(2).numbers.UC = model::TypedNumber(Longest21 + QLatin1Char('2'));
    const QByteArray before = data.fileBytes();
    try {
        saveJob(data.jobDatabasePath(), job, {WindowName::LoadWorksheet, false, Today});
        FAIL() << "saved";
    } catch (const SaveRefused &refused) {
        EXPECT_EQ(refused.reasons(), QStringList({QStringLiteral("The room name of room 1 has 41 characters; at most 40 fit."),
                                                  QStringLiteral("The value UC of room 2 has 22 characters; at most 21 fit.")}));
    }
    EXPECT_EQ(data.fileBytes(), before);
    EXPECT_EQ(data.counter(), 9);
    EXPECT_TRUE(job.header.JobNumber.isEmpty());
}

TEST(ReadJob, RefusesAJobThatIsNotStored)
{
    test::JobDataFolder data;
    try {
        readJob(data.jobDatabasePath(), 424242, {});
        FAIL() << "no job 424242";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), err::NoCurrentRecord);
    }
}

// Property: jobs as the worksheets leave them, full of awkward texts, write the same rows saved
// either way, and read back into a model::Job and written again, they change nothing.
const std::uint32_t Seed = test::propertySeed(20261213);
const int Jobs = test::propertyRuns(12);

const QStringList Forms = {"LoadCalc", "LDuct", "LHeat", "LCool", "LBid", "LPaybak"};
const QStringList Floors = {"Concrete Slab Below", "Unheated Basement Below", "Crawl Space Below",
                            "Conditioned Space Below"};
const QStringList Ceilings = {"Attic or Crawl Space Above", "Conditioned Space Above"};
const QStringList Walls = {"Exposed Walls Above Grade", "Exposed Walls Below Grade"};

// Now and then far beyond what a room gives, but for the four results the structure totals add
// up: Calculate refuses a room whose totals would not fit their columns.
float randomFloat(test::RandomText &r, bool summed = false)
{
    const float value = static_cast<float>(r.below(20000000)) / static_cast<float>(1 << r.below(24));
    return r.chance(10) ? -value : value * (!summed && r.chance(5) ? 1.0e30f : 1.0f);
}

QString choice(test::RandomText &r, const QStringList &entries)
{
    if (r.chance(15))
        return QString();
    return r.chance(20) ? r.member(30) : r.pick(entries);
}

JobRecords randomJob(test::RandomText &r)
{
    JobRecords job = filledRecords();
    job.Rooms.erase();
    job.parts.header.Note = r.note();
    const int named = r.below(31);
    bool anyCalculated = false;
    for (int slot = 1; slot <= named; ++slot) {
        RoomRecord &room = job.Rooms[slot];
        if (r.chance(10)) {
            room.S = QStringLiteral("na");
            room.DefaultFloor = room.DefaultRoof = room.DefaultOutsideTemp = QStringLiteral("na");
            continue;
        }
        // A name left empty among the rooms is "na" once the job was saved, as the file keeps it.
        room.S = r.member(40);
        if (room.S.isEmpty())
            room.S = QStringLiteral("na");
#define HK_RANDOM_INPUT(name) room.name = r.member(21);
        HK_ROOM_NUMBERS(HK_RANDOM_INPUT)
#undef HK_RANDOM_INPUT
        room.DefaultFloor = choice(r, Floors);
        room.DefaultRoof = choice(r, Ceilings);
        room.DefaultOutsideTemp = choice(r, Walls);
        room.ROOMNOTE = r.chance(30) ? QString() : r.note();
        room.DUCTNOTE = r.chance(50) ? QString() : r.note();
        // Results the same way: calculated, or with a load typed on the duct worksheet, or none.
        const int loads = r.below(3);
        if (loads == 0) {
            model::RoomLoadResults results;
#define HK_RANDOM_RESULT(name) results.name = randomFloat(r);
            HK_ROOM_RESULTS(HK_RANDOM_RESULT)
#undef HK_RANDOM_RESULT
            for (model::StoredNumber *summed : {&results.BTU, &results.QW, &results.T, &results.HHEAT})
                *summed = randomFloat(r, true);
            results.T = std::abs(results.T.single()) + 0.001f;
            storeRoomLoadResults(room, results);
            anyCalculated = true;
        } else if (loads == 1) {
            room.BTU = r.member(21);
        }
        if (r.chance(50)) {
            model::RoomDuctSizing s = sizes(std::abs(randomFloat(r)), static_cast<std::int16_t>(r.below(200) + 1));
            s.singleRun = {r.member(21), r.member(21)};
            writeRoomSizes(room, s);
        }
    }
    if (anyCalculated)
        addTotals(job);
    if (r.chance(60))
        sizedJob(job, std::abs(randomFloat(r)));
    return job;
}

TEST(JobModelStoreProperty, EitherSaveWritesTheSameRowsAndAReadJobWritesThemAgain)
{
    test::RandomText r(Seed);
    for (int n = 0; n < Jobs; ++n) {
        SCOPED_TRACE(::testing::Message() << "seed " << Seed << ", job " << n);
        const JobRecords open = randomJob(r);
        const WindowName form = windowNamed(r.pick(Forms));
        test::JobDataFolder recordData;
        test::JobDataFolder modelData;
        model::JobDocument document;
        putInto(document, open);
        Notices told;
        ASSERT_TRUE(SaveData(document, {recordData.jobDatabasePath(), form}, {}, [&](const Notice &x) { told << x; }).saved)
            << (told.isEmpty() ? QString() : told.first().text).toStdString();
        const int number = document.job().header.JobNumber.toInt();
        model::Job job = jobOf(open);
        ASSERT_EQ(saveJob(modelData.jobDatabasePath(), job, {form, false, Today}).jobNumber, number);

        const QList<QStringList> rows = roomRows(recordData.jobDatabasePath(), number);
        ASSERT_EQ(firstDifference(rows, roomRows(modelData.jobDatabasePath(), number)), std::string());
        ASSERT_EQ(firstDifference(projectRecord(recordData, number), projectRecord(modelData, number)), std::string());

        const QStringList record = projectRecord(recordData, number);
        model::Job reread = readJob(recordData.jobDatabasePath(), number, {});
        saveJob(recordData.jobDatabasePath(), reread, {form, false, Today});
        ASSERT_EQ(firstDifference(rows, roomRows(recordData.jobDatabasePath(), number)), std::string());
        ASSERT_EQ(firstDifference(record, projectRecord(recordData, number)), std::string());
    }
}

} // namespace

namespace {

// Every result, or every size, of two rows alike: their stored texts.
std::string resultDifferences(const RoomRecord &a, const RoomRecord &b, bool sizes)
{
    static const QStringList Sizes = {"SQFT", "CUFT", "ROOMCFM", "ROOMCFMPEROUTLET", "NUMSUPPLYRUNS", "DUCTSIZE",
                                      "GRILLSIZE", "MULTIPLEDUCTSIZE", "MULTIPLEGRILLSIZE", "ROOMRETURNDUCT",
                                      "ROOMRETURNGRILL"};
    QStringList results;
#define HK_RESULT_NAME(name) results << QStringLiteral(#name);
    HK_ROOM_RESULTS(HK_RESULT_NAME)
#undef HK_RESULT_NAME
    std::string found;
    for (const RoomRecord::MemberInfo &info : RoomRecord::members())
        if ((sizes ? Sizes : results).contains(QLatin1StringView(info.name)) && a.*info.member != b.*info.member)
            found += std::string(info.name) + ": " + (a.*info.member).toStdString() + " / " +
                     (b.*info.member).toStdString() + "; ";
    return found;
}

} // namespace

// A room one of whose stored results (or sizes) is no number opens without them, every such room
// named in one message; a save keeps what the row holds for them, the texts that read and the one
// that does not, through every save until the room has its results again. So nothing readable is
// written over with 0 when another room changes.
TEST(SaveData, ARoomWhoseStoredResultsDoNotReadKeepsThemInTheFile)
{
    test::JobDataFolder data;
    saveThreeRooms(data);
    {
        Database db = Database::open(data.jobDatabasePath());
        db.execute(QStringLiteral("UPDATE Rooms SET BTU = 'xyz', HHEAT = '12.52778', QT = '3167.89' "
                                  "WHERE JobNumber = 7 AND Slot = 2"));
        db.execute(QStringLiteral("UPDATE Rooms SET NUMSUPPLYRUNS = 'two', DUCTSIZE = '6\"' WHERE JobNumber = 7 AND Slot = 3"));
    }
    const RoomList before = storedRows(data.jobDatabasePath(), 7);
    std::optional<JobRead> read = readJob(data.jobDatabasePath(), 7, std::nullopt, {});
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->told.size(), 1);
    EXPECT_EQ(read->told[0].text, "The stored results or duct sizes of these rooms could not be read:\r"
                                  "Room 2, Den: BTU holds \"xyz\", which is no number.\r"
                                  "Room 3, Bath: NUMSUPPLYRUNS holds \"two\", which is no number.\r"
                                  "Each is shown without them until it is calculated again. A save keeps them in "
                                  "the file as they are stored.");
    EXPECT_FALSE(read->job.room(2).loads);
    EXPECT_TRUE(read->job.room(2).ducts);
    EXPECT_TRUE(read->job.room(3).loads);
    EXPECT_FALSE(read->job.room(3).ducts);

    // Another room changed and the job saved, twice: the two rooms' rows as they were stored.
    model::JobDocument document;
    document.replaceJob(std::move(read->job));
    document.setStoredVersion(read->version);
    model::RoomLoadResults changed = *document.room(1).loads;
    changed.QW = changed.QW.single() + 10.0f;
    document.setRoomLoads(1, changed);
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        Notices told;
        ASSERT_TRUE(SaveData(document, {data.jobDatabasePath(), WindowName::LoadWorksheet}, {},
                             [&told](const Notice &n) { told << n; })
                        .saved);
        const RoomList after = storedRows(data.jobDatabasePath(), 7);
        EXPECT_EQ(resultDifferences(after[2], before[2], false), "");
        EXPECT_EQ(after[2].HHEAT, "12.52778");
        EXPECT_EQ(after[2].QT, "3167.89");
        EXPECT_EQ(after[2].BTU, "xyz");
        EXPECT_EQ(resultDifferences(after[3], before[3], true), "");
        EXPECT_EQ(after[1].QW, num::singleText(changed.QW.single()));
        document.markUnsaved(model::JobPart::Rooms);
    }

    // Calculated again, the room's rows take its own results.
    document.setRoomLoads(2, results(500.0f));
    Notices told;
    ASSERT_TRUE(SaveData(document, {data.jobDatabasePath(), WindowName::LoadWorksheet}, {},
                         [&told](const Notice &n) { told << n; })
                    .saved);
    const RoomList recalculated = storedRows(data.jobDatabasePath(), 7);
    EXPECT_EQ(recalculated[2].QT, num::singleText(results(500.0f).QT.single()));
    EXPECT_EQ(recalculated[2].BTU, num::singleText(results(500.0f).BTU.single()));
}
