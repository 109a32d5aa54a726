/*
 * Reads a stored job's room rows as numbers to give its structure totals. Each row's four result
 * texts become a share for model::addUpStructureTotals, and the total texts appear only once some
 * row has loads worked out. keptTotalValues checks each total a slot stores against the text the
 * rows give.
 */
#include "jobstore/StoredTotals.h"

#include "platform/files/AppError.h"
#include "shared/NumberText.h"

namespace hk::jobstore {

namespace {
// A result text that is not a number reads as 0, so an emptied or unfinished row adds nothing.
double resultValue(const QString &text)
{
    return num::tryToDouble(text).value_or(0.0);
}
} // namespace

bool loadsWorkedOut(const RoomRecord &row)
{
    // Tons must be above 0, while any heat loss other than 0 counts, a negative one included.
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
    // One row with worked-out loads is enough; with none, every total text stays empty.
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
    const auto value = [](const QString &stored, const QString &rowsText, double sum,
                          const model::TotalForm &form) -> std::optional<double> {
        // When the stored text equals the rows' text, the number comes from the sum rounded by the
        // total's form, not from the text; both empty means no total is kept.
        if (stored == rowsText)
            return rowsText.isEmpty() ? std::nullopt : model::keptTotalValue(sum, form);
        // Otherwise the slot's own text is read, and a text that is no number gives none.
        try {
            return num::tryToDouble(stored);
        } catch (const AppError &) {
            return std::nullopt;
        }
    };
    return {value(kept.GTHG, fromRows.gain, sums.SumBTU, model::GainForm),
            value(kept.GTHL, fromRows.loss, sums.SumQW, model::LossForm),
            value(kept.GTTONS, fromRows.tons, sums.SumT, model::TonsForm),
            value(kept.GTHHEAT, fromRows.hydronic, sums.SumHHEAT, model::HydronicForm)};
}

} // namespace hk::jobstore
