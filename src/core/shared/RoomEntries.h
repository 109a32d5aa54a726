#pragma once
// What the duct worksheet's room boxes hold as typed: kept by the job document until the room
// takes it (Save, a step to another room), so never the job's and never unsaved.

#include <QString>

namespace hk {

// The duct worksheet's five room boxes: name, length, width, height and the cooling load.
struct DuctRoomEntries {
    QString name, length, width, height, coolingLoad;
    bool operator==(const DuctRoomEntries &) const = default;
};

} // namespace hk
