#pragma once
// The payback analysis: a standard and a high-efficiency system compared by price and seasonal
// operating costs. Plain functions of the worksheet's entries; the window shows what they return.

#include "shared/JobRecords.h"

#include <QString>
#include <array>
#include <optional>

namespace hk::engine {

// The eight boxes of the payback worksheet, in tab order: the names, prices and seasonal costs.
struct PaybackEntries {
    QString standardName, standardPrice, standardCooling, standardHeating;
    QString hiName, hiPrice, hiCooling, hiHeating;
};

// The six numbers of the entries, as typed.
struct PaybackInputs {
    double standardPrice = 0, standardCooling = 0, standardHeating = 0;
    double hiPrice = 0, hiCooling = 0, hiHeating = 0;
};
// Each number box as a whole a number within the single range; nothing otherwise.
std::optional<PaybackInputs> readPaybackInputs(const PaybackEntries &entries);

// The refusal of the first price or cost outside the range of money, naming its box; nothing when
// every one is inside (or is no number, which the calculation refuses itself).
std::optional<QString> paybackRangeRefusal(const PaybackEntries &entries);

// The completeness test (OKtoCalculate): both names hold text and the leading number of each of
// the six number boxes is not 0. True arms Calculate.
bool paybackInputsComplete(const PaybackEntries &entries);

inline const QString PaybackFailureTitle = QStringLiteral("Payback Analysis");
extern const QString PaybackFailureNotice;

// What a calculation works out: the two prices as read, then the results (see calculatePayback).
struct PaybackResults {
    double standardPrice = 0, hiPrice = 0;
    double priceDifference = 0, standardAnnualCost = 0, hiAnnualCost = 0;
    double annualSavings = 0, paybackPeriod = 0;
    std::array<double, 5> cumulativeSavings{}; // 1, 5, 10, 15 and 20 years
};

struct PaybackResult {
    // Empty: calculated. Otherwise the notice shown, and nothing is to change.
    QString failure;
    PaybackResults results;
};

// The results in their formats into the job's payback: the two prices ("#####0.00" and
// "###,##0.00"), the money results ("$###,##0.00") and the savings and period ("###,##0.00").
// The one formatting of a calculation: the page shows the job's texts, the save and the reports
// read them.
void storePaybackResults(const PaybackResults &results, JobPayback &payback);

// The payback period as the page and the reports show it. Years are no answer where the
// high-efficiency system costs less to buy (nothing added to recover: "At once") or costs more
// to run while it costs more to buy (the savings never recover it: "Never"); the stored period
// keeps its number either way. Otherwise the stored text as it stands. Read from the stored
// texts of the price difference and the annual savings, so a job saved before says so too.
inline const QString PaybackRecoveredAtOnce = QStringLiteral("At once");
inline const QString PaybackNeverRecovered = QStringLiteral("Never");
QString paybackPeriodShown(const QString &period, const QString &priceDifference, const QString &annualSavings);

// Worked out in double from the texts as typed, each step kept to the digits its terms are known
// to, so that every result shown and printed is the exact one to the cent for every price and
// cost in the range of money (a single's seven digits get cents wrong at realistic prices too).
// A box that is not as a whole a number, or annual savings of 0, fails the whole calculation; a
// price or cost outside its range is refused, naming its box.
PaybackResult calculatePayback(const PaybackEntries &entries);

} // namespace hk::engine