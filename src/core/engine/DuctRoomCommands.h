#pragma once
// The duct worksheet's room commands as plain functions over its fields and the job's rooms:
// the check of its numeric boxes, when the calculation is offered, Calculate, the room note and
// the stepping between rooms. The window gathers its fields into the view, calls these, shows
// the view and applies the outcome to its buttons and focus. What the user is to be told is added
// to the caller's `told`, which the window shows.

#include "engine/SizeDucts.h"
#include "shared/CompanySettings.h"
#include "model/JobDocument.h"
#include "shared/Notice.h"
#include "shared/ValueRanges.h"
#include "shared/WorksheetViews.h"

#include <array>

namespace hk::engine {

// A numeric room box of the duct worksheet, the title under which its check reports, its text,
// and its caption and what its value is, for the refusal of a value outside its range.
struct NumericRoomBox {
    const char *name;
    const char *checkTitle;
    QString DuctWorksheetView::*text;
    QString DuctRoomEntries::*entry;
    const char *caption;
    ValueKind kind;
};

// Length, width, height and cooling BTUH, in tab order.
const std::array<NumericRoomBox, 4> &numericRoomBoxes();

// The first numeric room box whose text is neither blank nor a number; nullptr when none is.
const NumericRoomBox *firstUnreadableBox(const DuctWorksheetView &duct);

// Whether the yellow Calculate is offered after a key released in a room box: all five inputs
// hold some text (blanks count); after a key in the cooling box, that box's value is also not 0.
bool calculationOffered(const DuctWorksheetView &duct, bool releasedInCoolingBox);

// The grey Calculate: tells what is missing when the name, a dimension or the load is missing.
void ExplainDuctCalculate(const DuctWorksheetView &duct, Notices &told);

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

// Tells "Please check input Value" under the first unreadable box's title, or the range of the
// first box outside it; nullptr when all four read and lie in their ranges. A text that is not a number must never reach the room records.
const NumericRoomBox *refuseUnreadableBox(const DuctWorksheetView &duct, Notices &told);

// Calculate: checks the four numeric boxes, stores the five inputs into the current room and
// sizes its ducts and the job's returns.
DuctSizingResult CalculateDuctRoom(model::JobDocument &document, LoadWorksheetView &load, DuctWorksheetView &duct,
                                   const DuctSizeTables &tables, const QualityOptions &options, const QString &designData,
                                   Notices &told);

// A key released in the note box: the note goes into the current room. True when the job now
// has unsaved changes (a named room's note).
bool StoreDuctNote(model::JobDocument &document, const DuctWorksheetView &duct);

// While a room's inputs are changed and not calculated it cannot be left: "Please calculate the
// current room". True when it may be left.
bool DuctRoomMayBeLeft(const model::JobDocument &document, Notices &told);

// "New \ Next Room" and "Previous Room": true when the window moved (the focus then goes to the
// name box), false when refused with a notice.
bool NextDuctRoom(model::JobDocument &document, DuctWorksheetView &duct, Notices &told);
bool PreviousDuctRoom(model::JobDocument &document, DuctWorksheetView &duct, Notices &told);

// A pick from the room list: the picked room is shown and typed changes are dropped.
void PickDuctRoom(model::JobDocument &document, DuctWorksheetView &duct, int slot);

// The same over the duct worksheet's room entries as the document keeps them.
const NumericRoomBox *firstUnreadableBox(const DuctRoomEntries &entries);
bool calculationOffered(const DuctRoomEntries &entries, bool releasedInCoolingBox);
void ExplainDuctCalculate(const DuctRoomEntries &entries, Notices &told);
const NumericRoomBox *refuseUnreadableBox(const DuctRoomEntries &entries, Notices &told);
// The five entries into the current room.
void SaveDuctRoom(model::JobDocument &document);
DuctSizingResult CalculateDuctRoom(model::JobDocument &document, DuctDesign &design, Notices &told);
bool StoreDuctNote(model::JobDocument &document, const QString &note);
// Moving between rooms changes only the current room; the window shows it.
bool NextDuctRoom(model::JobDocument &document, Notices &told);
bool PreviousDuctRoom(model::JobDocument &document, Notices &told);
void PickDuctRoom(model::JobDocument &document, int slot);

} // namespace hk::engine