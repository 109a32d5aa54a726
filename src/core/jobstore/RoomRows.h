#pragma once
// What the room table stores for a room slot: the stored substitutes of empty members, the check
// that every value fits its column, and the values of one row in column order.

#include "jobstore/RoomTableSchema.h"
#include "jobstore/RoomTexts.h"
#include "model/Job.h"
#include "model/StorableLimits.h"
#include "platform/sqlite/FieldValue.h"
#include "platform/sqlite/Utf8Texts.h"
#include "jobstore/RoomRecord.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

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
// The same for a job's rooms as they would be stored.
QList<OversizeValue> oversizeValues(const model::Job &job);

// The user's message for a value that does not fit, naming the room and what is too long.
QString oversizeMessage(const OversizeValue &value);

// How many characters the room table keeps of a member: the size of its text column; 0 for a
// member kept whole (a note) or not stored.
int storedLength(QString RoomRecord::*member);
// The same by the column's name ("TM").
int storedLength(QLatin1StringView columnName);

// How large each structure total may grow for the room table to keep it: the bounds of its kept
// number, worked out once from its column's width and its pattern. The windows hand them to the
// engine's check of what a calculation would store.
const model::StorableLimits &storableLimits();

// The values of one row, in the order of roomColumns(): the slot number, then the members.
QList<FieldValue> roomRowValues(const RoomRecord &room, int slot);

// The job's 30 rows as a save writes them, made once from the typed job before anything is written:
// each row's texts in UTF-8, ready to be bound; the values longer than their column; and the
// rooms and returns as the file keeps them once written, worked out without reading a text back.
class StoredRows {
public:
    explicit StoredRows(const model::Job &job);

    // The text of a column (1 onward; column 0 is the slot's number) of slot 1 to 30.
    QByteArrayView text(int slot, int column) const { return m_texts.at((slot - 1) * (RoomColumnCount - 1) + column - 1); }
    const QList<OversizeValue> &oversize() const { return m_oversize; }
    // The structure totals every row keeps, as stored.
    const StructureTotalTexts &totals() const { return m_totals; }
    // The job's rooms and returns as reading its rows back gives them; moved out of rows no longer
    // needed.
    void keepIn(model::Job &job) const &;
    void keepIn(model::Job &job) &&;

private:
    Utf8Texts m_texts;
    QList<OversizeValue> m_oversize;
    StructureTotalTexts m_totals;
    std::array<model::Room, model::Job::MaxRooms> m_kept;
    std::optional<model::ReturnSizing> m_keptReturns;
};

} // namespace hk::jobstore
