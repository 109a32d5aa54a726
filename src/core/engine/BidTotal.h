#pragma once
// The bid's total and the state of its Calculate button: plain functions of the two price boxes.

#include <QString>
#include <optional>

namespace hk::engine {

inline const QString BidCalculateTitle = QStringLiteral("Calculate Bid Amount");
inline const QString BidPriceRequired = QStringLiteral("At least one price is required.");

// The two price boxes of the bid worksheet as they stand.
struct BidPrices {
    QString equipment; // equipment, labour, taxes
    QString other;     // ducting, extras, miscellaneous
};

struct BidTotalResult {
    // The new text of the total; empty when the total keeps its text (no price above 0, or a
    // price below 0).
    std::optional<QString> total;
    // Set when the prices cannot be added (beyond the double range): the notice shown.
    QString failure;
};

// Each price is its leading number (blanks anywhere ignored, "1.2.3" is 1.2, "12abc" is 12); the
// total is their sum in the general number form ("1750.5", never rounded to cents).
BidTotalResult bidTotal(const BidPrices &prices);

// The total follows the prices while it is empty or their sum to the cent: a change of a price
// then changes the total with it. A total that is neither was typed, and stays as typed; so does
// any total while no price is above 0 (a sum alone).
bool totalFollowsPrices(const QString &total, const BidPrices &prices);

// A typed total that is not the sum of the prices: both as the proposal prints money
// ("$16,250.50"), for the worksheet to show and ask about before a save or print. None while the
// total is empty or follows the prices, or the prices give no sum.
struct TotalMismatch {
    QString total, sum;
};
std::optional<TotalMismatch> typedTotalMismatch(const QString &total, const BidPrices &prices);
// The question before a save or print of a total that is not the sum of its prices, its title,
// and its buttons' captions in order: the sum, the typed total, stay.
QString typedTotalQuestion(const TotalMismatch &mismatch);
inline const QString TypedTotalTitle = QStringLiteral("Bid Total");
inline const QString UseTheSum = QStringLiteral("Use the Sum");
inline const QString KeepTypedTotal = QStringLiteral("Keep Typed Total");
// What the worksheet shows beside a typed total that is not the sum.
QString typedTotalNote(const TotalMismatch &mismatch);

// The grey Calculate after a key in a price box: `own` is that box's text as the test sees it.
// True hides the grey button (the total is due), false shows it, nothing leaves it as it is.
std::optional<bool> bidCalculateDue(const QString &own, const BidPrices &prices);

} // namespace hk::engine