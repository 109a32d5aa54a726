/*
 * Ties the print dialogs' nine report check boxes to the procedures that print them: a box table
 * with captions, done flags and worksheets, the order ticked reports print in, and a
 * name-to-procedure table. Lookups go by exact box name, and two tests decide whether a box may be
 * ticked for a job from the job list or for the job open in the worksheets.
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

// The cover sheet's box has an empty done flag and no worksheet, so it is enabled for every job;
// every other box needs its flag stored as "Y" or its worksheet open.
constexpr std::array<ReportBox, 9> Boxes = {{
    {"Check1", "Load Calculation Summary Report", "LoadDone", WindowName::LoadCalc, 0},
    {"Check2", "Load Calculation Detail Report", "LoadDone", WindowName::LoadCalc, 300},
    {"Check7", "Design Criteria Used in Performing Calculations ", "LoadDone", WindowName::LoadCalc, 570},
    {"Check6", "Duct Sizing", "DuctDone", WindowName::LDuct, 840},
    {"Check8", "Cooling Operating Costs", "CoolDone", WindowName::LCool, 1110},
    {"Check9", "Heating Operating Costs", "HeatDone", WindowName::LHeat, 1380},
    {"Check5", "Payback Analysis", "PayBackDone", WindowName::LPaybak, 1650},
    {"Check10", "Proposal", "BidDone", WindowName::LBid, 1920},
    {"Check11", "Cover Sheet", "", std::nullopt, 2190},
}};

// This order differs from the box order: the payback analysis (Check5) prints third, right after
// the load detail, not seventh.
constexpr std::array<const char *, 9> PrintingOrder = {"Check1", "Check2", "Check5",  "Check7", "Check6",
                                                       "Check8", "Check9", "Check10", "Check11"};

// Pairs a box name with the procedure that prints its report.
struct ReportEntry {
    const char *box;
    ReportProcedure print;
};

// One line a report.
constexpr ReportEntry Reports[] = {
    {"Check1", PrintLoadSummary},
    {"Check2", PrintLoadDetail},
    {"Check7", PrintDesignCriteria},
    {"Check6", PrintDuctSizing},
    {"Check5", PrintPayback},
    {"Check8", PrintCoolingCost},
    {"Check9", PrintHeatingCost},
    {"Check10", PrintProposal},
    {"Check11", PrintCoverSheet},
};

} // namespace

std::span<const ReportBox> reportBoxes()
{
    return Boxes;
}

// Linear search by exact name; nullptr when no box has it.
const ReportBox *reportBox(const QString &name)
{
    for (const ReportBox &box : Boxes)
        if (name == QLatin1StringView(box.name))
            return &box;
    return nullptr;
}

std::span<const char *const> printingOrder()
{
    return PrintingOrder;
}

// Same exact-name search over the procedures; nullptr for a name not in the table.
ReportProcedure reportProcedure(const QString &box)
{
    for (const ReportEntry &entry : Reports)
        if (box == QLatin1StringView(entry.box))
            return entry.print;
    return nullptr;
}

bool enabledForChosenJob(const ReportBox &box, const JobRecord &job)
{
    // An empty done flag enables the box whatever the job holds.
    if (!*box.doneFlag)
        return true;
    return job.text(QLatin1StringView(box.doneFlag)) == QLatin1String("Y");
}

bool enabledForOpenJob(const ReportBox &box, const JobRecord *savedJob, const QString &currentForm)
{
    if (!*box.doneFlag)
        return true;
    // The box's own worksheet being the current form enables it, saved or not, before any flag is
    // read.
    if (box.worksheet && currentForm == nameOf(*box.worksheet))
        return true;
    // Otherwise the saved record decides; with no saved record the box stays disabled.
    return savedJob && enabledForChosenJob(box, *savedJob);
}

} // namespace hk::reports
