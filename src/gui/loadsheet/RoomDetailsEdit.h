#pragma once
// The Room Details values the user changed in the current room and has not yet applied: kept
// beside the room, never in the boxes, so that the panel can be shown again from the room and its
// edit at any time, and a change the room refuses (a value that cannot be calculated or saved)
// stays for correcting while the room keeps what it had.

#include "model/Room.h"

#include <utility>
#include <vector>

namespace hk::loadsheet {

// A design value of the room: the number an edit changes.
using RoomNumber = model::TypedNumber model::RoomNumbers::*;

class RoomDetailsEdit {
public:
    // The value as typed in the room numbered `room`, read once here; an edit of another room's
    // values replaces what was edited before, which belonged to a room no longer shown.
    void edit(int room, RoomNumber member, const QString &text);
    // The room numbered `number` as the edit leaves it: unchanged when the edit is another room's.
    model::Room appliedTo(int number, model::Room room) const;
    bool isEmpty() const { return m_values.empty(); }
    void clear() { m_values.clear(); }

private:
    int m_room = 0;
    std::vector<std::pair<RoomNumber, model::TypedNumber>> m_values; // in the order first edited
};

} // namespace hk::loadsheet
