#pragma once
// The layout of a job's room table: one table per saved job, named by the job number and "L",
// holding one row per room slot. The columns, their order, types and sizes are fixed; the program
// checks sizes itself because the database would store a longer text without complaint.

#include "platform/FieldDef.h"

#include <QList>
#include <array>

namespace hk::jobstore {

struct RoomColumn {
    const char *name;
    FieldType type; // Integer (16-bit) for RRnum, Text or Memo for the rest
    int size;       // characters for Text, 0 otherwise
};

inline constexpr int RoomColumnCount = 117;
inline constexpr int RoomNameLength = 40;  // the room name column S
inline constexpr int RoomValueLength = 21; // most other text columns
inline constexpr int StoredRoomSlots = 30;

// The 117 columns in creation order: RRnum first, then one per stored room member.
const std::array<RoomColumn, RoomColumnCount> &roomColumns();

// The column of a room member, or nullptr for a member that is not stored.
const RoomColumn *roomColumnFor(const char *memberName);

// The definition a new room table is created with.
QList<FieldDef> roomFieldDefs();

} // namespace hk::jobstore
