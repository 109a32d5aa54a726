#pragma once
// The duct worksheet's room commands as plain functions over the job document and the room values
// the worksheet's boxes hold as typed (TypedDuctRoom), which the window reads and hands in: the
// check of the numeric values, when the calculation is offered, Calculate, the room note and the
// stepping between rooms. The window shows the document and applies the outcome to its buttons
// and focus. What the user is to be told is added to the caller's `told`, which the window shows.

#include "engine/DuctEntriesShown.h"
#include "engine/SizeDucts.h"
#include "shared/CompanySettings.h"
#include "model/JobDocument.h"
#include "shared/Notice.h"
#include "shared/ValueRanges.h"

#include <array>

namespace hk::engine {

// A numeric room value of the duct worksheet: the title under which the check of its box reports,
// its member, and its caption and what it is, for the refusal of a value outside its range.
struct NumericRoomBox {
    const char *checkTitle;
    QString TypedDuctRoom::*entry;
    const char *caption;
    ValueKind kind;
};

// Length, width, height and cooling BTUH, in tab order.
const std::array<NumericRoomBox, 4> &numericRoomBoxes();

// What a command that sizes ducts did.
struct DuctSizingResult {
    enum class Outcome {
        Refused,  // a check failed and was reported; nothing was stored
        NotSized, // stored, but the engine could not size (reported); the room stays due
        Sized,
    };
    Outcome outcome = Outcome::Refused;
    const NumericRoomBox *badBox = nullptr; // the value to correct, when a numeric value refused
};

// While a room's inputs are changed and not calculated (`typedSinceShown`: a key pressed in a room
// box since the room was shown or calculated) it cannot be left: "Please calculate the current
// room". True when it may be left.
bool DuctRoomMayBeLeft(bool typedSinceShown, Notices &told);

// The first numeric room value that is neither blank nor a number; nullptr when none is.
const NumericRoomBox *firstUnreadableBox(const TypedDuctRoom &typed);
// Whether the yellow Calculate is offered after a key released in a room box: all five values
// hold some text (blanks count); after a key in the cooling box, its value is also not 0.
bool calculationOffered(const TypedDuctRoom &typed, bool releasedInCoolingBox);
// The grey Calculate: tells what is missing when the name, a dimension or the load is missing.
void ExplainDuctCalculate(const TypedDuctRoom &typed, Notices &told);
// Tells "Please check input Value" under the first unreadable value's title, or the range of the
// first typed value outside it; nullptr when all four read and the typed ones lie in their ranges.
// A text that is not a number must never reach the rooms. A range checks what the user typed: a
// value as the room shows it (`asShown`: its stored size, its calculated load, which may be below
// 0) is the room's own value, never refused by it.
const NumericRoomBox *refuseUnreadableBox(const TypedDuctRoom &typed, const TypedDuctRoom &asShown, Notices &told);
// The typed values against the document's current room as shown.
const NumericRoomBox *refuseUnreadableBox(const model::JobDocument &document, const TypedDuctRoom &typed,
                                          Notices &told);
// The five typed values into the current room.
void SaveDuctRoom(model::JobDocument &document, const TypedDuctRoom &typed);
// Calculate: checks the four numeric values, stores the five into the current room and sizes its
// ducts and the job's returns, under a hold: the room and the returns say so once.
DuctSizingResult CalculateDuctRoom(model::JobDocument &document, const TypedDuctRoom &typed, DuctDesign &design,
                                   Notices &told);
// A key released in the note box: the note goes into the current room, a change of the job when
// the room has a name (`typedName`, as its box holds it; true then), kept without counting as one
// under a room without a name.
bool StoreDuctNote(model::JobDocument &document, const QString &note, const QString &typedName);
// "New \ Next Room" and "Previous Room": true when the current room moved (the window then shows
// it and puts the focus in the name box), false when refused with a notice.
bool NextDuctRoom(model::JobDocument &document, const TypedDuctRoom &typed, bool typedSinceShown, Notices &told);
bool PreviousDuctRoom(model::JobDocument &document, bool typedSinceShown, Notices &told);

} // namespace hk::engine