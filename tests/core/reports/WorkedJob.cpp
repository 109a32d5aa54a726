/*
 * Holds a worked three-room job as name/text pairs: job-wide totals, design values and each room's
 * inputs and results. Helpers copy these pairs into a RoomRecord by matching each name against
 * RoomRecord::members(), a table of member pointers. putWorkedRooms fills rooms 1 to 3 of a
 * RoomList. saveWorkedJob writes the job record and one row for every room slot into the fixture's
 * database. workedJobRecord reads the saved job back through a JobCursor. Each room takes the
 * design values, then the totals, then its own pairs, so a name in a later set would win.
 */
#include "WorkedJob.h"

#include "jobstore/JobCursor.h"

#include <gtest/gtest.h>

namespace hk::test {

namespace {

// Every room of the job has the job's design values and totals.
const Members JobTotals = {
    {"GTHL", "18,523"}, {"GTHG", "16,762"}, {"GTTONS", "1.397"}, {"GTHHEAT", "33.68"}, {"TOTALCFM", "540"},
    {"CENTRALRETURNDUCT", "12"}, {"CENTRALRETURNGRILL", "20x12"}, {"CENTRALRETURNCFM", "540"},
    {"MULTIPLERETURNDUCT", "10"}, {"MULTIPLERETURNGRILL", "14x8"}, {"NUMBERRETURNS", "2"},
    {"MULTIPLERETURNCFM", "270"},
};

// Applied to every worked room, and also written into the saved job's own record by saveWorkedJob.
const Members DesignValues = {
    {"TI", "75"},   {"IW", "70"},   {"TM", "95"},    {"AW", "5"},     {"TMB", "72"},  {"AWB", "38"},
    {"TN", "88"},   {"A2W", "55"},  {"TR", "125"},   {"RW", "15"},    {"TF", "68"},   {"FW", "48"},
    {"TF2", "64"},  {"FW2", "52"},  {"TF4", "82"},   {"FW4", "30"},   {"FS", "230"},  {"FL", "200"},
    {"FI", "1.1"},  {"DSF", "20"},  {"DW", "40"},    {"HS", "40"},    {"HW", "30"},   {"CMP", "7.5"},
    {"ACF", "0.5"}, {"SF", "0.7"},  {"HCFM", "400"}, {"HYDR", "550"}, {"U1", "0.08"}, {"U1B", "0.12"},
    {"U2", "0.15"}, {"UR", "0.04"}, {"UF", "0.09"},  {"UFB", "0.21"}, {"UFC", "0.33"}, {"UD", "0.45"},
    {"UG", "0.55"},
};

// Each room with all its results, as a calculation leaves them.
const std::vector<Members> Rooms = {
    {
        {"S", "Living Room"}, {"A", "20"}, {"B", "15"}, {"H", "8"}, {"L1", "35"}, {"L2", "0"}, {"W", "12"},
        {"WS", "24"}, {"WN", "0"}, {"WE", "18"}, {"WW", "0"}, {"ED", "20"}, {"ND", "1"}, {"NP", "4"},
        {"LW", "300"}, {"LF", "0"}, {"DL", "25"}, {"NM", "0"}, {"HP", "0"}, {"ASF", "1200"}, {"AL", "0"},
        {"DefaultRoof", "Attic or Crawl Space Above"}, {"DefaultFloor", "Concrete Slab Below"},
        {"DefaultOutsideTemp", "Exposed Walls Above Grade"},
        {"WQ", "412.5"}, {"QR", "360"}, {"QF", "0"}, {"QG", "1543.68"}, {"QD", "297"}, {"QS", "2210.4"},
        {"QT", "4823.58"}, {"ISF", "2223.5"}, {"IL", "800"}, {"VS", "526.35"}, {"VL", "1035.2"}, {"DG", "0"},
        {"BS", "7573.43"}, {"BL", "1835.2"}, {"BTU", "9408.63"}, {"T", "0.784"}, {"WTL", "5873.2"},
        {"SW", "1350"}, {"L8", "0"}, {"DHL", "0"}, {"QW", "7223.2"}, {"HHEAT", "13.13"},
        {"SQFT", "300"}, {"CUFT", "2400"}, {"ROOMCFM", "314"}, {"DUCTCFM", "400"}, {"DUCTSIZE", "8"},
        {"GRILLSIZE", "12x6"}, {"MULTIPLEDUCTSIZE", "6"}, {"MULTIPLEGRILLSIZE", "10x6"},
        {"NUMSUPPLYRUNS", "2"}, {"ROOMCFMPEROUTLET", "157"}, {"ROOMRETURNDUCT", "10"},
        {"ROOMRETURNGRILL", "14x8"}, {"DUCTNOTE", "Run along the north joist bay"},
    },
    {
        {"S", "Kitchen"}, {"A", "12.50"}, {"B", "12"}, {"H", "8"}, {"L1", "12"}, {"L2", ""}, {"W", "0"},
        {"WS", "0"}, {"WN", "8"}, {"WE", "0"}, {"WW", "10"}, {"ED", "0"}, {"ND", "0"}, {"NP", "2"},
        {"LW", "0"}, {"LF", "160"}, {"DL", "18"}, {"NM", "1"}, {"HP", "0.5"}, {"ASF", "2400"}, {"AL", "600"},
        {"DefaultRoof", "Conditioned Space Above"}, {"DefaultFloor", "Conditioned Space Below"},
        {"DefaultOutsideTemp", "Exposed Walls Below Grade"},
        {"WQ", "234.5"}, {"QR", "0"}, {"QF", "0"}, {"QG", "620.4"}, {"QD", "0"}, {"QS", "980"},
        {"QT", "1834.9"}, {"ISF", "2807.6"}, {"IL", "1000"}, {"VS", "-12.4"}, {"VL", "202.5"}, {"DG", "0"},
        {"BS", "3400.5"}, {"BL", "1202.5"}, {"BTU", "4603"}, {"T", "0.384"}, {"WTL", "2130.5"},
        {"SW", "3170"}, {"L8", "0"}, {"DHL", "0"}, {"QW", "5300.5"}, {"HHEAT", "9.64"},
        {"SQFT", "150.5"}, {"CUFT", "1204"}, {"ROOMCFM", "134"}, {"DUCTCFM", "350"}, {"DUCTSIZE", "7"},
        {"GRILLSIZE", "10x6"}, {"MULTIPLEDUCTSIZE", "0"}, {"MULTIPLEGRILLSIZE", "0"}, {"NUMSUPPLYRUNS", "1"},
        {"ROOMCFMPEROUTLET", "0"}, {"ROOMRETURNDUCT", "8"}, {"ROOMRETURNGRILL", "10x6"}, {"DUCTNOTE", "na"},
    },
    {
        {"S", "Bedroom"}, {"A", "11"}, {"B", "13"}, {"H", "8"}, {"L1", "24"}, {"L2", "11"}, {"W", "0"},
        {"WS", "0"}, {"WN", "0"}, {"WE", "15"}, {"WW", "0"}, {"ED", "0"}, {"ND", "0"}, {"NP", "2"},
        {"LW", "120"}, {"LF", "0"}, {"DL", "30"}, {"NM", "0"}, {"HP", "0"}, {"ASF", "0"}, {"AL", "0"},
        {"DefaultRoof", ""}, {"DefaultFloor", ""}, {"DefaultOutsideTemp", ""},
        {"WQ", "310.2"}, {"QR", "257.4"}, {"QF", "0"}, {"QG", "701.3"}, {"QD", "0"}, {"QS", "612"},
        {"QT", "1880.9"}, {"ISF", "409.6"}, {"IL", "0"}, {"VS", "160"}, {"VL", "300"}, {"DG", "0"},
        {"BS", "2450.49"}, {"BL", "300"}, {"BTU", "2750.49"}, {"T", "0.229"}, {"WTL", "4100.5"},
        {"SW", "1899"}, {"L8", "0"}, {"DHL", "0"}, {"QW", "5999.5"}, {"HHEAT", "10.91"},
        {"SQFT", "143.75"}, {"CUFT", "1144"}, {"ROOMCFM", "92"}, {"DUCTCFM", "400"}, {"DUCTSIZE", "6"},
        {"GRILLSIZE", "10x4"}, {"MULTIPLEDUCTSIZE", "0"}, {"MULTIPLEGRILLSIZE", "0"}, {"NUMSUPPLYRUNS", "1"},
        {"ROOMCFMPEROUTLET", "0"}, {"ROOMRETURNDUCT", "8"}, {"ROOMRETURNGRILL", "10x6"}, {"DUCTNOTE", "na"},
    },
};

} // namespace

// Returns the static table itself, so the reference stays valid for the whole run.
const std::vector<Members> &workedRooms()
{
    return Rooms;
}

const Members &workedDesignValues()
{
    return DesignValues;
}

// Every table entry with a matching name is assigned; the scan does not stop at the first match. A
// name that is not in the table fails the test, and the ASSERT returns from this helper at once,
// so the remaining pairs are not applied.
void setRoomMembers(RoomRecord &room, const Members &members)
{
    for (const auto &[name, text] : members) {
        bool found = false;
        for (const auto &info : RoomRecord::members())
            if (QLatin1StringView(info.name) == QLatin1StringView(name)) {
                room.*info.member = QString::fromUtf8(text);
                found = true;
            }
        ASSERT_TRUE(found) << name;
    }
}

void writeWhole(RoomRecord &room)
{
    // Fills a group only if at least one of its members already holds something. Each empty member
    // in that group is given its default, and a group with nothing set is left empty. For example,
    // a room with only QW set gets "0" in the other 21 result members. Names missing from the
    // table are passed over without failing.
    const auto fill = [&room](std::initializer_list<std::pair<const char *, const char *>> members) {
        bool any = false;
        for (const auto &[name, value] : members)
            for (const auto &info : RoomRecord::members())
                if (QLatin1StringView(info.name) == QLatin1StringView(name) && !(room.*info.member).isEmpty())
                    any = true;
        if (!any)
            return;
        for (const auto &[name, value] : members)
            for (const auto &info : RoomRecord::members())
                if (QLatin1StringView(info.name) == QLatin1StringView(name) && (room.*info.member).isEmpty())
                    room.*info.member = QString::fromLatin1(value);
    };
    fill({{"WQ", "0"}, {"QR", "0"}, {"QF", "0"}, {"QG", "0"}, {"QD", "0"}, {"QS", "0"}, {"QT", "0"},
          {"ISF", "0"}, {"IL", "0"}, {"VS", "0"}, {"VL", "0"}, {"DG", "0"}, {"BS", "0"}, {"BL", "0"},
          {"BTU", "0"}, {"T", "0"}, {"WTL", "0"}, {"SW", "0"}, {"L8", "0"}, {"DHL", "0"}, {"QW", "0"},
          {"HHEAT", "0"}});
    // NUMSUPPLYRUNS defaults to "1" rather than "0", unlike the rest of this group.
    fill({{"SQFT", "0"}, {"CUFT", "0"}, {"ROOMCFM", "0"}, {"NUMSUPPLYRUNS", "1"}, {"ROOMCFMPEROUTLET", "0"}});
}

void putWorkedRooms(RoomList &rooms)
{
    for (size_t k = 0; k < Rooms.size(); ++k) {
        // Rooms are numbered from 1, so worked room k goes to slot k + 1. Slots past the third are
        // not touched.
        RoomRecord &room = rooms[int(k) + 1];
        setRoomMembers(room, DesignValues);
        setRoomMembers(room, JobTotals);
        setRoomMembers(room, Rooms[k]);
    }
}

void saveWorkedJob(JobDatabaseFixture &job)
{
    // The job record carries the customer, both done flags and every design value.
    Fields record{{QStringLiteral("Customername"), FieldValue(QStringLiteral("Jane Smith"))},
                  {QStringLiteral("LoadDone"), FieldValue(QStringLiteral("Y"))},
                  {QStringLiteral("DuctDone"), FieldValue(QStringLiteral("Y"))}};
    for (const auto &[name, text] : DesignValues)
        record.insert(QString::fromLatin1(name), FieldValue(QString::fromUtf8(text)));
    job.addJob(WorkedJobNumber, record);

    // The rows as saving writes them: "0" for an empty value, "na" for an empty name, note or
    // choice.
    QList<Fields> rows;
    // A row is written for every slot up to MaxRooms. Slots without a worked room still get the
    // job totals, so every saved row carries them.
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        RoomRecord room;
        if (slot <= int(Rooms.size())) {
            setRoomMembers(room, DesignValues);
            setRoomMembers(room, JobTotals);
            setRoomMembers(room, Rooms[size_t(slot - 1)]);
        } else {
            setRoomMembers(room, JobTotals);
        }
        Fields row;
        for (const auto &info : RoomRecord::members()) {
            // Only members flagged as stored become columns.
            if (!info.stored)
                continue;
            const QString name = QLatin1StringView(info.name);
            QString value = room.*info.member;
            // S, names ending in NOTE and names starting with Default are saved as "na" when
            // empty. Every other empty value is saved as "0".
            const bool naWhenEmpty = name == QLatin1String("S") || name.endsWith(QLatin1String("NOTE")) ||
                                     name.startsWith(QLatin1String("Default"));
            if (value.isEmpty())
                value = naWhenEmpty ? QStringLiteral("na") : QStringLiteral("0");
            row.insert(name, FieldValue(value));
        }
        // RRnum is stored as a number, not text, and gives the row's slot.
        row.insert(QStringLiteral("RRnum"), FieldValue(slot));
        rows.append(row);
    }
    job.addRooms(WorkedJobNumber, rows);
}

JobRecord workedJobRecord(const JobDatabaseFixture &job)
{
    jobstore::JobCursor cursor;
    cursor.setDatabase(job.folder.jobsDatabase());
    cursor.setAllJobsSource();
    cursor.refresh();
    // A missing job fails the test through EXPECT, not ASSERT, so the function still returns
    // cursor.current().
    EXPECT_TRUE(cursor.findJob(WorkedJobNumber));
    return cursor.current();
}

} // namespace hk::test
