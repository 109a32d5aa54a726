/*
 * Lists the job's named rooms with their numbers, stopping at the first blank or "na" name, so
 * named rooms after a gap are left out.
 */
#include "engine/NamedRooms.h"

namespace hk::engine {

QList<NamedRoom> namedRooms(const model::Job &job)
{
    QList<NamedRoom> rooms;
    for (int number = 1; number <= model::Job::MaxRooms; ++number) {
        const QString &name = job.room(number).name;
        if (name.trimmed().isEmpty() || name == QLatin1String("na"))
            break;
        rooms.append({name, number});
    }
    return rooms;
}

} // namespace hk::engine
