/*
 * Works out the payback analysis from the worksheet's texts and stores its results as formatted
 * texts in the job. calculatePayback reads the six number boxes (readPaybackInputs), refuses a
 * value outside the range of money (paybackRangeRefusal), then runs paybackSteps, which keeps each
 * sum to the digits its terms are known to. storePaybackResults formats those results into the
 * job's payback record, and paybackPeriodShown later turns the stored period into "At once" or
 * "Never" from the stored signs.
 */
#include "engine/Payback.h"

#include "platform/files/AppError.h"
#include "shared/NumberText.h"
#include "shared/ValueRanges.h"

#include <algorithm>
#include <cmath>

namespace hk::engine {

const QString PaybackFailureNotice = QStringLiteral(
    "Could not perform calculation. Check your numbers and try again.\r"
    "Note: your high efficiency equipment cost should be higher than your standard "
    "equipment cost and your high efficiency seasonal costs should be lower "
    "than your standard equipment seasonal costs.");

namespace {

using E = PaybackEntries;
using I = PaybackInputs;

// Pairs each entry text with the input number it is read into, in tab order; readPaybackInputs
// walks it.
constexpr std::pair<QString E::*, double I::*> NumberBoxes[] = {
    {&E::standardPrice, &I::standardPrice}, {&E::standardCooling, &I::standardCooling},
    {&E::standardHeating, &I::standardHeating}, {&E::hiPrice, &I::hiPrice},
    {&E::hiCooling, &I::hiCooling}, {&E::hiHeating, &I::hiHeating}};

// The number boxes as the page captions them, for the refusal of a value outside its range.
constexpr std::pair<QString E::*, const char *> Captions[] = {
    {&E::standardPrice, "Purchase Price of Standard Efficiency Equipment"},
    {&E::standardCooling, "Seasonal Cooling Cost for Standard Efficiency Equipment"},
    {&E::standardHeating, "Seasonal Heating Cost for Standard Efficiency Equipment"},
    {&E::hiPrice, "Purchase Price of High Efficiency Equipment"},
    {&E::hiCooling, "Seasonal Cooling Cost for High Efficiency Equipment"},
    {&E::hiHeating, "Seasonal Heating Cost for High Efficiency Equipment"}};

// The years of the five cumulative savings, in the order of PaybackResults::cumulativeSavings;
// paybackSteps indexes this by that array's size, so the two lengths must match.
constexpr int Years[] = {1, 5, 10, 15, 20};

// Each result is taken as far as the values it comes from are known, 15 significant digits: so
// sums of cents are the cents (0.1 + 0.2 is 0.3, 800.01 - 800 is 0.01), equal annual costs save
// exactly nothing, and every result shown is the exact one to the cent for any price and cost in
// the range of money.
double keptSum(double a, double b)
{
    const double larger = std::max(std::abs(a), std::abs(b));
    // whole counts the digits before the point of the larger magnitude, at least 1; the sum is
    // printed with 15 minus that many decimals and read back. Example: 800.01 and -800 give whole
    // 3 and 12 decimals, so 0.00999999999999 prints as 0.010000000000 and 0.01 is returned.
    const int whole = larger < 1 ? 1 : int(std::floor(std::log10(larger))) + 1;
    return num::toDouble(QString::number(a + b, 'f', std::max(0, 15 - whole)));
}

double keptResult(double value)
{
    return num::toDouble(num::doubleText(value));
}

PaybackResults paybackSteps(const PaybackInputs &in)
{
    const double difference = keptSum(in.hiPrice, -in.standardPrice);
    const double standardAnnual = keptSum(in.standardHeating, in.standardCooling);
    const double hiAnnual = keptSum(in.hiCooling, in.hiHeating);
    const double savings = keptSum(standardAnnual, -hiAnnual);
    // Zero savings would divide by zero in the period; calculatePayback catches this AppError and
    // shows PaybackFailureNotice.
    if (savings == 0.0)
        throw AppError(err::DivisionByZero, QStringLiteral("no annual savings"));
    PaybackResults r{in.standardPrice, in.hiPrice, difference, standardAnnual, hiAnnual, savings,
                     keptResult(difference / savings), {}};
    for (std::size_t i = 0; i < r.cumulativeSavings.size(); ++i)
        r.cumulativeSavings[i] = keptResult(savings * Years[i]);
    return r;
}

} // namespace

std::optional<QString> paybackRangeRefusal(const PaybackEntries &entries)
{
    // Checks in caption order and returns the first refusal; a text that is no number is skipped
    // here, as readPaybackInputs has already failed it.
    for (const auto &[text, caption] : Captions)
        if (const std::optional<double> value = num::tryToDouble(entries.*text))
            if (std::optional<QString> refused = outOfRange(ValueKind::Money, *value, QLatin1String(caption)))
                return refused;
    return std::nullopt;
}

std::optional<PaybackInputs> readPaybackInputs(const PaybackEntries &entries)
{
    PaybackInputs inputs;
    try {
        for (const auto &[text, value] : NumberBoxes) {
            // An AppError from either conversion fails the whole read, so one bad box leaves no
            // inputs at all.
            inputs.*value = num::toDouble(entries.*text);
            num::toSingle(inputs.*value); // beyond the single range is no box's number
        }
    } catch (const AppError &) {
        return std::nullopt;
    }
    return inputs;
}

bool paybackInputsComplete(const PaybackEntries &entries)
{
    if (entries.standardName.isEmpty())
        return false;
    // Only the leading number counts here, so a text that merely begins with a number passes,
    // though the calculation still needs the whole text to be a number.
    for (const QString *text : {&entries.standardPrice, &entries.standardCooling, &entries.standardHeating})
        if (num::leadingNumber(*text) == 0.0)
            return false;
    if (entries.hiName.isEmpty())
        return false;
    for (const QString *text : {&entries.hiPrice, &entries.hiCooling, &entries.hiHeating})
        if (num::leadingNumber(*text) == 0.0)
            return false;
    return true;
}

PaybackResult calculatePayback(const PaybackEntries &entries)
{
    PaybackResult result;
    const std::optional<PaybackInputs> read = readPaybackInputs(entries);
    // Unreadable boxes are caught before the range check, so a box that is no number gets the
    // general notice rather than one naming the box.
    if (!read) {
        result.failure = PaybackFailureNotice;
        return result;
    }
    if (std::optional<QString> refused = paybackRangeRefusal(entries)) {
        result.failure = *refused;
        return result;
    }
    try {
        result.results = paybackSteps(*read);
    } catch (const AppError &) {
        // Resets the results too, so a failed calculation returns no partial numbers.
        result = {PaybackFailureNotice, {}};
    }
    return result;
}

namespace {

// The sign of a stored money or number text ("-$1,000.00", "-100.00"); 0 for zero or a text
// that is no number.
int storedSign(const QString &text)
{
    // A text that is no number reads as 0 through value_or and so counts as neither sign.
    const double value = num::tryToDouble(QString(text).remove(QLatin1Char('$'))).value_or(0.0);
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

QString paybackPeriodShown(const QString &period, const QString &priceDifference, const QString &annualSavings)
{
    const int difference = storedSign(priceDifference);
    // Example: a difference of -200 gives "At once" whatever the savings; 500 with savings of -30
    // gives "Never"; a difference of 0 keeps the stored period.
    if (difference < 0)
        return PaybackRecoveredAtOnce;
    if (difference > 0 && storedSign(annualSavings) < 0)
        return PaybackNeverRecovered;
    return period;
}

void storePaybackResults(const PaybackResults &r, JobPayback &payback)
{
    const QString money = QStringLiteral("$###,##0.00");
    const QString plain = QStringLiteral("###,##0.00");
    payback.PSTANDARDPRICE = num::format(r.standardPrice, QStringLiteral("#####0.00"));
    payback.PHIEFFPRICE = num::format(r.hiPrice, plain);
    payback.PPRICEDIFFERENCE = num::format(r.priceDifference, money);
    payback.STDANNUALCOST = num::format(r.standardAnnualCost, money);
    payback.PHIANNUALCOST = num::format(r.hiAnnualCost, money);
    payback.PANNUALSAVINGSAMOUNT = num::format(r.annualSavings, plain);
    payback.PPAYBACKPERIOD = num::format(r.paybackPeriod, plain);
    // Member pointers in the order of Years, so cumulativeSavings[i] lands in the field for that
    // many years.
    QString JobPayback::*const savings[] = {&JobPayback::PSAVINGSAMOUNT1, &JobPayback::PSAVINGSAMOUNT5,
                                            &JobPayback::PSAVINGSAMOUNT10, &JobPayback::PSAVINGSAMOUNT15,
                                            &JobPayback::PSAVINGSAMOUNT20};
    for (std::size_t i = 0; i < r.cumulativeSavings.size(); ++i)
        payback.*savings[i] = num::format(r.cumulativeSavings[i], money);
}

} // namespace hk::engine
