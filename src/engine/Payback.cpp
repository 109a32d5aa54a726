/*
 * Checks whether the payback worksheet is filled in and works out the payback results. Both
 * functions read a map from control names to texts. paybackInputsComplete only tests that both
 * names hold text and that each number box has a nonzero leading number. calculatePayback reads
 * the six number boxes, does the comparison in single precision and returns the text for each
 * control. An AppError anywhere in the calculation discards the texts and returns the failure
 * notice instead, so the caller gets either the full set of texts or none.
 */
#include "engine/Payback.h"

#include "platform/AppError.h"
#include "shared/NumberText.h"

namespace hk::worksheets {

// The eight entry boxes in two groups of four, standard system then high efficiency, each as name,
// price, cooling cost, heating cost.
const std::array<const char *, 8> PaybackInputBoxes = {
    "txtStandardName", "txtStandardPrice", "txtStandardCoolingCost", "txtStandardHeatingCost",
    "txtHiEFFName",    "txtHiEFFPrice",    "txtHiEFFCoolingCost",    "txtHiEFFHeatingCost"};

// The order is relied on: calculatePayback reads these six in turn and unpacks them as standard
// price, cooling, heating, then high-efficiency price, cooling, heating.
const std::array<const char *, 6> PaybackNumberBoxes = {
    "txtStandardPrice", "txtStandardCoolingCost", "txtStandardHeatingCost",
    "txtHiEFFPrice",    "txtHiEFFCoolingCost",    "txtHiEFFHeatingCost"};

// The ten result captions; the last five hold the savings after 1, 5, 10, 15 and 20 years.
const std::array<const char *, 10> PaybackResultLabels = {
    "lblPriceDifference", "lblStdAnnualCost",  "lblHiAnnualCost",    "lblAnnualSavingsAmount",
    "lblPaybackPeriod",   "lblSavingsAmount1", "lblSavingsAmount5",  "lblSavingsAmount10",
    "lblSavingsAmount15", "lblSavingsAmount20"};

const QString PaybackFailureNotice = QStringLiteral(
    "Could not perform calculation. Check your numbers and try again.\r"
    "Note: your high efficiency equipment cost should be higher than your standard\r"
    "equipment cost and your high efficiency seasonal costs should be lower\r"
    "than your standard equipment seasonal costs.");

namespace {

QString box(const ControlTexts &boxes, const char *name)
{
    return boxes.value(QLatin1StringView(name));
}

} // namespace

bool paybackInputsComplete(const ControlTexts &boxes)
{
    if (box(boxes, "txtStandardName").isEmpty())
        return false;
    for (const char *name : {"txtStandardPrice", "txtStandardCoolingCost", "txtStandardHeatingCost"})
        if (num::leadingNumber(box(boxes, name)) == 0.0)
            return false;
    if (box(boxes, "txtHiEFFName").isEmpty())
        return false;
    for (const char *name : {"txtHiEFFPrice", "txtHiEFFCoolingCost", "txtHiEFFHeatingCost"})
        if (num::leadingNumber(box(boxes, name)) == 0.0)
            return false;
    return true;
}

PaybackResult calculatePayback(const ControlTexts &boxes)
{
    PaybackResult result;
    try {
        // Sized from PaybackNumberBoxes so the array and the structured binding below follow its
        // order; a box that toSingle cannot read throws AppError and ends in the failure notice.
        std::array<float, PaybackNumberBoxes.size()> v{};
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = num::toSingle(box(boxes, PaybackNumberBoxes[i]));
        const auto [standardPrice, standardCooling, standardHeating, hiPrice, hiCooling, hiHeating] = v;
        // Each step is worked out exactly and then stored into a single, which is what
        // single-precision arithmetic gives; a step beyond the single range throws.
        const float difference = num::toSingle(double(hiPrice) - double(standardPrice));
        const float standardAnnual = num::toSingle(double(standardHeating) + double(standardCooling));
        const float hiAnnual = num::toSingle(double(hiCooling) + double(hiHeating));
        const float savings = num::toSingle(double(standardAnnual) - double(hiAnnual));
        // Only exactly zero is refused here, as the divisor of the period below; it is thrown as
        // AppError so the catch turns it into the failure notice like any other bad step.
        if (savings == 0.0f)
            throw AppError(err::DivisionByZero, QStringLiteral("no annual savings"));
        // Example: standard price 3000 with cooling 400 and heating 600, high efficiency 4000 with
        // 300 and 450. That gives a difference of 1000, annual costs of 1000 and 750, savings of
        // 250 and a period of 4.
        const float period = num::toSingle(double(difference) / double(savings));
        float cumulative[4];
        const int years[4] = {5, 10, 15, 20};
        // The cumulative savings are the annual savings times 5, 10, 15 and 20; with savings of
        // 250 they are 1250, 2500, 3750 and 5000. The one-year figure is the savings itself.
        for (int i = 0; i < 4; ++i)
            cumulative[i] = num::toSingle(double(savings) * years[i]);

        const QString money = QStringLiteral("$###,##0.00");
        const QString plain = QStringLiteral("###,##0.00");
        ControlTexts &t = result.texts;
        // The two prices are written back in different formats: the standard one without grouping
        // (3000 becomes 3000.00), the high-efficiency one with it (4000 becomes 4,000.00).
        t.insert(QStringLiteral("txtStandardPrice"), num::format(standardPrice, QStringLiteral("#####0.00")));
        t.insert(QStringLiteral("txtHiEFFPrice"), num::format(hiPrice, plain));
        t.insert(QStringLiteral("lblPriceDifference"), num::format(difference, money));
        t.insert(QStringLiteral("lblStdAnnualCost"), num::format(standardAnnual, money));
        t.insert(QStringLiteral("lblHiAnnualCost"), num::format(hiAnnual, money));
        t.insert(QStringLiteral("lblAnnualSavingsAmount"), num::format(savings, plain));
        t.insert(QStringLiteral("lblPaybackPeriod"), num::format(period, plain));
        t.insert(QStringLiteral("lblSavingsAmount1"), num::format(savings, money));
        t.insert(QStringLiteral("lblSavingsAmount5"), num::format(cumulative[0], money));
        t.insert(QStringLiteral("lblSavingsAmount10"), num::format(cumulative[1], money));
        t.insert(QStringLiteral("lblSavingsAmount15"), num::format(cumulative[2], money));
        t.insert(QStringLiteral("lblSavingsAmount20"), num::format(cumulative[3], money));
    } catch (const AppError &) {
        // Drops any texts gathered so far, so a failure never shows partial results beside the
        // notice.
        result.texts.clear();
        result.failure = PaybackFailureNotice;
    }
    return result;
}

} // namespace hk::worksheets
