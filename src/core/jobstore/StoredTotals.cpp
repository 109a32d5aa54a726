#include "jobstore/StoredTotals.h"

#include "platform/AppError.h"
#include "shared/NumberText.h"

namespace hk::jobstore {

namespace {
double resultValue(const QString &text)
{
    return num::tryToDouble(text).value_or(0.0);
}
} // namespace

std::optional<double> keptTotalValue(double sum, int decimals, bool zeroShown)
{
    const double shown = num::formattedValue(sum, decimals);
    if (shown == 0.0 && !zeroShown)
        return std::nullopt;
    return shown;
}

bool loadsWorkedOut(const RoomRecord &row)
{
    return num::leadingNumber(row.T) > 0 || num::leadingNumber(row.QW) != 0;
}

model::StructureTotals sumStructureTotals(const RoomList &rows)
{
    // A row adds each of the four results it holds as a number, whether or not the rest of its
    // results are there: a slot named "na" keeps none once emptied, an unfinished room adds 0.
    return model::addUpStructureTotals([&rows](int slot) -> const QString & { return rows[slot].S; },
                                       [&rows](int slot) {
                                           const RoomRecord &row = rows[slot];
                                           return model::RoomShare{resultValue(row.BTU), resultValue(row.QW),
                                                                   resultValue(row.T), resultValue(row.HHEAT)};
                                       });
}

StructureTotalTexts keptTotals(const RoomList &rows)
{
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        if (loadsWorkedOut(rows[slot]))
            return structureTotalTexts(sumStructureTotals(rows));
    return {};
}

TotalValues keptTotalValues(const RoomList &rows, int slot)
{
    const StructureTotalTexts fromRows = keptTotals(rows);
    const model::StructureTotals sums = sumStructureTotals(rows);
    const RoomRecord &kept = rows[slot];
    // The decimals of the pattern a total is kept with (structureTotalTexts), and whether it shows
    // a total of 0 as a number (keptTotalValue).
    const auto value = [](const QString &stored, const QString &rowsText, double sum, int decimals,
                          bool zeroShown) -> std::optional<double> {
        if (stored == rowsText)
            return rowsText.isEmpty() ? std::nullopt : keptTotalValue(sum, decimals, zeroShown);
        try {
            return num::tryToDouble(stored);
        } catch (const AppError &) {
            return std::nullopt;
        }
    };
    return {value(kept.GTHG, fromRows.gain, sums.SumBTU, 0, false),
            value(kept.GTHL, fromRows.loss, sums.SumQW, 0, false),
            value(kept.GTTONS, fromRows.tons, sums.SumT, 3, false),
            value(kept.GTHHEAT, fromRows.hydronic, sums.SumHHEAT, 2, true)};
}

} // namespace hk::jobstore
