#pragma once
// What the heating and cooling cost worksheets show when a job is opened on them: the boxes from
// the job's values, whether every stored value is there, and how the saved heat gain (heat loss)
// compares with the load calculation's latest total.

#include "shared/CostEntries.h"
#include "shared/JobConditions.h"

#include <optional>

namespace hk::engine {

// A value is present when the job reads it as a number above 0 (TypedNumber::number: "48,000"
// is 48000, "12abc" 12). Zero, negative and empty values are missing.
bool isPresent(const TypedNumber &value);
bool isPresent(float value);

// A load total or saved load as whole BTUH, "##########": 962.4 gives "962", 48000 "48000".
QString wholeBtuh(double value);

// What becomes of the heat gain (heat loss) box of a stored job.
enum class TotalAction {
    Keep, // the box keeps the saved value
    Ask,  // saved value and total differ: ask; Yes puts the total into the box
    Take, // no saved value: the total goes into the box without a question
};
struct Reconciliation {
    TotalAction action = TotalAction::Keep;
    QString total; // the total as whole BTUH, for Ask and Take
};
// `loadTotal` is the job's total as kept (keptTotalValues); only one above 0 is a total.
Reconciliation reconcileWithLoadTotal(const TypedNumber &saved, std::optional<double> loadTotal);

// The questions, their lines joined by carriage returns ("discrepency" as the program has always
// spelt it), and their titles.
extern const QString CoolingTotalQuestion;
extern const QString HeatingTotalQuestion;
inline const QString CoolingTotalTitle = QStringLiteral("Total Heat Gain");
inline const QString HeatingTotalTitle = QStringLiteral("Total Heat Loss");

template <class Entries>
struct CostWorksheetFill {
    Entries entries;                // what the boxes show
    bool complete = false;          // a stored job with every value present
    Reconciliation reconciliation;  // of the heat gain (heat loss) box; Keep for a new job
};

// The four boxes. `totalHeatGain` is the job's total heat gain as kept (keptTotalValues).
CostWorksheetFill<CoolingEntries> coolingFill(const JobConditions &job, std::optional<double> totalHeatGain,
                                              bool newJob);
// The fourteen boxes. `totalHeatLoss` is the job's total heat loss as kept; job.AW as it stands.
CostWorksheetFill<HeatingEntries> heatingFill(const JobConditions &job, std::optional<double> totalHeatLoss,
                                              bool newJob);

// The outside winter temperature as a stored job's AW field gives it to the job: the number its
// text starts with (NumberText's startingNumber, as the heating report reads it) written back as
// text ("-5" stays "-5", an empty field gives "0", "5abc" "5").
QString outsideTemperatureFromField(const QString &field);

} // namespace hk::engine