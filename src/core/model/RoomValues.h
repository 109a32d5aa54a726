#pragma once
// The values a user types for a room, one table: the room's name and the 20 numbers of the load
// worksheet's boxes, then the 37 design values of its Room Details. Each row is all the program
// knows of the value: the room's member, the job file's column (which names the member), the
// words the windows and messages name it by, the range a real house gives it and how many
// characters the room table keeps of it; the windows find the box that shows it by its member.
// The captions of a room's results are here too, for the messages that name one.

#include "model/Room.h"
#include "shared/ValueRanges.h"

#include <QAnyStringView>
#include <QString>
#include <array>
#include <optional>
#include <span>

namespace hk::model {

// How many characters the room table keeps of a room's name, of each other value it keeps as text
// (its numbers, results and sizes; a note is kept whole) and of the text of each of its choices.
// The room table's columns have these sizes (jobstore/RoomTableSchema); the default design data
// keeps no default a new job's rooms could not keep (settings/DefaultTableStore).
inline constexpr int RoomNameWidth = 40;
inline constexpr int RoomValueWidth = 21;
inline constexpr int RoomChoiceWidth = 30;

struct RoomValue {
    TypedNumber RoomNumbers::*member; // nullptr for the name (Room::name)
    const char *column;               // the job file's column and the member's name ("A", "TM")
    const char *caption;              // "Room Length"
    std::optional<ValueKind> kind;    // its range; none for the name
    int storedWidth;                  // characters the room table keeps
};

// The room's name and its 20 inputs, in the order of the load worksheet's boxes (and of the job
// file's columns S to AL).
inline constexpr int RoomInputCount = 21;
inline constexpr int RoomDesignValueCount = 37;

// Every value a user types for a room: the inputs, then the design values.
std::span<const RoomValue> roomValues();
std::span<const RoomValue> roomInputValues();
// The row of a value by its column ("HCFM"); nullptr for a value no user types (a result).
const RoomValue *roomValue(QAnyStringView column);

// The texts typed for a room's name and inputs, in the order of roomInputValues().
using RoomInputTexts = std::array<QString, RoomInputCount>;
// `room` with the texts typed for its name and inputs, each number read once into its
// TypedNumber: a text the room holds already keeps the number it was read as, so only what was
// typed since it was shown is read.
Room withTypedInputs(Room room, const RoomInputTexts &typed);

// The caption of a room value or result by its column ("FI": "Duct Insulation Factor"); empty for
// a column the table does not name.
QString roomValueCaption(QAnyStringView column);
// What a typed room value is (its range), by its column: the 20 numbers of the load worksheet and
// the design values of Room Details and the default tables; nothing for the name and the results.
std::optional<ValueKind> roomValueKind(QAnyStringView column);
// A room's value typed as `text`, refused by its caption when outside its range.
std::optional<QString> roomValueOutOfRange(QAnyStringView column, const QString &text);
std::optional<QString> roomValueOutOfRange(QAnyStringView column, const TypedNumber &typed);
std::optional<QString> roomValueOutOfRange(const RoomValue &value, const TypedNumber &typed);

} // namespace hk::model
