#pragma once
// The duct worksheet's room commands as plain functions over the job document and the room
// entries it keeps for the worksheet (JobDocument::ductRoomEntries): the check of the numeric
// boxes, when the calculation is offered, Calculate, the room note and the stepping between
// rooms. The window shows the document and applies the outcome to its buttons and focus. What the
// user is to be told is added to the caller's `told`, which the window shows.

#include "engine/SizeDucts.h"
#include "shared/CompanySettings.h"
#include "model/JobDocument.h"
#include "shared/Notice.h"
#include "shared/ValueRanges.h"

#include <array>

namespace hk::engine {

// A numeric room box of the duct worksheet, the title under which its check reports, its entry,
// and its caption and what its value is, for the refusal of a value outside its range.
struct NumericRoomBox {
    const char *name;
    const char *checkTitle;
    QString DuctRoomEntries::*entry;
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
    const NumericRoomBox *badBox = nullptr; // the box to correct, when a numeric box refused
};

// While a room's inputs are changed and not calculated it cannot be left: "Please calculate the
// current room". True when it may be left.
bool DuctRoomMayBeLeft(const model::JobDocument &document, Notices &told);

// The first numeric room box whose entry is neither blank nor a number; nullptr when none is.
const NumericRoomBox *firstUnreadableBox(const DuctRoomEntries &entries);
// Whether the yellow Calculate is offered after a key released in a room box: all five entries
// hold some text (blanks count); after a key in the cooling box, its value is also not 0.
bool calculationOffered(const DuctRoomEntries &entries, bool releasedInCoolingBox);
// The grey Calculate: tells what is missing when the name, a dimension or the load is missing.
void ExplainDuctCalculate(const DuctRoomEntries &entries, Notices &told);
// Tells "Please check input Value" under the first unreadable box's title, or the range of the
// first typed box outside it; nullptr when all four read and the typed ones lie in their ranges.
// A text that is not a number must never reach the rooms. A range checks what the user typed:
// an entry as the room shows it (`asShown`: its stored size, its calculated load, which may be
// below 0) is the room's own value, never refused by it.
const NumericRoomBox *refuseUnreadableBox(const DuctRoomEntries &entries, const DuctRoomEntries &asShown,
                                          Notices &told);
// The document's duct room entries, against its current room as shown.
const NumericRoomBox *refuseUnreadableBox(const model::JobDocument &document, Notices &told);
// The five entries into the current room.
void SaveDuctRoom(model::JobDocument &document);
// Calculate: checks the four numeric entries, stores the five into the current room and sizes its
// ducts and the job's returns.
DuctSizingResult CalculateDuctRoom(model::JobDocument &document, DuctDesign &design, Notices &told);
// A key released in the note box: the note goes into the current room. True when the job now
// has unsaved changes (a named room's note).
bool StoreDuctNote(model::JobDocument &document, const QString &note);
// "New \ Next Room" and "Previous Room": true when the current room moved (the window then shows
// it and puts the focus in the name box), false when refused with a notice.
bool NextDuctRoom(model::JobDocument &document, Notices &told);
bool PreviousDuctRoom(model::JobDocument &document, Notices &told);
// A pick from the room list: the picked room becomes current and typed changes are dropped.
void PickDuctRoom(model::JobDocument &document, int slot);

} // namespace hk::engine