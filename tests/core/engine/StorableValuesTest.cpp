// What a calculation would give that the job file cannot keep is found from the structure totals
// alone, held against the limits the job store works out from its columns: the same answer as
// making every row of the job and measuring each text against its column, and the job never
// copied.

#include "EngineFixture.h"
#include "WorkedRoom.h"
#include "engine/StorableValues.h"
#include "jobstore/RoomRows.h"
#include "jobstore/RoomTexts.h"
#include "model/Job.h"

#include <QSet>

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

#include "RoomLoadCases.inc"

// The rows' answer: whether the calculation of `slot` with the typed values adds a text longer
// than its column to those the job's rows already hold (the way a save finds it).
bool keptByTheRows(const model::Job &job, int slot, const QList<TypedValue> &typed)
{
    model::Job before = job;
    for (const TypedValue &value : typed)
        before.room(slot).numbers.*value.member = value.number;
    const RoomLoadOutcome outcome = calculateRoomLoads(before.room(slot));
    if (outcome.stop != LoadStop::None)
        return true;
    model::Job after = before;
    after.room(slot).loads = outcome.results;
    QSet<QString> already;
    for (const jobstore::OversizeValue &value : jobstore::oversizeValues(before))
        already.insert(QStringLiteral("%1 %2").arg(value.slot).arg(value.column));
    for (const jobstore::OversizeValue &value : jobstore::oversizeValues(after))
        if (!already.contains(QStringLiteral("%1 %2").arg(value.slot).arg(value.column)))
            return false;
    return true;
}

// A job of two calculated rooms and a third, the Hall, to calculate.
model::Job twoRoomsAndAHall()
{
    model::Job job;
    for (int slot = 1; slot <= 3; ++slot) {
        job.room(slot) = workedRoom(kWorkedRooms[slot == 3 ? 2 : slot - 1]);
        if (slot < 3)
            job.room(slot).loads = calculateRoomLoads(job.room(slot)).results;
    }
    return job;
}

QList<TypedValue> typed(model::TypedNumber model::RoomNumbers::*member, double value)
{
    return {{member, model::TypedNumber(QString::number(value, 'f', 12))}};
}

TEST(StorableValues, TheTotalsLimitsGiveTheRowsAnswerWithoutCopyingTheJob)
{
    const model::StorableLimits &limits = jobstore::storableLimits();
    int refused = 0, taken = 0;
    const auto check = [&](const model::Job &job, const QList<TypedValue> &values, const char *what, double value) {
        SCOPED_TRACE(std::string(what) + " " + std::to_string(value));
        const bool kept = keptByTheRows(job, 3, values);
        const std::uint64_t copiesBefore = model::JobCopies::made();
        const std::optional<qsizetype> blamed = valueTooLargeToStore(job, 3, values, limits);
        EXPECT_EQ(model::JobCopies::made(), copiesBefore) << "the job was copied";
        EXPECT_EQ(!blamed, kept);
        if (blamed) {
            EXPECT_EQ(*blamed, 0) << "the one value typed is to blame";
        }
        ++(kept ? taken : refused);
    };
    const model::Job job = twoRoomsAndAHall();
    // The appliances' gain drives the cooling totals across their bounds either side of zero, a
    // hydronic output near 0 the hydronic length across its own.
    for (double gain = 1e12; gain < 1e18; gain *= 1.37) {
        check(job, typed(&model::RoomNumbers::ASF, gain), "ASF", gain);
        check(job, typed(&model::RoomNumbers::ASF, -gain), "ASF", -gain);
    }
    for (double output = 1e-6; output > 1e-16; output /= 1.53)
        check(job, typed(&model::RoomNumbers::HYDR, output), "HYDR", output);
    // A job whose totals are too large already: a calculation that leaves them so adds nothing.
    model::Job huge = job;
    huge.room(1).numbers.ASF = model::TypedNumber(QStringLiteral("90000000000000000"));
    huge.room(1).loads = calculateRoomLoads(huge.room(1)).results;
    ASSERT_TRUE(huge.room(1).loads);
    for (double gain : {1.0, 5e15, 9e16})
        check(huge, typed(&model::RoomNumbers::ASF, gain), "ASF beside a huge room", gain);
    EXPECT_GT(refused, 10);
    EXPECT_GT(taken, 10);
}

TEST(StorableValues, ApplyingToAllRoomsNamesRoomOneWhenATotalGrowsBeyondItsColumn)
{
    const model::StorableLimits &limits = jobstore::storableLimits();
    const model::Job before = twoRoomsAndAHall();
    for (const double gain : {150.0, 1e14, 3e15, 2e16}) {
        SCOPED_TRACE(gain);
        model::Job after = before;
        after.room(2).numbers.ASF = model::TypedNumber(QString::number(gain, 'f', 0));
        after.room(2).loads = calculateRoomLoads(after.room(2)).results;
        QSet<QString> already;
        for (const jobstore::OversizeValue &value : jobstore::oversizeValues(before))
            already.insert(value.column);
        std::optional<int> first;
        for (const jobstore::OversizeValue &value : jobstore::oversizeValues(after))
            if (!first && !already.contains(value.column))
                first = value.slot;
        EXPECT_EQ(roomTooLargeToStore(before, after, limits), first);
    }
}

} // namespace
