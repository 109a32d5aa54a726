#include "engine/StorableValues.h"

#include "engine/RoomLoads.h"

#include <cmath>

namespace hk::engine {

namespace {

// The totals a job keeps, held against the limits; none for a job without loads.
model::TotalsBeyond beyondOf(const model::Job &job, const model::StorableLimits &limits)
{
    return model::totalsBeyond(job.hasLoads() ? std::optional(job.structureTotals()) : std::nullopt, limits);
}

// Whether `room`, calculated in `slot` of the job, adds no total the room table cannot keep to
// those beyond their limits already (`before`). Only the room's share of the totals changes: the
// totals are added up again with its new loads in its place, nothing else of the job worked out.
bool resultsFit(const model::Job &job, int slot, const model::Room &room, const model::StorableLimits &limits,
                const model::TotalsBeyond &before)
{
    const RoomLoadOutcome outcome = calculateRoomLoads(room);
    if (outcome.stop != LoadStop::None)
        return true;
    const model::RoomLoadResults &loads = outcome.results;
    const model::StructureTotals totals = model::addUpStructureTotals(
        [&job](int n) -> const QString & { return job.room(n).name; },
        [&](int n) {
            return n == slot ? model::RoomShare{loads.BTU.value(), loads.QW.value(), loads.T.value(), loads.HHEAT.value()}
                             : model::roomShare(job.room(n));
        });
    return !model::totalsBeyond(totals, limits).addsTo(before);
}

// The size of a typed value, as its strict reading gives it; 0 for a text it does not accept.
double numberOf(const model::TypedNumber &typed)
{
    return typed.readsStrictly() ? std::fabs(typed.number()) : 0.0;
}

} // namespace

std::optional<int> roomTooLargeToStore(const model::Job &before, const model::Job &after,
                                       const model::StorableLimits &limits)
{
    if (beyondOf(after, limits).addsTo(beyondOf(before, limits)))
        return 1;
    return std::nullopt;
}

std::optional<qsizetype> valueTooLargeToStore(const model::Job &job, int slot, const QList<TypedValue> &typed,
                                              const model::StorableLimits &limits)
{
    const model::TotalsBeyond before = beyondOf(job, limits);
    model::Room trial = job.room(slot);
    for (const TypedValue &value : typed)
        trial.numbers.*value.member = value.number;
    if (resultsFit(job, slot, trial, limits, before))
        return std::nullopt;
    for (qsizetype index = 0; index < typed.size(); ++index) {
        if (numberOf(typed[index].number) == 0.0)
            continue;
        model::Room without = trial;
        without.numbers.*typed[index].member = model::TypedNumber::ofStandardText(QStringLiteral("0"), 0.0);
        if (resultsFit(job, slot, without, limits, before))
            return index;
    }
    qsizetype largest = typed.size();
    for (qsizetype index = 0; index < typed.size(); ++index)
        if (numberOf(typed[index].number) > (largest < typed.size() ? numberOf(typed[largest].number) : 0.0))
            largest = index;
    return largest;
}

QString valueTooLargeText()
{
    return QStringLiteral("This value is too large: the loads and totals it gives "
                          "could not be saved with the job.\r"
                          "Please check input Value");
}

} // namespace hk::engine
