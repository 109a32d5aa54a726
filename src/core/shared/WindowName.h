#pragma once
// The program's windows by name. A window's name is one of these values: its object name is
// nameOf() of it, the current window (CurrentWindow of the toolkit) is one of them, and the window
// registry hands out every window by it. A name outside this list is a programming error, never a
// button or a switch that does nothing.
//
// Each value is named for what the window is, after its class (HeatingCostWorksheet; ReportNotes
// for ReportNotesWindow). Its text is the window's short code ("LHeat", "LPrintSetup"): the
// window's object name and its help topic, which stay as they are whatever the value is called.

#include <QHashFunctions>
#include <QString>
#include <span>

namespace hk {

enum class WindowName {
    MainMenu,
    AboutBox,
    CustomerJob, // the customer and job window
    LoadWorksheet,
    RoomParameters, // the load worksheet's room parameters dialog
    DuctWorksheet,
    CoolingCostWorksheet,
    HeatingCostWorksheet,
    PaybackWorksheet,
    BidWorksheet,
    JobListPrint, // the print dialog of the main menu, with its list of jobs
    OpenJobPrint, // the print dialog of the open job
    BasicSetup,
    DefaultDesignData,
    ProgramMaintenance,
    DuctSpecifications,
    ReportNotes,
};

// Every window, in the order above.
std::span<const WindowName> allWindowNames();

// The window's name as text, its code: "LHeat" for HeatingCostWorksheet.
QString nameOf(WindowName window);

// For sets and tables of windows.
inline size_t qHash(WindowName window, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(window), seed);
}

// The job worksheets, in the order of their menu bars.
std::span<const WindowName> jobWorksheets();
// Whether the window is one of the job worksheets.
bool isJobWorksheet(WindowName window);

} // namespace hk
