#pragma once
// The payback analysis: a standard and a high-efficiency system compared by price and seasonal
// operating costs. Plain functions of the worksheet's entries; the window shows what they return.

#include <QString>
#include <array>
#include <optional>

namespace hk::engine {

// The eight boxes of the payback worksheet, in tab order: the names, prices and seasonal costs.
struct PaybackEntries {
    QString standardName, standardPrice, standardCooling, standardHeating;
    QString hiName, hiPrice, hiCooling, hiHeating;
};

// The six numbers of the entries.
struct PaybackInputs {
    float standardPrice = 0, standardCooling = 0, standardHeating = 0;
    float hiPrice = 0, hiCooling = 0, hiHeating = 0;
};
// Each number box as a whole a number that fits a single; nothing otherwise.
std::optional<PaybackInputs> readPaybackInputs(const PaybackEntries &entries);

// The completeness test (OKtoCalculate): both names hold text and the leading number of each of
// the six number boxes is not 0. True arms Calculate.
bool paybackInputsComplete(const PaybackEntries &entries);

inline const QString PaybackFailureTitle = QStringLiteral("Payback Analysis");
extern const QString PaybackFailureNotice;

// What a calculation shows: the two prices written again, then the results.
struct PaybackResults {
    QString standardPrice; // "#####0.00"
    QString hiPrice;       // "###,##0.00"
    QString priceDifference, standardAnnualCost, hiAnnualCost; // "$###,##0.00"
    QString annualSavings, paybackPeriod;                      // "###,##0.00"
    std::array<QString, 5> cumulativeSavings;                  // 1, 5, 10, 15 and 20 years, "$###,##0.00"
};

struct PaybackResult {
    // Empty: calculated. Otherwise the notice shown, and nothing is to change.
    QString failure;
    PaybackResults results;
};

// Single-precision arithmetic, every step stored as a single; a box that is not as a whole a
// number, annual savings of 0 or a step beyond the single range fails the whole calculation.
PaybackResult calculatePayback(const PaybackEntries &entries);

} // namespace hk::engine