#include "engine/AirFlowAdjustment.h"

#include "engine/CalculateRoom.h"
#include "engine/RoomLoads.h"
#include "engine/DuctRoomDisplay.h"
#include "engine/RoomRecords.h"
#include "engine/SizeDucts.h"
#include "engine/StructureTotals.h"
#include "platform/AppError.h"
#include "shared/HourglassCursor.h"
#include "shared/NumberText.h"

#include <optional>

namespace hk::engine {

namespace {

// The job's rooms with the design CFM per ton: each room of the load worksheet that was given
// another one has its loads worked out again with the design's, as they were before any
// adjustment. A room that cannot be calculated keeps its results.
model::Job atDesignAirFlow(const model::Job &job, const QString &design)
{
    model::Job copy = job;
    const model::TypedNumber cfmPerTon(design);
    const int named = namedRoomCount(job);
    for (int slot = 1; slot <= named; ++slot) {
        model::Room &room = copy.room(slot);
        if (room.numbers.HCFM.text() == design)
            continue;
        room.numbers.HCFM = cfmPerTon;
        if (!loadsWorkedOut(room) || !room.loadReady())
            continue;
        const RoomLoadOutcome outcome = calculateRoomLoads(room);
        if (outcome.stop == LoadStop::None)
            room.loads = outcome.results;
    }
    return copy;
}

// The system the load calculation calls for at the job's design CFM per ton: the total heat gain
// the job keeps, or, once its rooms were given another CFM per ton, the one they give with the
// design's. So an adjustment never starts from an earlier one.
std::optional<double> calculatedSystemSize(const model::JobDocument &document)
{
    return keptTotalValues(atDesignAirFlow(document.job(), designCfmPerTon(document))).gain;
}

// The adjusted CFM per ton the panel offers for the installed size now in its box, when it is
// one that can be applied; nullopt otherwise.
std::optional<int> applicableCfm(const model::JobDocument &job, const AdjustmentPanelView &panel)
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

QString designCfmPerTon(const model::JobDocument &document)
{
    const QString &design = document.job().conditions.HCFM;
    if (num::leadingNumber(design) != 0)
        return design;
    return currentRoomRecord(document).HCFM;
}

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

void ShowAdjustWindow(const model::JobDocument &job, AdjustmentPanelView &panel, Notices &told)
{
    panel.txtUserSystemBTUH.clear();
    panel.lblNewCFM.clear();
    const std::optional<double> system = calculatedSystemSize(job);
    if (!system || *system == 0) {
        told << Notice{QStringLiteral("System Size cannot be adjusted until load has been calculated"),
                       QStringLiteral("Adjust System Size")};
        return;
    }
    panel.lblCalculatedSystemSize = jobstore::keptTotals(atDesignAirFlow(job.job(), designCfmPerTon(job))).gain;
    panel.lblDefaultCFM = designCfmPerTon(job);
    panel.PixAdjustmentVisible = !panel.PixAdjustmentVisible;
}

void CalculateAdjustment(const model::JobDocument &job, AdjustmentPanelView &panel, Notices &told)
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
    // Everything is checked before the first room changes: a refused adjustment leaves the job
    // exactly as it was.
    const std::optional<int> cfmPerTon = applicableCfm(document, panel);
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

    const int shownRoom = document.currentRoom();
    const QString cfmText = QString::number(*cfmPerTon);
    duct.txtDefaultCFM = cfmText;
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
        model::Room room = document.room(slot);
        room.numbers.DUCTCFM = model::TypedNumber(cfmText);
        room.numbers.HCFM = model::TypedNumber(cfmText);
        document.setRoom(slot, room);
    }
    panel.PixAdjustmentVisible = false;
    engine::SaveDuctRoom(document, duct);
    {
        HourglassCursor wait;
        const int named = namedRoomCount(document.job());
        for (int slot = 1; slot <= named; ++slot) {
            document.setCurrentRoom(slot);
            // A room's duct gain follows the air flow per ton: its loads, and with them the job's
            // totals, are worked out again before its ducts are sized from them. Otherwise the
            // job would be saved with totals its rooms no longer give.
            if (engine::loadsWorkedOut(document.room(slot)))
                engine::CalculateRoom(document, load, duct, told);
            engine::SizeDucts(document, load, duct, tables, options, designData, told);
        }
    }
    document.setCurrentRoom(shownRoom);
    engine::ShowDuctRoom(document, duct);
    engine::MarkCfmPerTonAdjusted(duct);
    duct.txtDefaultCFM = cfmText;
    return {DuctSizingResult::Outcome::Sized, nullptr};
}

std::optional<double> calculatedSystemBTUH(const model::JobDocument &document)
{
    return calculatedSystemSize(document);
}

QString calculatedSystemBTUHText(const model::JobDocument &document)
{
    return jobstore::keptTotals(atDesignAirFlow(document.job(), designCfmPerTon(document))).gain;
}

DuctSizingResult ApplyNewCfm(model::JobDocument &document, int cfmPerTon, DuctDesign &design, Notices &told)
{
    const int shownRoom = document.currentRoom();
    const QString cfmText = QString::number(cfmPerTon);
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
        model::Room room = document.room(slot);
        room.numbers.DUCTCFM = model::TypedNumber(cfmText);
        room.numbers.HCFM = model::TypedNumber(cfmText);
        document.setRoom(slot, room);
    }
    SaveDuctRoom(document);
    {
        HourglassCursor wait;
        const int named = namedRoomCount(document.job());
        for (int slot = 1; slot <= named; ++slot) {
            document.setCurrentRoom(slot);
            // A room's duct gain follows the air flow per ton: its loads, and with them the job's
            // totals, are worked out again before its ducts are sized from them. Otherwise the
            // job would be saved with totals its rooms no longer give.
            if (loadsWorkedOut(document.room(slot)))
                CalculateRoom(document, told);
            SizeDucts(document, design, told);
        }
    }
    document.setCurrentRoom(shownRoom);
    return {DuctSizingResult::Outcome::Sized, nullptr};
}

Notice allRoomsRecalculated()
{
    return {QStringLiteral("All rooms have been recalculated to reflect your changes."),
            QStringLiteral("Recalculate All Rooms")};
}

} // namespace hk::engine