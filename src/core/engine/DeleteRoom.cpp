#include "engine/DeleteRoom.h"

#include "engine/CalculateRoom.h"
#include "engine/DuctRoomDisplay.h"
#include "engine/RoomDisplay.h"
#include "engine/RoomLoads.h"
#include "engine/SizeDucts.h"
#include "engine/StructureTotals.h"

#include <algorithm>

namespace hk::engine {

namespace {

// Members holding a job-wide value (the returns and the structure totals) stay in their slot;
// every other member, the room's design values among them, moves with its room.
bool staysInSlot(QString RoomRecord::*member)
{
    static const QString RoomRecord::*const staying[] = {
        &RoomRecord::TOTALCFM,           &RoomRecord::CENTRALRETURNGRILL,
        &RoomRecord::CENTRALRETURNCFM,   &RoomRecord::CENTRALRETURNDUCT,
        &RoomRecord::MULTIPLERETURNGRILL, &RoomRecord::NUMBERRETURNS,
        &RoomRecord::MULTIPLERETURNDUCT, &RoomRecord::MULTIPLERETURNCFM,
        &RoomRecord::GTHG,               &RoomRecord::GTHL,
        &RoomRecord::GTTONS,             &RoomRecord::GTHHEAT,
        &RoomRecord::Reserved29,         &RoomRecord::Reserved47};
    return std::find(std::begin(staying), std::end(staying), member) != std::end(staying);
}

void moveRoom(RoomRecord &to, const RoomRecord &from)
{
    for (const auto &info : RoomRecord::members())
        if (!staysInSlot(info.member))
            to.*info.member = from.*info.member;
}

// The last slot no longer holds a room: no inputs, no ducts, and no results or note either, so
// that it adds nothing to the totals and a room entered there starts clean.
void emptyLastSlot(RoomRecord &room)
{
    room.S = QStringLiteral("na");
    for (QString *member :
         {&room.A, &room.B, &room.H, &room.L1, &room.L2, &room.WN, &room.WE, &room.WW, &room.W,
          &room.WS, &room.ED, &room.ND, &room.NP, &room.LW, &room.LF, &room.DL, &room.NM,
          &room.HP, &room.ASF, &room.AL, &room.SQFT, &room.CUFT, &room.ROOMCFM, &room.DUCTCFM,
          &room.DUCTSIZE, &room.GRILLSIZE, &room.MULTIPLEDUCTSIZE, &room.MULTIPLEGRILLSIZE,
          &room.NUMSUPPLYRUNS, &room.ROOMCFMPEROUTLET, &room.ROOMRETURNGRILL,
          &room.ROOMRETURNCFM, &room.ROOMRETURNDUCT, &room.DUCTNOTE, &room.ROOMNOTE})
        member->clear();
#define HK_CLEAR_RESULT(name) room.name.clear();
    HK_ROOM_RESULTS(HK_CLEAR_RESULT)
#undef HK_CLEAR_RESULT
}

// Calculates the current room, unless it was entered on the duct worksheet alone: it keeps the
// load typed there. The structure totals must lose the deleted room even when this room is not
// calculated (that room, a warning, a value that is no number, no choices made): they are then
// added up from the results the rooms hold.
void recalculate(model::JobDocument &document, LoadWorksheetView &load, DuctWorksheetView &duct, Notices &told)
{
    OpenJob &job = document.records();
    if (loadsWorkedOut(job.Rooms[job.CurrentRoom])
        && CalculateRoom(document, load, duct, told) == CalculateOutcome::Calculated)
        return;
    showStructureTotals(load, sumStructureTotals(job.Rooms));
    StoreTotalsInRooms(job, load);
}

} // namespace

void DeleteRoom(model::JobDocument &document, LoadWorksheetView &load, DuctWorksheetView &duct, const DuctSizeTables &tables,
                const QualityOptions &options, const QString &designData, Notices &told)
{
    OpenJob &job = document.records();
    RoomList &rooms = job.Rooms;
    job.CurrentRoom = static_cast<std::int16_t>(std::clamp<int>(job.CurrentRoom, 1, RoomList::MaxRooms));
    for (int slot = job.CurrentRoom; slot < RoomList::MaxRooms; ++slot)
        moveRoom(rooms[slot], rooms[slot + 1]);
    emptyLastSlot(rooms[RoomList::MaxRooms]);

    ShowRoom(job, load);
    ShowDuctRoom(job, duct);
    const QString &name = rooms[job.CurrentRoom].S;
    if (!name.trimmed().isEmpty() && name != QLatin1String("na")) {
        recalculate(document, load, duct, told);
        SizeDucts(document, load, duct, tables, options, designData, told);
    } else if (job.CurrentRoom == 1) {
        // No room is left to show; the deleted room's totals must not outlive it in any slot, where
        // a save, the cost worksheets and the reports would read them.
        storeTotals(rooms, keptTotals(rooms));
        FillRoomList(job, load);
        FillDuctRoomList(job, duct); // the duct list must not offer the deleted room either
        load.lblRoomGain.clear();
        load.lblRoomLoss.clear();
        load.lblTotalGain.clear();
        load.lblTotalLoss.clear();
        load.LblTotalTons.clear();
        load.lblTotalHydronic.clear();
        load.lblRoomParameters = RoomParametersHint;
    } else {
        --job.CurrentRoom;
        ShowRoom(job, load);
        recalculate(document, load, duct, told);
        ShowDuctRoom(job, duct);
        SizeDucts(document, load, duct, tables, options, designData, told);
    }
}

} // namespace hk::engine
