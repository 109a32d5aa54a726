#include "engine/AirFlowAdjustment.h"

#include "engine/CalculateRoom.h"
#include "engine/DuctRoomDisplay.h"
#include "engine/SizeDucts.h"
#include "engine/StructureTotals.h"
#include "platform/AppError.h"
#include "shared/HourglassCursor.h"
#include "shared/NumberText.h"

#include <optional>

namespace hk::engine {

namespace {

const RoomRecord &currentRoom(const OpenJob &job)
{
    return job.Rooms[job.CurrentRoom];
}

// The job's total heat gain as the current room keeps it.
std::optional<double> calculatedSystemSize(const OpenJob &job)
{
    return keptTotalValues(job.Rooms, job.CurrentRoom).gain;
}

// The adjusted CFM per ton the panel offers for the installed size now in its box, when it is
// one that can be applied; nullopt otherwise.
std::optional<int> applicableCfm(const OpenJob &job, const AdjustmentPanelView &panel)
{
    if (panel.lblNewCFM.isEmpty())
        return std::nullopt;
    const AdjustedCfm now =
        adjustedCfmPerTon(panel.txtUserSystemBTUH, calculatedSystemSize(job), panel.lblDefaultCFM);
    if (now.outcome != AdjustedCfm::Outcome::Calculated || now.cfmPerTon < 1
        || QString::number(now.cfmPerTon) != panel.lblNewCFM)
        return std::nullopt;
    return now.cfmPerTon;
}

} // namespace

AdjustedCfm adjustedCfmPerTon(const QString &installedBTUH, std::optional<double> system,
                              const QString &defaultCfmPerTon)
{
    AdjustedCfm result;
    if (!system || *system == 0)
        return result;
    try {
        const float calculated = num::toSingle(*system);
        const float ratio = num::toSingle(num::leadingNumber(installedBTUH) / double(calculated));
        const float adjusted = num::toSingle(num::leadingNumber(defaultCfmPerTon) * double(ratio));
        const double whole = num::roundHalfEven(adjusted);
        if (whole < 0 || whole > LargestCfmPerTon) {
            result.outcome = AdjustedCfm::Outcome::OutOfRange;
            return result;
        }
        result.outcome = AdjustedCfm::Outcome::Calculated;
        result.cfmPerTon = static_cast<int>(whole);
    } catch (const AppError &) {
        result.outcome = AdjustedCfm::Outcome::OutOfRange;
    }
    return result;
}

void ShowAdjustWindow(const OpenJob &job, AdjustmentPanelView &panel, Notices &told)
{
    panel.txtUserSystemBTUH.clear();
    panel.lblNewCFM.clear();
    const RoomRecord &room = currentRoom(job);
    const std::optional<double> system = calculatedSystemSize(job);
    if (!system || *system == 0) {
        told << Notice{QStringLiteral("System Size cannot be adjusted until load has been calculated"),
                       QStringLiteral("Adjust System Size")};
        return;
    }
    panel.lblCalculatedSystemSize = room.GTHG;
    panel.lblDefaultCFM = room.HCFM;
    panel.PixAdjustmentVisible = !panel.PixAdjustmentVisible;
}

void CalculateAdjustment(const OpenJob &job, AdjustmentPanelView &panel, Notices &told)
{
    const AdjustedCfm adjusted =
        adjustedCfmPerTon(panel.txtUserSystemBTUH, calculatedSystemSize(job), panel.lblDefaultCFM);
    switch (adjusted.outcome) {
    case AdjustedCfm::Outcome::LoadNotCalculated:
        told << Notice{QStringLiteral("You must perform your load calculations first.")};
        break;
    case AdjustedCfm::Outcome::OutOfRange:
        panel.lblNewCFM.clear();
        told << Notice{QStringLiteral("The Adjusted CFM must lie between 1 and %1.\r"
                                      "Please check the Installed System Cooling BTUH.")
                           .arg(LargestCfmPerTon),
                       QStringLiteral("Adjust System Size")};
        break;
    case AdjustedCfm::Outcome::Calculated:
        panel.lblNewCFM = QString::number(adjusted.cfmPerTon);
        break;
    }
    panel.CmdCalculateAdjustmentVisible = true;
}

DuctSizingResult ApplyNewCfm(model::JobDocument &document, AdjustmentPanelView &panel, LoadWorksheetView &load,
                             DuctWorksheetView &duct, const DuctSizeTables &tables,
                             const QualityOptions &options, const QString &designData, Notices &told)
{
    OpenJob &job = document.records();
    // Everything is checked before the first room changes: a refused adjustment leaves the job
    // exactly as it was.
    const std::optional<int> cfmPerTon = applicableCfm(job, panel);
    if (!cfmPerTon) {
        told << Notice{QStringLiteral("Please calculate an Adjusted CFM for the installed system first.\r"
                                      "The Adjusted CFM must lie between 1 and %1.")
                           .arg(LargestCfmPerTon),
                       QStringLiteral("Apply New CFM")};
        return {};
    }
    if (const NumericRoomBox *bad = refuseUnreadableBox(duct, told)) {
        // The panel covers the room boxes; it makes way for the one to correct.
        panel.PixAdjustmentVisible = false;
        return {DuctSizingResult::Outcome::Refused, bad};
    }

    const std::int16_t shownRoom = job.CurrentRoom;
    const QString cfmText = QString::number(*cfmPerTon);
    duct.txtDefaultCFM = cfmText;
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        job.Rooms[slot].DUCTCFM = cfmText;
        job.Rooms[slot].HCFM = cfmText;
    }
    panel.PixAdjustmentVisible = false;
    engine::SaveDuctRoom(job, duct);
    {
        HourglassCursor wait;
        const int named = namedRoomCount(job.Rooms);
        for (int slot = 1; slot <= named; ++slot) {
            job.CurrentRoom = static_cast<std::int16_t>(slot);
            // A room's duct gain follows the air flow per ton: its loads, and with them the job's
            // totals, are worked out again before its ducts are sized from them. Otherwise the
            // job would be saved with totals its rooms no longer give.
            if (engine::loadsWorkedOut(job.Rooms[slot]))
                engine::CalculateRoom(document, load, duct, told);
            engine::SizeDucts(document, load, duct, tables, options, designData, told);
        }
    }
    job.CurrentRoom = shownRoom;
    engine::ShowDuctRoom(job, duct);
    engine::MarkCfmPerTonAdjusted(duct);
    duct.txtDefaultCFM = cfmText;
    return {DuctSizingResult::Outcome::Sized, nullptr};
}

Notice allRoomsRecalculated()
{
    return {QStringLiteral("All rooms have been recalculated to reflect your changes."),
            QStringLiteral("Recalculate All Rooms")};
}

} // namespace hk::engine