/*
 * Maps each window value to its short code through one fixed table, and derives the list of every
 * window from that same table; a separate fixed list holds the six job worksheets in menu order. A
 * compile-time check ties each row's position to its enum value, so nameOf indexes the table
 * directly instead of searching it.
 */
#include "shared/WindowName.h"

#include <algorithm>
#include <array>

namespace hk {

namespace {

struct NamedWindow {
    WindowName window;
    const char *text;
};

// The size 17 must equal the enumerator count: a new window needs its row here at its enum
// position, or the checks below stop the build.
constexpr std::array<NamedWindow, 17> Names{{
    {WindowName::MainMenu, "MainMenu"},
    {WindowName::AboutBox, "LAbout"},
    {WindowName::CustomerJob, "LCustInfo"},
    {WindowName::LoadWorksheet, "LoadCalc"},
    {WindowName::RoomParameters, "RoomParam"},
    {WindowName::DuctWorksheet, "LDuct"},
    {WindowName::CoolingCostWorksheet, "LCool"},
    {WindowName::HeatingCostWorksheet, "LHeat"},
    {WindowName::PaybackWorksheet, "LPaybak"},
    {WindowName::BidWorksheet, "LBid"},
    {WindowName::JobListPrint, "LPrint"},
    {WindowName::OpenJobPrint, "LPrint2"},
    {WindowName::BasicSetup, "LSetup1"},
    {WindowName::DefaultDesignData, "LSetup2"},
    {WindowName::ProgramMaintenance, "LSetup4"},
    {WindowName::DuctSpecifications, "LSetup5"},
    {WindowName::ReportNotes, "LPrintSetup"},
}};

// Built at compile time from the table's first column, so allWindowNames follows the table's order
// with no second list to keep in step.
constexpr std::array<WindowName, Names.size()> All = [] {
    std::array<WindowName, Names.size()> all{};
    for (std::size_t i = 0; i < Names.size(); ++i)
        all[i] = Names[i].window;
    return all;
}();

constexpr std::array<WindowName, 6> JobWorksheets = {WindowName::LoadWorksheet,        WindowName::DuctWorksheet,
                                                     WindowName::HeatingCostWorksheet, WindowName::CoolingCostWorksheet,
                                                     WindowName::PaybackWorksheet,     WindowName::BidWorksheet};

// The table is in the order of the enumeration, so a name is its own index.
constexpr bool inOrder()
{
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (static_cast<std::size_t>(Names[i].window) != i)
            return false;
    return true;
}
// Together the checks keep every row at its enum's index and the table ending at ReportNotes;
// unfilled rows would read as MainMenu and fail inOrder.
static_assert(inOrder() && Names.back().window == WindowName::ReportNotes);

} // namespace

std::span<const WindowName> allWindowNames()
{
    return All;
}

std::span<const WindowName> jobWorksheets()
{
    return JobWorksheets;
}

bool isJobWorksheet(WindowName window)
{
    return std::ranges::find(JobWorksheets, window) != JobWorksheets.end();
}

QString nameOf(WindowName window)
{
    // at() checks bounds: a value cast from outside the 17 throws std::out_of_range rather than
    // reading past the table.
    return QLatin1StringView(Names.at(static_cast<std::size_t>(window)).text);
}

} // namespace hk
