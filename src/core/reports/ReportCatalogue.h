#pragma once
// The reports the print dialogs offer: each by its id, the words that name it, the printing
// order, which reports a job allows, and the procedure that prints each. The dialogs' check boxes
// are the windows' own, each naming the report it ticks by its id.

#include "shared/JobAsSaved.h"
#include "shared/WindowName.h"
#include "reports/ReportContext.h"

#include <QString>
#include <optional>
#include <span>

namespace hk::reports {

using ReportProcedure = void (*)(ReportContext &);

enum class ReportId {
    LoadSummary,
    LoadDetail,
    DesignCriteria,
    DuctSizing,
    CoolingCost,
    HeatingCost,
    Payback,
    Proposal,
    CoverSheet,
};

struct Report {
    ReportId id;
    const char *caption;
    QString JobHeader::*doneFlag; // the saved job's flag that allows the report; none for the cover sheet
    std::optional<WindowName> worksheet; // the worksheet whose Print button allows it too; none likewise
    ReportProcedure print;
};

// The nine reports, in the order both print dialogs list them.
std::span<const Report> reportCatalogue();
const Report &report(ReportId id);
// The reports in the order they print.
std::span<const ReportId> printingOrder();

// Whether the report may be ticked for a job chosen from the job list: the cover sheet always, the
// others when the job's done flag is exactly "Y".
bool enabledForChosenJob(const Report &report, const JobAsSaved &job);
// Whether the report may be ticked for the job open in the worksheets: by the saved job's done flag
// (when the job has a saved record), or because the dialog was opened from the report's worksheet
// `printedFrom`; the cover sheet always.
bool enabledForOpenJob(const Report &report, const std::optional<JobAsSaved> &saved,
                       std::optional<WindowName> printedFrom);

} // namespace hk::reports
