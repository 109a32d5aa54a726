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

constexpr std::array<ReportBox, 9> Boxes = {{
    {"Check1", "Load Calculation Summary Report", &JobHeader::LoadDone, WindowName::LoadWorksheet, 0, PrintLoadSummary},
    {"Check2", "Load Calculation Detail Report", &JobHeader::LoadDone, WindowName::LoadWorksheet, 300, PrintLoadDetail},
    {"Check7", "Design Criteria Used in Performing Calculations ", &JobHeader::LoadDone, WindowName::LoadWorksheet, 570,
     PrintDesignCriteria},
    {"Check6", "Duct Sizing", &JobHeader::DuctDone, WindowName::DuctWorksheet, 840, PrintDuctSizing},
    {"Check8", "Cooling Operating Costs", &JobHeader::CoolDone, WindowName::CoolingCostWorksheet, 1110, PrintCoolingCost},
    {"Check9", "Heating Operating Costs", &JobHeader::HeatDone, WindowName::HeatingCostWorksheet, 1380, PrintHeatingCost},
    {"Check5", "Payback Analysis", &JobHeader::PayBackDone, WindowName::PaybackWorksheet, 1650, PrintPayback},
    {"Check10", "Proposal", &JobHeader::BidDone, WindowName::BidWorksheet, 1920, PrintProposal},
    {"Check11", "Cover Sheet", nullptr, std::nullopt, 2190, PrintCoverSheet},
}};

constexpr std::array<const char *, 9> PrintingOrder = {"Check1", "Check2", "Check5",  "Check7", "Check6",
                                                       "Check8", "Check9", "Check10", "Check11"};

} // namespace

std::span<const ReportBox> reportBoxes()
{
    return Boxes;
}

const ReportBox &reportBox(const QString &name)
{
    for (const ReportBox &box : Boxes)
        if (name == QLatin1StringView(box.name))
            return box;
    qFatal("No report box is named \"%s\"", qPrintable(name));
}

std::span<const char *const> printingOrder()
{
    return PrintingOrder;
}

bool enabledForChosenJob(const ReportBox &box, const JobAsSaved &job)
{
    if (!box.doneFlag)
        return true;
    return job.header.*box.doneFlag == QLatin1String("Y");
}

bool enabledForOpenJob(const ReportBox &box, const std::optional<JobAsSaved> &saved,
                       std::optional<WindowName> printedFrom)
{
    if (!box.doneFlag)
        return true;
    if (box.worksheet && printedFrom == *box.worksheet)
        return true;
    return saved && enabledForChosenJob(box, *saved);
}

} // namespace hk::reports
