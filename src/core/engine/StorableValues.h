#pragma once
// Values the job cannot store. The room table keeps the structure totals in every row, in columns
// of fixed size, so a typed value so large that the totals its room's calculation gives would not
// fit makes every later save of the job fail. Such a value is refused where it is typed, before
// anything is calculated, so a job that was calculated can always be saved. What the file keeps
// comes from the job store as the limits of each total (jobstore::storableLimits).

#include "model/Job.h"
#include "model/StorableLimits.h"

#include <QList>
#include <QString>
#include <optional>

namespace hk::engine {

// A room number as typed in its box, read once.
struct TypedValue {
    model::TypedNumber model::RoomNumbers::*member;
    model::TypedNumber number;
};

// Whether the calculation of room `slot`, with the typed values in place, gives results the
// room table can keep. nullopt when they fit (or when the calculation would stop, which it says
// itself); otherwise the index of the value to blame: the first, in the order given, that lets
// them fit were it 0, else the largest. typed.size() when none is to blame (the value was in the
// room before). The room is calculated on its own, the job never copied.
std::optional<qsizetype> valueTooLargeToStore(const model::Job &job, int slot, const QList<TypedValue> &typed,
                                              const model::StorableLimits &limits);

// Room 1, which keeps the totals first, when `after` keeps a total the room table cannot keep that
// `before` did not; nullopt when there is none.
std::optional<int> roomTooLargeToStore(const model::Job &before, const model::Job &after,
                                       const model::StorableLimits &limits);

// The message under the refused box's title.
QString valueTooLargeText();

} // namespace hk::engine
