#pragma once
// Moving the open job's current room between the document and the load worksheet.

#include "model/JobDocument.h"
#include "shared/RoomRecord.h"
#include "shared/WorksheetViews.h"

namespace hk::engine {

// The 21 room input boxes into the current room: its name, and its inputs as typed, each read
// once into its number (model::TypedNumber).
void SaveRoomInputs(model::JobDocument &document, const LoadWorksheetView &load);
// One value of the current room as the user chose it (a parameter choice): into the room at
// once, so that what shows it can be shown again from the room at any time.
void editCurrentRoom(model::JobDocument &document, QString RoomRecord::*member, const QString &text);
// Whether the room's parameters are chosen: its below-floor choice made (4 characters or more),
// the one its calculation cannot do without. The parameter line shows the choices from then on,
// and the load worksheet offers the room's calculation.
bool roomParametersChosen(const RoomRecord &room);
// A room's hydronic baseboard length as its results show it, after Calculate and when shown
// again alike: in feet with two decimals ("######,###.00"), as the structure total.
QString roomHydronicText(const QString &hheat);
// The current room of the job as its record.
RoomRecord currentRoomOf(const model::JobDocument &document);
// The whole current room on the worksheet; a room without choices takes those of the room
// before it.
void ShowRoom(model::JobDocument &document, LoadWorksheetView &load);
// The named rooms from slot 1 up to the first empty slot, with their slot numbers.
void FillRoomList(const model::JobDocument &document, LoadWorksheetView &load);

} // namespace hk::engine
