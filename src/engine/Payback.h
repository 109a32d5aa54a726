#pragma once
// The payback analysis: a standard and a high-efficiency system compared by price and seasonal
// operating costs. Plain functions of the worksheet's box texts; the window shows what they
// return.

#include "engine/CostBoxes.h"

#include <array>

namespace hk::worksheets {

// The eight inputs in tab order; the names, then the six number boxes.
extern const std::array<const char *, 8> PaybackInputBoxes;
extern const std::array<const char *, 6> PaybackNumberBoxes;
// The ten result labels in the order they are written.
extern const std::array<const char *, 10> PaybackResultLabels;

// The completeness test (OKtoCalculate): both names hold text and the leading number of each of
// the six number boxes is not 0. True arms Calculate.
bool paybackInputsComplete(const ControlTexts &boxes);

inline const QString PaybackFailureTitle = QStringLiteral("Payback Analysis");
extern const QString PaybackFailureNotice;

struct PaybackResult {
    // Empty: calculated. Otherwise the notice shown, and nothing is to change.
    QString failure;
    // txtStandardPrice ("#####0.00"), txtHiEFFPrice ("###,##0.00") and the ten result labels.
    ControlTexts texts;
};

// Single-precision arithmetic, every step stored as a single; a box that is not as a whole a
// number, annual savings of 0 or a step beyond the single range fails the whole calculation.
PaybackResult calculatePayback(const ControlTexts &boxes);

} // namespace hk::worksheets
