#include "engine/StorableValues.h"

#include "engine/CalculateRoom.h"
#include "jobstore/RoomRows.h"
#include "shared/NumberText.h"

#include <QSet>
#include <cmath>

namespace hk::engine {

namespace {

// Whether the calculation adds no value the room table cannot keep to those already there.
bool resultsFit(const model::Job &job, int slot)
{
    const std::optional<model::Job> calculated = calculatedJob(job, slot);
    return !calculated || !roomTooLargeToStore(job, *calculated);
}

// The size of a typed value, as its strict reading gives it; 0 for a text it does not accept.
double numberOf(const model::TypedNumber &typed)
{
    return typed.readsStrictly() ? std::fabs(typed.number()) : 0.0;
}

} // namespace

std::optional<int> roomTooLargeToStore(const model::Job &before, const model::Job &after)
{
    QSet<QString> already;
    for (const jobstore::OversizeValue &value : jobstore::oversizeValues(before))
        already.insert(QStringLiteral("%1 %2").arg(value.slot).arg(value.column));
    for (const jobstore::OversizeValue &value : jobstore::oversizeValues(after))
        if (!already.contains(QStringLiteral("%1 %2").arg(value.slot).arg(value.column)))
            return value.slot;
    return std::nullopt;
}

std::optional<qsizetype> valueTooLargeToStore(const model::Job &job, int slot, const QList<TypedValue> &typed)
{
    model::Job trial = job;
    for (const TypedValue &value : typed)
        trial.room(slot).numbers.*value.member = value.number;
    if (resultsFit(trial, slot))
        return std::nullopt;
    for (qsizetype index = 0; index < typed.size(); ++index) {
        if (numberOf(typed[index].number) == 0.0)
            continue;
        model::Job without = trial;
        without.room(slot).numbers.*typed[index].member = model::TypedNumber::ofStandardText(QStringLiteral("0"), 0.0);
        if (resultsFit(without, slot))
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
