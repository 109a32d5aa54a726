#include "engine/StructureTotals.h"

#include "shared/AppState.h"
#include "shared/NumberText.h"

namespace hk::engine {

namespace {
double resultValue(const QString &text)
{
    return num::tryToDouble(text).value_or(0.0);
}
} // namespace

StructureTotals sumStructureTotals(const RoomList &rooms)
{
    StructureTotals totals;
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        const RoomRecord &room = rooms[slot];
        // A slot named "na" before the first empty name counts like any other: a deleted room's
        // slot has no results left, and a slot without results adds 0.
        if (room.S.trimmed().isEmpty())
            break;
        totals.SumBTU += resultValue(room.BTU);
        totals.SumQW += resultValue(room.QW);
        totals.SumT += resultValue(room.T);
        totals.SumHHEAT += resultValue(room.HHEAT);
    }
    return totals;
}

void showStructureTotals(LoadWorksheetView &load, const StructureTotals &totals)
{
    load.lblTotalGain = num::format(totals.SumBTU, QStringLiteral("######,###"));
    load.lblTotalLoss = num::format(totals.SumQW, QStringLiteral("######,###"));
    load.LblTotalTons = num::format(totals.SumT, QStringLiteral("#.###"));
    load.lblTotalHydronic = num::format(totals.SumHHEAT, QStringLiteral("######,###.00"));
}

void StoreTotalsInRooms(const LoadWorksheetView &load)
{
    RoomList &rooms = appState().Rooms;
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        RoomRecord &room = rooms[slot];
        room.GTHG = load.lblTotalGain;
        room.GTHL = load.lblTotalLoss;
        room.GTHHEAT = load.lblTotalHydronic;
        room.GTTONS = load.LblTotalTons;
    }
}

} // namespace hk::engine
