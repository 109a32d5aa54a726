#pragma once
// The reports the print dialogs offer: their check boxes, the printing order, which boxes a job
// enables, and the procedure that prints each report.

#include "shared/JobAsSaved.h"
#include "shared/WindowName.h"
#include "reports/ReportContext.h"

#include <QString>
#include <optional>
#include <span>

namespace hk::reports {

using ReportProcedure = void (*)(ReportContext &);

struct ReportBox {
    const char *name;      // the check box: "Check1" ...
    const char *caption;
    QString JobHeader::*doneFlag; // the saved job's flag that enables the box; none for the cover sheet
    std::optional<WindowName> worksheet; // the worksheet whose Print button enables the box too; none likewise
    int top;               // in the check-box panel, twips
    ReportProcedure print; // prints the box's report
};

// The nine boxes, top to bottom, the same in both print dialogs.
std::span<const ReportBox> reportBoxes();
// The box of that name; a name no box has stops the program (qFatal).
const ReportBox &reportBox(const QString &name);
// The boxes in the order their reports print.
std::span<const char *const> printingOrder();

// Whether the box may be ticked for a job chosen from the job list: the cover sheet always, the
// others when the job's done flag is exactly "Y".
bool enabledForChosenJob(const ReportBox &box, const JobAsSaved &job);
// Whether the box may be ticked for the job open in the worksheets: by the saved job's done flag
// (when the job has a saved record), or because the dialog was opened from the box's worksheet
// `printedFrom`; the cover sheet always.
bool enabledForOpenJob(const ReportBox &box, const std::optional<JobAsSaved> &saved,
                       std::optional<WindowName> printedFrom);

} // namespace hk::reports
