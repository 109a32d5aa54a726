/*
 * Keeps one table of the nine reports, indexed by ReportId, and a second list giving the order
 * they print in. Looking a report up by its id indexes the table directly, and a compile-time
 * check keeps that lookup valid. The two enabling functions read a report's done flag through a
 * pointer to a JobHeader member and compare it with "Y". A report without a flag (the cover sheet)
 * is always allowed.
 */
#include "reports/ReportCatalogue.h"

#include "reports/DesignCriteriaReport.h"
#include "reports/DuctSizingReport.h"
#include "reports/LoadDetailReport.h"
#include "reports/LoadSummaryReport.h"
#include "reports/proposal/CoolingCostReport.h"
#include "reports/proposal/CoverSheet.h"
#include "reports/proposal/HeatingCostReport.h"
#include "reports/proposal/PaybackReport.h"
#include "reports/proposal/ProposalReport.h"

#include <array>

namespace hk::reports {

namespace {

using R = ReportId;

// In the order of ReportId.
constexpr std::array<Report, 9> Reports = {{
    {R::LoadSummary, "Load Calculation Summary Report", &JobHeader::LoadDone, WindowName::LoadWorksheet, PrintLoadSummary},
    {R::LoadDetail, "Load Calculation Detail Report", &JobHeader::LoadDone, WindowName::LoadWorksheet, PrintLoadDetail},
    {R::DesignCriteria, "Design Criteria Used in Performing Calculations ", &JobHeader::LoadDone,
     WindowName::LoadWorksheet, PrintDesignCriteria},
    {R::DuctSizing, "Duct Sizing", &JobHeader::DuctDone, WindowName::DuctWorksheet, PrintDuctSizing},
    {R::CoolingCost, "Cooling Operating Costs", &JobHeader::CoolDone, WindowName::CoolingCostWorksheet, PrintCoolingCost},
    {R::HeatingCost, "Heating Operating Costs", &JobHeader::HeatDone, WindowName::HeatingCostWorksheet, PrintHeatingCost},
    {R::Payback, "Payback Analysis", &JobHeader::PayBackDone, WindowName::PaybackWorksheet, PrintPayback},
    {R::Proposal, "Proposal", &JobHeader::BidDone, WindowName::BidWorksheet, PrintProposal},
    {R::CoverSheet, "Cover Sheet", nullptr, std::nullopt, PrintCoverSheet},
}};

// Checks that each row's id equals its index, so that report(id) can index the array by the enum's
// value. With the static_assert below, a row moved out of place fails the build instead of
// printing the wrong report.
constexpr bool inIdOrder()
{
    for (std::size_t index = 0; index < Reports.size(); ++index)
        if (Reports[index].id != ReportId(index))
            return false;
    return true;
}
static_assert(inIdOrder());

// Differs from the listing order: Payback prints third, straight after the two load reports, while
// the dialogs list it seventh.
constexpr std::array<ReportId, 9> PrintingOrder = {R::LoadSummary, R::LoadDetail,  R::Payback,
                                                   R::DesignCriteria, R::DuctSizing, R::CoolingCost,
                                                   R::HeatingCost, R::Proposal,    R::CoverSheet};

} // namespace

std::span<const Report> reportCatalogue()
{
    return Reports;
}

const Report &report(ReportId id)
{
    // at() throws std::out_of_range for an id outside the nine, rather than reading past the
    // array.
    return Reports.at(std::size_t(id));
}

std::span<const ReportId> printingOrder()
{
    return PrintingOrder;
}

bool enabledForChosenJob(const Report &report, const JobAsSaved &job)
{
    if (!report.doneFlag)
        return true;
    // Reads the flag's field from the saved header through the member pointer. Any text other than
    // exactly "Y", such as "y", "Y " or empty, leaves the report off.
    return job.header.*report.doneFlag == QLatin1String("Y");
}

bool enabledForOpenJob(const Report &report, const std::optional<JobAsSaved> &saved,
                       std::optional<WindowName> printedFrom)
{
    if (!report.doneFlag)
        return true;
    // An empty printedFrom never equals a set worksheet. The report's own worksheet therefore
    // allows it even when the saved flag is not "Y" or there is no saved record.
    if (report.worksheet && printedFrom == *report.worksheet)
        return true;
    // With no saved record and not opened from its worksheet, a flagged report stays off.
    return saved && enabledForChosenJob(report, *saved);
}

} // namespace hk::reports
