#pragma once
// Moving the current room between its record and the load worksheet.

#include "shared/OpenJob.h"
#include "shared/WorksheetViews.h"

namespace hk::engine {

// The 21 room input boxes into members S to AL of the current room, unchanged.
void SaveRoomInputs(OpenJob &job, const LoadWorksheetView &load);
// The 37 Room Details boxes into the current room, unchanged.
void SaveRoomParameters(OpenJob &job, const LoadWorksheetView &load);
// The current room's 37 design values into the Room Details boxes.
void ShowRoomParameters(const OpenJob &job, LoadWorksheetView &load);
// One value of the current room as the user chose it (a parameter choice): into the room at
// once, so that what shows it can be shown again from the room at any time.
void editCurrentRoom(OpenJob &job, QString RoomRecord::*member, const QString &text);
// Whether the room's parameters are chosen: its below-floor choice made (4 characters or more),
// the one its calculation cannot do without. The parameter line shows the choices from then on,
// and the load worksheet offers the room's calculation.
bool roomParametersChosen(const RoomRecord &room);
// The current room of the job, its number kept within the 30 slots.
const RoomRecord &currentRoomOf(const OpenJob &job);
// The whole current room on the worksheet; a room without choices takes those of the room
// before it.
void ShowRoom(OpenJob &job, LoadWorksheetView &load);
// The named rooms from slot 1 up to the first empty slot, with their slot numbers.
void FillRoomList(const OpenJob &job, LoadWorksheetView &load);

} // namespace hk::engine
