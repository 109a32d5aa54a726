#include "support/JobDatabaseFixture.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobRooms.h"
#include "jobstore/RoomTableReader.h"
#include "platform/files/AppError.h"
#include "shared/NumberText.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace hk;
using namespace hk::jobstore;
using hk::test::Fields;
using hk::test::roomRow;

TEST(RoomTableReader, ReadsRowsInSlotOrderWithNullsAsEmptyText)
{
    test::JobDatabaseFiles fixture;
    QList<Fields> rows;
    // Stored out of slot order; the slot number decides.
    rows.append(roomRow(3, QStringLiteral("Den"), {{"ROOMCFM", FieldValue("80")}}));
    rows.append(roomRow(1, QStringLiteral("Kitchen"),
                        {{"A", FieldValue("12")}, {"ROOMCFM", FieldValue("120")}, {"DUCTNOTE", FieldValue("6 inch")},
                         {"B", FieldValue::null()}, {"GTHG", FieldValue("24000")}}));
    rows.append(roomRow(2, QStringLiteral("na"), {{"ROOMNOTE", FieldValue("na")}}));
    rows.append(roomRow(4, QStringLiteral("NA")));
    fixture.addRooms(25, rows);

    RoomList rooms;
    rooms[31].S = QStringLiteral("stale");
    const jobstore::RoomTableRead read = jobstore::readRoomTable(fixture.folder.jobsDatabase(), 25, rooms);
    ASSERT_FALSE(read.failure.has_value()) << read.failure->what();
    EXPECT_EQ(read.slotsFilled, 4);
    EXPECT_EQ(rooms[1].S, QStringLiteral("Kitchen"));
    EXPECT_EQ(rooms[1].A, QStringLiteral("12"));
    EXPECT_EQ(rooms[1].B, QString()); // Null: empty, and the rest of the row still read
    EXPECT_EQ(rooms[1].GTHG, QStringLiteral("24000"));
    EXPECT_EQ(rooms[1].DUCTNOTE, QStringLiteral("6 inch"));
    EXPECT_EQ(rooms[1].ROOMRETURNCFM, QStringLiteral("120"));
    EXPECT_EQ(rooms[2].S, QString()); // "na" is an empty slot
    EXPECT_EQ(rooms[2].ROOMNOTE, QStringLiteral("na"));
    EXPECT_EQ(rooms[3].S, QStringLiteral("Den"));
    EXPECT_EQ(rooms[3].ROOMRETURNCFM, QStringLiteral("80"));
    EXPECT_EQ(rooms[4].S, QStringLiteral("NA"));
    EXPECT_EQ(rooms[31].S, QString()); // emptied before the read
}

TEST(RoomTableReader, FailuresKeepWhatWasRead)
{
    test::JobDatabaseFiles fixture;
    fixture.addRooms(7, {});
    QList<Fields> many;
    for (int slot = 1; slot <= 35; ++slot)
        many.append(roomRow(slot, QStringLiteral("Room %1").arg(slot)));
    fixture.addRooms(8, many);

    RoomList rooms;
    jobstore::RoomTableRead read = jobstore::readRoomTable(fixture.folder.jobsDatabase(), 99, rooms); // no job
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.slotsFilled, 0);

    read = jobstore::readRoomTable(fixture.folder.jobsDatabase(), 7, rooms); // no rows
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.failure->number(), err::NoCurrentRecord);
    // "Error getting job data: 3021" says which job lacks its rooms, in which file, and what to do.
    EXPECT_EQ(num::errorNumberText(*read.failure),
              QStringLiteral(" 3021\rJob 7 has no rooms stored in LPROJECTS.MDB in %1: the file lost them or was "
                             "changed by another program.\rRepair the file (Setup, Program Maintenance: Repair Project "
                             "Database): the job is given its 30 rooms again, empty, with the job's own design "
                             "conditions, for its rooms to be entered again.")
                  .arg(QDir::toNativeSeparators(QDir::cleanPath(fixture.folder.path()))));

    read = jobstore::readRoomTable(fixture.folder.jobsDatabase(), 8, rooms); // one row more than there are slots
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.slotsFilled, 34);
    EXPECT_EQ(rooms[34].S, QStringLiteral("Room 34"));
    EXPECT_EQ(read.slotCounter, 35);
}

// A job is read whole or not at all: its rooms as its rows keep them (a slot without a room "na",
// as the file keeps it), or the failure the user is told, nothing of the job taken.
TEST(RoomTableReader, AJobIsReadWithItsRoomsOrItsFailureIsTold)
{
    test::JobDatabaseFiles fixture;
    for (const int job : {5, 6, 7})
        fixture.addJob(job, {{"Customername", FieldValue(QStringLiteral("Customer %1").arg(job))}});
    fixture.addRooms(5, {roomRow(1, QStringLiteral("Hall")), roomRow(2, QStringLiteral("na"))});
    const QString jobs = fixture.folder.jobsDatabase();

    const std::optional<jobstore::JobRead> read = jobstore::readJob(jobs, 5, std::nullopt, {});
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->job.room(1).name, QStringLiteral("Hall"));
    EXPECT_EQ(read->job.room(2).name, QStringLiteral("na"));
    EXPECT_EQ(read->job.room(3).name, QString());
    EXPECT_TRUE(read->told.isEmpty());
    EXPECT_FALSE(jobstore::readJob(jobs, 8, std::nullopt, {}).has_value()) << "no record: no job";

    QList<Fields> many;
    for (int slot = 1; slot <= 35; ++slot)
        many.append(roomRow(slot, QStringLiteral("Room %1").arg(slot)));
    fixture.addRooms(7, many);
    for (const int job : {7, 6}) { // more rows than slots; no rows at all
        try {
            jobstore::readJob(jobs, job, std::nullopt, {});
            ADD_FAILURE() << "job " << job << " read";
        } catch (const AppError &failure) {
            const Notice told = jobstore::jobDataFailure(failure);
            EXPECT_TRUE(told.text.startsWith(QStringLiteral("Error getting job data:  "))) << job;
            EXPECT_EQ(told.title, QStringLiteral("Database Error"));
        }
    }
}

// The U-factors a record holds none of (written at a job's first save only) come from the defaults
// of the job's quality, which are asked only then; those it holds stay. Defaults that cannot be
// read leave them empty, and what they tell is told with the job.
TEST(RoomTableReader, TheUFactorsARecordLacksComeFromTheDefaultsOfItsQuality)
{
    test::JobDatabaseFiles fixture;
    fixture.addJob(5, {{"Customername", FieldValue("Held")}, {"OptnButton", FieldValue("Best")},
                       {"U1B", FieldValue("0.1")}, {"UFB", FieldValue("0.2")}, {"UFC", FieldValue("0.3")}});
    fixture.addJob(6, {{"Customername", FieldValue("Lacking")}, {"OptnButton", FieldValue("Poor")},
                       {"UFB", FieldValue("0.25")}});
    for (const int job : {5, 6})
        fixture.addRooms(job, {roomRow(1, QStringLiteral("Hall"))});
    const QString jobs = fixture.folder.jobsDatabase();
    QList<model::ConstructionQuality> asked;
    const model::UFactorDefaults defaults = [&asked](model::ConstructionQuality quality, Notices &) {
        asked << quality;
        return std::optional(model::UnheldUFactors{QStringLiteral("0.07"), QStringLiteral("0.09"), QStringLiteral("0.1")});
    };
    const auto uFactors = [](const model::Job &job) {
        return QStringList{job.conditions.U1B, job.conditions.UFB, job.conditions.UFC};
    };

    EXPECT_EQ(uFactors(readJob(jobs, 5, defaults)), (QStringList{"0.1", "0.2", "0.3"}));
    EXPECT_TRUE(asked.isEmpty()) << "a record holding all three asks for nothing";
    const std::optional<JobRead> lacking = readJob(jobs, 6, std::nullopt, defaults);
    ASSERT_TRUE(lacking.has_value());
    EXPECT_EQ(uFactors(lacking->job), (QStringList{"0.07", "0.25", "0.1"}));
    EXPECT_EQ(asked, QList<model::ConstructionQuality>{model::ConstructionQuality::Poor});
    EXPECT_TRUE(lacking->told.isEmpty());

    const model::UFactorDefaults unreadable = [](model::ConstructionQuality, Notices &told) {
        told << Notice{QStringLiteral("The default table DEFUFACTORS could not be read."), QStringLiteral("Job Defaults")};
        return std::optional<model::UnheldUFactors>();
    };
    const std::optional<JobRead> named = readJob(jobs, 6, std::nullopt, unreadable);
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(uFactors(named->job), (QStringList{"", "0.25", ""}));
    ASSERT_EQ(named->told.size(), 1);
    EXPECT_EQ(named->told[0].title, QStringLiteral("Job Defaults"));
}
