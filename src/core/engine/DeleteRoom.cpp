#include "engine/DeleteRoom.h"

#include "engine/CalculateRoom.h"
#include "engine/RoomInputs.h"
#include "engine/RoomLoads.h"
#include "engine/SizeDucts.h"


namespace hk::engine {

namespace {

// The last slot no longer holds a room: no inputs, no ducts, and no results or note either, so
// that it adds nothing to the totals and a room entered there starts clean. Its choices and design
// values stay, as a slot keeps them.
model::Room emptiedLastSlot(model::Room room)
{
    room.name = QStringLiteral("na");
    for (model::TypedNumber *number :
         {&room.numbers.A, &room.numbers.B, &room.numbers.H, &room.numbers.L1, &room.numbers.L2,
          &room.numbers.WN, &room.numbers.WE, &room.numbers.WW, &room.numbers.W, &room.numbers.WS,
          &room.numbers.ED, &room.numbers.ND, &room.numbers.NP, &room.numbers.LW, &room.numbers.LF,
          &room.numbers.DL, &room.numbers.NM, &room.numbers.HP, &room.numbers.ASF, &room.numbers.AL,
          &room.numbers.DUCTCFM, &room.typedCoolingLoad})
        *number = model::TypedNumber();
    room.note.clear();
    room.ductNote.clear();
    room.loads.reset();
    room.ducts.reset();
    return room;
}

// Calculates the current room, unless it was entered on the duct worksheet alone: it keeps the
// load typed there. The structure totals must lose the deleted room even when this room is not
// calculated (that room, a warning, a value that is no number, no choices made): they are then
// added up from the results the rooms hold, as the job keeps them.
void recalculate(model::JobDocument &document, Notices &told)
{
    if (loadsWorkedOut(document.room(document.currentRoom())))
        CalculateRoom(document, told);
}

} // namespace

void DeleteRoom(model::JobDocument &document, DuctDesign &design, Notices &told)
{
    // The shift, the calculation and the sizing change the job in steps; views see it once.
    const model::JobDocument::Hold held(document);
    // Each room after the deleted one moves up whole; the job's returns stay the job's.
    const int deleted = document.currentRoom();
    for (int slot = deleted; slot < model::Job::MaxRooms; ++slot)
        document.setRoom(slot, document.room(slot + 1));
    document.setRoom(model::Job::MaxRooms, emptiedLastSlot(document.room(model::Job::MaxRooms)));

    takeChoicesOfRoomBefore(document);
    const QString &name = document.room(deleted).name;
    if (!name.trimmed().isEmpty() && name != QLatin1String("na")) {
        recalculate(document, told);
        SizeDucts(document, design, told);
    } else if (deleted > 1) {
        document.setCurrentRoom(deleted - 1);
        takeChoicesOfRoomBefore(document);
        recalculate(document, told);
        SizeDucts(document, design, told);
    }
}

} // namespace hk::engine
