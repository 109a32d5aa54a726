/*
 * Turns structure totals into the texts each form's pattern makes, and into the numbers those
 * texts stand for. The numbers are rounded to the form's decimals without making the text. Both
 * give nothing until a room has loads worked out.
 */
#include "model/KeptTotals.h"

#include "shared/NumberText.h"

namespace hk::model {

namespace {

QString keptText(double sum, const TotalForm &form)
{
    return num::format(sum, QLatin1String(form.pattern));
}

} // namespace

StructureTotalTexts structureTotalTexts(const StructureTotals &totals)
{
    return {keptText(totals.SumBTU, GainForm), keptText(totals.SumQW, LossForm), keptText(totals.SumT, TonsForm),
            keptText(totals.SumHHEAT, HydronicForm)};
}

StructureTotalTexts keptTotals(const Job &job)
{
    return job.hasLoads() ? structureTotalTexts(job.structureTotals()) : StructureTotalTexts{};
}

std::optional<double> keptTotalValue(double sum, const TotalForm &form)
{
    const double shown = num::formattedValue(sum, form.decimals);
    // A sum that rounds to 0 in a form that shows 0 as no number counts as none; only the hydronic
    // form keeps 0.
    if (shown == 0.0 && !form.zeroShown)
        return std::nullopt;
    return shown;
}

TotalValues keptTotalValues(const Job &job)
{
    if (!job.hasLoads())
        return {};
    const StructureTotals sums = job.structureTotals();
    return {keptTotalValue(sums.SumBTU, GainForm), keptTotalValue(sums.SumQW, LossForm),
            keptTotalValue(sums.SumT, TonsForm), keptTotalValue(sums.SumHHEAT, HydronicForm)};
}

} // namespace hk::model
