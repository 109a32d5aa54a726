#include "engine/BidTotal.h"

#include "shared/NumberText.h"

#include <cmath>

namespace hk::engine {

namespace {

// A price as the bid reads it: a text that is one number whole, thousands separators among its
// digits ("4,250"), is that number; any other text the number it leads with, blanks skipped
// ("1 000", "12abc").
double priceValue(const QString &text)
{
    return num::tryToDouble(text).value_or(num::leadingNumber(text));
}

} // namespace

BidTotalResult bidTotal(const BidPrices &prices)
{
    const double equipment = priceValue(prices.equipment);
    const double other = priceValue(prices.other);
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

namespace {

const QString Money = QStringLiteral("$###,##0.00");

// The sum the prices give, none where bidTotal gives no total.
std::optional<double> pricesSum(const BidPrices &prices)
{
    const BidTotalResult result = bidTotal(prices);
    if (!result.total)
        return std::nullopt;
    return priceValue(*result.total);
}

// The same amount to the cent, as printed.
bool sameAmount(double a, double b)
{
    return std::fabs(a - b) < 0.005;
}

} // namespace

bool totalFollowsPrices(const QString &total, const BidPrices &prices)
{
    if (total.trimmed().isEmpty())
        return true;
    const std::optional<double> sum = pricesSum(prices);
    return sum && sameAmount(priceValue(total), *sum);
}

std::optional<TotalMismatch> typedTotalMismatch(const QString &total, const BidPrices &prices)
{
    const std::optional<double> sum = pricesSum(prices);
    if (total.trimmed().isEmpty() || !sum)
        return std::nullopt;
    const double typed = priceValue(total);
    if (sameAmount(typed, *sum))
        return std::nullopt;
    return TotalMismatch{num::format(typed, Money), num::format(*sum, Money)};
}

QString typedTotalQuestion(const TotalMismatch &mismatch)
{
    return QStringLiteral("The total, %1, is not the sum of the prices, %2.\r"
                          "Use the sum of the prices, or keep the typed total?")
        .arg(mismatch.total, mismatch.sum);
}

QString typedTotalNote(const TotalMismatch &mismatch)
{
    return QStringLiteral("Typed total: the prices add up to %1").arg(mismatch.sum);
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