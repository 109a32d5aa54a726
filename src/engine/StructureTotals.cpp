#include "engine/StructureTotals.h"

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
    const StructureTotalTexts texts = structureTotalTexts(totals);
    load.lblTotalGain = texts.gain;
    load.lblTotalLoss = texts.loss;
    load.LblTotalTons = texts.tons;
    load.lblTotalHydronic = texts.hydronic;
}

void StoreTotalsInRooms(OpenJob &job, const LoadWorksheetView &load)
{
    storeTotals(job.Rooms, {load.lblTotalGain, load.lblTotalLoss, load.LblTotalTons, load.lblTotalHydronic});
}

} // namespace hk::engine
