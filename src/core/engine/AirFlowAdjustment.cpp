#include "engine/AirFlowAdjustment.h"

#include "engine/CalculateRoom.h"
#include "engine/RoomLoads.h"
#include "engine/SizeDucts.h"
#include "model/KeptTotals.h"
#include "platform/files/AppError.h"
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

} // namespace

std::optional<QString> designCfmPerTon(const model::JobDocument &document, DuctDesign &design, Notices &told)
{
    const QString &kept = document.job().conditions.HCFM;
    if (num::leadingNumber(kept) != 0)
        return kept;
    const std::optional<std::int16_t> byDefault = design.defaultCfmPerTon(told, CfmPerTonUse::AdjustingSystemSize);
    if (!byDefault)
        return std::nullopt;
    return QString::number(*byDefault);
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

// The total heat gain the job keeps, or, once its rooms were given another CFM per ton, the one
// they give with the design's. So an adjustment never starts from an earlier one.
std::optional<double> calculatedSystemBTUH(const model::JobDocument &document, const QString &designCfmPerTon)
{
    return model::keptTotalValues(atDesignAirFlow(document.job(), designCfmPerTon)).gain;
}

QString calculatedSystemBTUHText(const model::JobDocument &document, const QString &designCfmPerTon)
{
    return model::keptTotals(atDesignAirFlow(document.job(), designCfmPerTon)).gain;
}

DuctSizingResult ApplyNewCfm(model::JobDocument &document, const TypedDuctRoom &typed, int cfmPerTon,
                             DuctDesign &design, Notices &told)
{
    // The windows show the job as the rooms leave it, not each room on the way.
    const model::JobDocument::Hold held(document);
    const int shownRoom = document.currentRoom();
    const model::TypedNumber cfm(QString::number(cfmPerTon));
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
        model::Room room = document.room(slot);
        room.numbers.DUCTCFM = cfm;
        room.numbers.HCFM = cfm;
        document.setRoom(slot, room);
    }
    SaveDuctRoom(document, typed);
    const int named = namedRoomCount(document.job());
    for (int slot = 1; slot <= named; ++slot) {
        document.setCurrentRoom(slot);
        // A room's duct gain follows the air flow per ton: its loads, and with them the job's
        // totals, are worked out again before its ducts are sized from them. Otherwise the job
        // would be saved with totals its rooms no longer give.
        if (loadsWorkedOut(document.room(slot)))
            CalculateRoom(document, told);
        SizeDucts(document, design, told);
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