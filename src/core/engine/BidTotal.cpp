#include "engine/BidTotal.h"

#include "shared/NumberText.h"

#include <cmath>

namespace hk::engine {

BidTotalResult bidTotal(const BidPrices &prices)
{
    const double equipment = num::leadingNumber(prices.equipment);
    const double other = num::leadingNumber(prices.other);
    double total = 0.0;
    if (equipment > 0 && other > 0)
        total = equipment + other;
    else if (equipment > 0 && other == 0)
        total = equipment;
    else if (equipment == 0 && other > 0)
        total = other;
    else
        return {};
    if (!std::isfinite(total))
        return {std::nullopt, QStringLiteral("The prices are too large to add up.")};
    return {num::doubleText(total), QString()};
}

std::optional<bool> bidCalculateDue(const QString &own, const BidPrices &prices)
{
    if (prices.equipment.isEmpty() && prices.other.isEmpty())
        return false;
    if (!own.isEmpty())
        return true;
    return std::nullopt;
}

} // namespace hk::engine