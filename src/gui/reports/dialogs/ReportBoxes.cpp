/*
 * Holds the fixed table of the nine report check boxes, each tying a report id to a box name and a
 * top offset in twips, handed out as a read-only span.
 */
#include "reports/dialogs/ReportBoxes.h"

#include <array>

namespace hk::reports {

namespace {

using R = ReportId;

// Tops run 0, 300, then in 270-twip steps to 2190.
constexpr std::array<ReportBox, 9> Boxes = {{
    {R::LoadSummary, "Check1", 0},
    {R::LoadDetail, "Check2", 300},
    {R::DesignCriteria, "Check7", 570},
    {R::DuctSizing, "Check6", 840},
    {R::CoolingCost, "Check8", 1110},
    {R::HeatingCost, "Check9", 1380},
    {R::Payback, "Check5", 1650},
    {R::Proposal, "Check10", 1920},
    {R::CoverSheet, "Check11", 2190},
}};

} // namespace

std::span<const ReportBox> reportBoxes()
{
    return Boxes;
}

} // namespace hk::reports
