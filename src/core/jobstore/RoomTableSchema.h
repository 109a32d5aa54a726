#pragma once
// The layout of the room table: one table `Rooms` for every job of the job database, one row a
// room slot, keyed by the job's number and the slot, followed by the room columns. The columns,
// their order, types and sizes are fixed; the program checks sizes itself because the database
// would store a longer text without complaint.

#include "model/RoomValues.h"
#include "platform/sqlite/FieldDef.h"

#include <QList>
#include <array>

namespace hk::jobstore {

struct RoomColumn {
    const char *name;
    FieldType type; // Integer (16-bit) for RRnum, Text or Memo for the rest
    int size;       // characters for Text, 0 otherwise
};

inline constexpr int RoomColumnCount = 117;
inline constexpr int RoomNameLength = model::RoomNameWidth;   // the room name column S
inline constexpr int RoomValueLength = model::RoomValueWidth; // most other text columns
inline constexpr int StoredRoomSlots = 30;

// The 117 columns in creation order: RRnum first, then one per stored room member.
const std::array<RoomColumn, RoomColumnCount> &roomColumns();

// The column of a room member, or nullptr for a member that is not stored.
const RoomColumn *roomColumnFor(const char *memberName);

// The room columns, as the room table defines them.
QList<FieldDef> roomFieldDefs();

// The room table and its two key columns: the job's number and the room's slot (1 upward, in the
// order the rooms are read back).
inline constexpr const char *RoomsTable = "Rooms";
inline constexpr const char *RoomsJobColumn = "JobNumber";
inline constexpr const char *RoomsSlotColumn = "Slot";

// The statement that makes the room table: the two key columns, then the room columns.
QString roomsTableDefinition();

} // namespace hk::jobstore
