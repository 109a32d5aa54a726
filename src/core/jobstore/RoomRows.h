#pragma once
// What the room table stores for a room slot: the stored substitutes of empty members, the check
// that every value fits its column, and the values of one row in column order.

#include "jobstore/RoomTableSchema.h"
#include "platform/FieldValue.h"
#include "shared/RoomRecord.h"

#include <QList>
#include <QString>

namespace hk::jobstore {

// Gives every empty stored member its stored substitute: "na" for the name and the two notes,
// the room's own HCFM for DUCTCFM, "0" for the rest. The three room parameter choice texts have
// none, but become "na" in a slot whose name is "na". Members without a column stay untouched.
void applyStoredSubstitutes(RoomRecord &room);

struct OversizeValue {
    int slot = 0;
    QString column;
    int size = 0;   // the column's size in characters
    int length = 0; // the value's length
};

// Every stored value of slots 1 to 30 that is longer than its column.
QList<OversizeValue> oversizeValues(const RoomList &rooms);

// The user's message for a value that does not fit, naming the room and what is too long.
QString oversizeMessage(const OversizeValue &value);

// How many characters the room table keeps of a member: the size of its text column; 0 for a
// member kept whole (a note) or not stored.
int storedLength(QString RoomRecord::*member);
// The same by the column's name ("TM").
int storedLength(QLatin1StringView columnName);

// The values of one row, in the order of roomColumns(): the slot number, then the members.
QList<FieldValue> roomRowValues(const RoomRecord &room, int slot);

} // namespace hk::jobstore
