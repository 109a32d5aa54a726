#pragma once
// The rooms a room list offers.

#include "model/Job.h"

#include <QList>
#include <QString>

namespace hk::engine {

struct NamedRoom {
    QString name;
    int number = 0;
    bool operator==(const NamedRoom &) const = default;
};

// The named rooms from room 1 up to the first whose name is blank once trimmed or is "na", each
// with its number.
QList<NamedRoom> namedRooms(const model::Job &job);

} // namespace hk::engine
