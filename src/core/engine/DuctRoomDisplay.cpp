/*
 * Moves the current room between its record and the duct worksheet's boxes. ShowDuctRoom copies
 * the room's texts into the boxes: it rounds the loads, puts "na" in the per-run boxes of a room
 * served by one run, and formats the air handler CFM, then leaves the CFM per ton and its caption
 * to ShowCfmPerTon. SaveDuctRoom writes back only the five boxes the user types into, and only
 * while the worksheet is visible. FillDuctRoomList takes the room list from namedRoomEntries.
 */
#include "engine/DuctRoomDisplay.h"

#include "shared/NumberText.h"

namespace hk::engine {

namespace {

// A whole number, halves to even; a text that is not a number is shown as it stands rather
// than stopping the display.
QString rounded(const QString &text)
{
    const std::optional<double> value = num::tryToDouble(text);
    return value ? num::doubleText(num::roundHalfEven(*value)) : text;
}

QString roundedOrEmpty(const QString &text, const QString &whenEmpty)
{
    return text.isEmpty() ? whenEmpty : rounded(text);
}

// A room served by one run has no per-run values: their boxes read "na".
QString nonZeroOrNa(const QString &text)
{
    return num::leadingNumber(text) != 0 ? text : QStringLiteral("na");
}

} // namespace

void ShowDuctRoom(const OpenJob &job, DuctWorksheetView &duct)
{
    // An empty slot 1 means the job has no rooms, so the boxes are cleared and CurrentRoom is
    // never read.
    if (job.Rooms[1].isEmptySlot()) {
        duct.clearFields();
        return;
    }
    const RoomRecord &room = job.Rooms[job.CurrentRoom];
    duct.txtCurrentRoom = room.S;
    duct.txtSpaceLength = room.A;
    duct.txtSpaceWidth = room.B;
    duct.txtSpaceHeight = room.H;
    // A blank cooling load stays blank, while a blank heating load reads "na"; "1234.5" shows as
    // 1234 and "1235.5" as 1236, since halves round to even.
    duct.txtCoolingBTUH = roundedOrEmpty(room.BTU, QString());
    duct.txtHeatingBTUH = roundedOrEmpty(room.QW, QStringLiteral("na"));
    duct.txtSqFt = room.SQFT;
    duct.txtCuFt = room.CUFT;
    duct.txtAirHandlerCFM = room.TOTALCFM;
    // A room not yet sized shows a room CFM of "0" rather than an empty box.
    duct.txtRoomCFM = room.ROOMCFM.isEmpty() ? QStringLiteral("0") : room.ROOMCFM;
    duct.txtDuctSize = room.DUCTSIZE;
    duct.txtSupplyGrillSize = room.GRILLSIZE;
    duct.txtRoomReturnDuctSize = room.ROOMRETURNDUCT;
    duct.txtRoomReturnGrillSize = room.ROOMRETURNGRILL;
    duct.txtMultipleRunSize = nonZeroOrNa(room.MULTIPLEDUCTSIZE);
    duct.txtSupplyGrillSize2 = nonZeroOrNa(room.MULTIPLEGRILLSIZE);
    // The number of runs shows only from 2 up, so "1", "0" or an empty text all read "na".
    duct.txtNumberofRuns =
        num::leadingNumber(room.NUMSUPPLYRUNS) >= 2 ? room.NUMSUPPLYRUNS : QStringLiteral("na");
    duct.txtMultipleRunCFM = nonZeroOrNa(room.ROOMCFMPEROUTLET);
    duct.txtReturnDuctSize = room.CENTRALRETURNDUCT;
    duct.txtReturnGrillSize = room.CENTRALRETURNGRILL;
    // A note stored as "na" means none and shows as an empty box.
    duct.txtNotes = room.DUCTNOTE == QLatin1String("na") ? QString() : room.DUCTNOTE;
    duct.txtMultipleReturnDuctSize = room.MULTIPLERETURNDUCT;
    duct.txtMultipleReturnGrillSize = room.MULTIPLERETURNGRILL;
    duct.txtMultipleNumberofReturns = room.NUMBERRETURNS;
    duct.txtMultipleCFMPerReturn = roundedOrEmpty(room.MULTIPLERETURNCFM, QString());

    // This replaces the raw total that was set above with its formatted text, but only when there
    // is a total, so an empty one stays empty.
    if (!room.TOTALCFM.isEmpty())
        duct.txtAirHandlerCFM = num::format(room.TOTALCFM, QStringLiteral("######"));

    // This runs last because it sets txtDefaultCFM and its caption from the same record.
    ShowCfmPerTon(duct, room);
}

void ShowCfmPerTon(DuctWorksheetView &duct, const RoomRecord &room)
{
    // With HCFM "400" and DUCTCFM "350" the box shows 400 under the red caption; an HCFM of "0",
    // or one equal to DUCTCFM, shows DUCTCFM under the black one.
    const bool adjusted = num::leadingNumber(room.HCFM) != 0 && room.HCFM != room.DUCTCFM;
    duct.txtDefaultCFM = adjusted ? room.HCFM : room.DUCTCFM;
    if (duct.txtDefaultCFM == room.DUCTCFM) {
        duct.lblDefaultAirHandlerCFM = DefaultCfmCaption;
        duct.lblDefaultAirHandlerCFMRed = false;
    } else {
        MarkCfmPerTonAdjusted(duct);
    }
}

void MarkCfmPerTonAdjusted(DuctWorksheetView &duct)
{
    duct.lblDefaultAirHandlerCFM = AdjustedCfmCaption;
    duct.lblDefaultAirHandlerCFMRed = true;
}

void SaveDuctRoom(OpenJob &job, const DuctWorksheetView &duct)
{
    if (!duct.visible)
        return;
    // Only the name, the three dimensions and the cooling load are written; the sizes the engine
    // computed are left as they are.
    RoomRecord &room = job.Rooms[job.CurrentRoom];
    room.S = duct.txtCurrentRoom;
    room.A = duct.txtSpaceLength;
    room.B = duct.txtSpaceWidth;
    room.H = duct.txtSpaceHeight;
    room.BTU = duct.txtCoolingBTUH;
}

void FillDuctRoomList(const OpenJob &job, DuctWorksheetView &duct)
{
    duct.lstDuctRoom = namedRoomEntries(job.Rooms);
}

} // namespace hk::engine
