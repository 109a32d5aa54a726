#include "engine/ApplyChanges.h"

#include "engine/CalculateRoom.h"
#include "engine/DuctRoomDisplay.h"
#include "engine/RoomDisplay.h"
#include "engine/SizeDucts.h"

namespace hk::engine {

namespace {

struct FlaggedValue {
    DesignCondition flag;
    QString LoadWorksheetView::*box;
    QString JobConditions::*job;
    QString RoomRecord::*room;
};

// X(flag, member, box) in the order the values are applied.
#define HK_FLAGGED_VALUES(X)                                                                       \
    X(TM, TM, txtOutsideSummer) X(TMB, TMB, txtOutsideSummerB) X(TI, TI, txtInsideSummer)          \
    X(IW, IW, txtInsideWinter) X(TN, TN, txtUnconditionedSummer)                                   \
    X(A2W, A2W, txtUnconditionedWinter) X(AW, AW, txtOutsideWinter)                                \
    X(AWB, AWB, txtOutsideWinterB) X(TR, TR, txtAboveCeilingSummer)                                \
    X(RW, RW, txtAboveCeilingWinter) X(TF, TF, txtSummerSlab) X(TF, TF2, txtSummerBasement)        \
    X(TF, TF4, txtSummerCrawlSpace) X(FW, FW, txtWinterSlab) X(FW, FW2, txtWinterBasement)         \
    X(FW, FW4, txtWinterCrawlSpace) X(U1, U1, txtUFactorExposedWallA)                              \
    X(U1B, U1B, txtUFactorExposedWallB) X(U2, U2, txtUFactorPartition) X(UR, UR, txtUFactorRoof)   \
    X(UF, UF, txtUFactorFloor) X(UFB, UFB, txtUFactorFloorB) X(UFC, UFC, txtUFactorFloorC)         \
    X(UD, UD, txtUFactorDoor) X(UG, UG, txtUFactorWindow) X(FS, FS, txtOccupantSensibleLoad)       \
    X(FL, FL, txtOccupantLatentload) X(FI, FI, txtDuctInsulationFactor)                            \
    X(DSF, DSF, txtDuctTemperatureDiffSummer) X(DW, DW, txtDuctTemperatureDiffWinter)              \
    X(HW, HW, txtHumidityDiffWinter) X(HS, HS, txtHumidityDiffSummer) X(CMP, CMP, txtCFMAir)       \
    X(ACF, ACF, txtAirChangeFactor) X(SF, SF, txtSpaceShadingFactor)                               \
    X(HCFM, HCFM, txtAirHandlerCFM) X(HYDR, HYDR, txtHydronicHeat)

const FlaggedValue FlaggedValues[] = {
#define HK_FLAGGED_ROW(flag, member, box)                                                          \
    {DesignCondition::flag, &LoadWorksheetView::box, &JobConditions::member,                 \
     &RoomRecord::member},
    HK_FLAGGED_VALUES(HK_FLAGGED_ROW)
#undef HK_FLAGGED_ROW
};

} // namespace

void ApplyChangesToAllRooms(model::JobDocument &document, const LoadWorksheetView &load)
{
    OpenJob &job = document.records();
    JobConditions conditions = document.job().conditions;
    for (const FlaggedValue &value : FlaggedValues) {
        if (!document.changedConditions().contains(value.flag))
            continue;
        const QString &text = load.*value.box;
        conditions.*value.job = text;
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
            job.Rooms[slot].*value.room = text;
    }
    document.setConditions(conditions);
}

int RecalculateAllRooms(model::JobDocument &document, LoadWorksheetView &load, DuctWorksheetView &duct,
                        const DuctSizeTables &tables, const QualityOptions &options, const QString &designData,
                        bool cfmPerTonChanged, Notices &told)
{
    OpenJob &job = document.records();
    const std::int16_t shown = job.CurrentRoom;
    const int named = namedRoomCount(job.Rooms);
    DuctDesign design(tables, options, designData); // read once for all the rooms
    for (int slot = 1; slot <= named; ++slot) {
        job.CurrentRoom = static_cast<std::int16_t>(slot);
        CalculateOutcome outcome = CalculateOutcome::NotReady;
        if (loadsWorkedOut(job.Rooms[slot]))
            outcome = CalculateRoom(document, load, duct, told);
        if (outcome == CalculateOutcome::Stopped)
            return slot;
        // A room left with the air flow of its old load would be sized for a load it no longer has.
        const bool sizing = outcome == CalculateOutcome::Calculated || cfmPerTonChanged;
        if (sizing && !SizeDuctsWithDesign(document, load, duct, design, told))
            return slot;
    }
    job.CurrentRoom = shown;
    ShowRoom(job, load);
    ShowDuctRoom(job, duct);
    return 0;
}

} // namespace hk::engine
