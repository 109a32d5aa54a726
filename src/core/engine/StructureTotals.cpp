#include "engine/StructureTotals.h"

#include "engine/CalculateRoom.h"
#include "platform/AppError.h"
#include "shared/NumberText.h"

namespace hk::engine {

namespace {
double resultValue(const QString &text)
{
    return num::tryToDouble(text).value_or(0.0);
}

// A total kept with `decimals` decimals as the number its text stands for. The patterns
// "######,###" and "#.###" show a total of 0 as "" and ".", which are none; the hydronic length's
// shows it as "0.00".
std::optional<double> keptValue(double sum, int decimals, bool zeroShown)
{
    const double shown = num::formattedValue(sum, decimals);
    if (shown == 0.0 && !zeroShown)
        return std::nullopt;
    return shown;
}
} // namespace

StructureTotals sumStructureTotals(const RoomList &rooms)
{
    // A record adds each of the four results it holds as a number, whether or not the rest of its
    // results are there: a slot named "na" keeps none once emptied, an unfinished room adds 0.
    return model::addUpStructureTotals([&rooms](int slot) -> const QString & { return rooms[slot].S; },
                                       [&rooms](int slot) {
                                           const RoomRecord &room = rooms[slot];
                                           return model::RoomShare{resultValue(room.BTU), resultValue(room.QW),
                                                                   resultValue(room.T), resultValue(room.HHEAT)};
                                       });
}

StructureTotalTexts keptTotals(const RoomList &rooms)
{
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        if (loadsWorkedOut(rooms[slot]))
            return structureTotalTexts(sumStructureTotals(rooms));
    return {};
}

TotalValues keptTotalValues(const RoomList &rooms, int slot)
{
    const StructureTotalTexts fromRooms = keptTotals(rooms);
    const StructureTotals sums = sumStructureTotals(rooms);
    const RoomRecord &kept = rooms[slot];
    // The decimals of the pattern a total is kept with (structureTotalTexts), and whether it shows
    // a total of 0 as a number (keptValue).
    const auto value = [](const QString &stored, const QString &roomsText, double sum, int decimals,
                          bool zeroShown) -> std::optional<double> {
        if (stored == roomsText)
            return roomsText.isEmpty() ? std::nullopt : keptValue(sum, decimals, zeroShown);
        try {
            return num::tryToDouble(stored);
        } catch (const AppError &) {
            return std::nullopt;
        }
    };
    return {value(kept.GTHG, fromRooms.gain, sums.SumBTU, 0, false),
            value(kept.GTHL, fromRooms.loss, sums.SumQW, 0, false),
            value(kept.GTTONS, fromRooms.tons, sums.SumT, 3, false),
            value(kept.GTHHEAT, fromRooms.hydronic, sums.SumHHEAT, 2, true)};
}

TotalValues keptTotalValues(const model::Job &job)
{
    if (!job.hasLoads())
        return {};
    const StructureTotals sums = job.structureTotals();
    return {keptValue(sums.SumBTU, 0, false), keptValue(sums.SumQW, 0, false), keptValue(sums.SumT, 3, false),
            keptValue(sums.SumHHEAT, 2, true)};
}

} // namespace hk::engine
