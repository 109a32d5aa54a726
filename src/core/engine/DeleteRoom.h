#pragma once
// Removing the current room: the rooms after it move up, the last slot is emptied and both
// worksheets are recalculated and shown again.

#include "engine/SizeDucts.h"
#include "shared/CompanySettings.h"
#include "model/JobDocument.h"
#include "shared/Notice.h"
#include "shared/RoomRecord.h"
#include "shared/WorksheetViews.h"

namespace hk::engine {

// What the calculation and the sizing of the room then shown have to say is added to `told`.
void DeleteRoom(model::JobDocument &document, LoadWorksheetView &load, DuctWorksheetView &duct, const DuctSizeTables &tables,
                const QualityOptions &options, const QString &designData, Notices &told);

// The same over the document alone: the room after it shown next takes the choices of the room
// before it (takeChoicesOfRoomBefore), as the load worksheet shows it.
void DeleteRoom(model::JobDocument &document, DuctDesign &design, Notices &told);

} // namespace hk::engine
