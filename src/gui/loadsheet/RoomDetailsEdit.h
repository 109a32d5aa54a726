#pragma once
// The Room Details values the user changed in the current room and has not yet applied: kept
// beside the room, never in the boxes, so that the panel can be shown again from the room and its
// edit at any time, and a change the room refuses (a value that cannot be calculated or saved)
// stays for correcting while the room keeps what it had.

#include "shared/RoomRecord.h"

#include <utility>
#include <vector>

namespace hk::loadsheet {

// A text member of the room: the value an edit changes.
using RoomText = QString RoomRecord::*;

class RoomDetailsEdit {
public:
    void edit(RoomText member, const QString &text);
    // The room as the edit leaves it.
    RoomRecord appliedTo(RoomRecord room) const;
    void applyTo(RoomRecord &room) const;
    bool isEmpty() const { return m_values.empty(); }
    void clear() { m_values.clear(); }

private:
    std::vector<std::pair<RoomText, QString>> m_values; // in the order first edited
};

} // namespace hk::loadsheet
