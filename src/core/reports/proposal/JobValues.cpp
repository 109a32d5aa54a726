/*
 * Supplies the saved job's conditions to the cost reports. It also prints the bold, centred note
 * that a page's costs rest on a different load than the rooms now give.
 */
#include "reports/proposal/JobValues.h"

#include "engine/CostWorksheetFill.h"
#include "platform/printing/Printer.h"
#include "reports/ReportFrame.h"
#include "reports/TextWrap.h"
#include "shared/NumberText.h"

namespace hk::reports {

JobConditions savedConditions(const std::optional<JobAsSaved> &saved)
{
    return saved ? saved->conditions : JobConditions();
}

void printLoadsChangedNote(Printer &printer, ReportFrame &frame, double pricedOn, std::optional<double> roomsGive,
                           const QString &load, const QString &costs)
{
    // No note is printed when there is no room total, when that total is 0 or less, or when both
    // loads agree as whole BTUH.
    if (!roomsGive || *roomsGive <= 0 || engine::wholeBtuh(pricedOn) == engine::wholeBtuh(*roomsGive))
        return;
    const QString btuh = QStringLiteral("######,###");
    const QString note = QStringLiteral("These costs were worked out for a total %1 of %2 BTUH; the rooms of this job "
                                        "now give %3 BTUH. Calculate the %4 costs again to price the rooms as they are.")
                             .arg(load, num::format(pricedOn, btuh), num::format(*roomsGive, btuh), costs);
    printer.print(QString());
    printer.setBold(true);
    for (const QString &line : linesWithin(note, printer.font(), ReportFrame::BandWidth))
        frame.printCentred(line);
    // Bold is switched off again, so what follows the note does not print in bold.
    printer.setBold(false);
}

} // namespace hk::reports
