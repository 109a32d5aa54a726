#pragma once
// The job values the cost reports print, as the job holds them: in memory for the job open in
// the worksheets, or as its saved record keeps them, which the print dialog read.

#include "shared/JobAsSaved.h"
#include "shared/JobConditions.h"

#include <QString>
#include <optional>

namespace hk {
class Printer;
}

namespace hk::reports {

// The design and operating-cost values of the saved job; all empty or 0 without one.
JobConditions savedConditions(const std::optional<JobAsSaved> &saved);

class ReportFrame;

// A cost page priced on another load than the job's rooms now give (their total, `roomsGive`,
// when the job keeps one) says so under its table, centred within the band: "These costs were
// worked out for a total heat gain of 49,497 BTUH; the rooms of this job now give 53,602 BTUH.
// Calculate the cooling costs again ...". `load` names the total ("heat gain"), `costs` the page's
// costs ("cooling"). Compared as whole BTUH, as the cost worksheets compare them on opening.
void printLoadsChangedNote(Printer &printer, ReportFrame &frame, double pricedOn, std::optional<double> roomsGive,
                           const QString &load, const QString &costs);

} // namespace hk::reports
