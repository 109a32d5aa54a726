#include "engine/ApplyChanges.h"

#include "engine/CalculateRoom.h"
#include "engine/DuctRoomDisplay.h"
#include "engine/RoomDisplay.h"
#include "engine/RoomRecords.h"
#include "engine/SizeDucts.h"

namespace hk::engine {

namespace {

struct FlaggedValue {
    DesignCondition flag;
    QString LoadWorksheetView::*box;
    QString JobConditions::*job;
    QString RoomRecord::*room;
    model::TypedNumber model::RoomNumbers::*number;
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
     &RoomRecord::member, &model::RoomNumbers::member},
    HK_FLAGGED_VALUES(HK_FLAGGED_ROW)
#undef HK_FLAGGED_ROW
};

} // namespace

void ApplyChangesToAllRooms(model::JobDocument &document, const LoadWorksheetView &load)
{
    JobConditions conditions = document.job().conditions;
    RoomList rooms = roomRecords(document);
    for (const FlaggedValue &value : FlaggedValues) {
        if (!document.changedConditions().contains(value.flag))
            continue;
        const QString &text = load.*value.box;
        conditions.*value.job = text;
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
            rooms[slot].*value.room = text;
    }
    document.setConditions(conditions);
    storeRoomRecords(document, rooms);
}

void ApplyChangesToAllRooms(model::JobDocument &document, const model::Room &edited)
{
    JobConditions conditions = document.job().conditions;
    std::array<model::Room, model::Job::MaxRooms> rooms;
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
        rooms[size_t(slot - 1)] = document.room(slot);
    for (const FlaggedValue &value : FlaggedValues) {
        if (!document.changedConditions().contains(value.flag))
            continue;
        const model::TypedNumber &typed = edited.numbers.*value.number;
        conditions.*value.job = typed.text();
        for (model::Room &room : rooms)
            room.numbers.*value.number = typed;
    }
    document.setConditions(conditions);
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
        document.setRoom(slot, rooms[size_t(slot - 1)]);
}

int RecalculateAllRooms(model::JobDocument &document, DuctDesign &design, bool cfmPerTonChanged, Notices &told)
{
    const int shown = document.currentRoom();
    const int named = namedRoomCount(document.job());
    for (int slot = 1; slot <= named; ++slot) {
        document.setCurrentRoom(slot);
        CalculateOutcome outcome = CalculateOutcome::NotReady;
        if (loadsWorkedOut(document.room(slot)))
            outcome = CalculateRoom(document, told);
        if (outcome == CalculateOutcome::Stopped)
            return slot;
        // A room left with the air flow of its old load would be sized for a load it no longer has.
        const bool sizing = outcome == CalculateOutcome::Calculated || cfmPerTonChanged;
        if (sizing && !SizeDucts(document, design, told))
            return slot;
    }
    document.setCurrentRoom(shown);
    return 0;
}

int RecalculateAllRooms(model::JobDocument &document, LoadWorksheetView &load, DuctWorksheetView &duct,
                        const DuctSizeTables &tables, const QualityOptions &options, const QString &designData,
                        bool cfmPerTonChanged, Notices &told)
{
    const int shown = document.currentRoom();
    const int named = namedRoomCount(document.job());
    DuctDesign design(tables, options, designData); // read once for all the rooms
    for (int slot = 1; slot <= named; ++slot) {
        document.setCurrentRoom(slot);
        CalculateOutcome outcome = CalculateOutcome::NotReady;
        if (loadsWorkedOut(document.room(slot)))
            outcome = CalculateRoom(document, load, duct, told);
        if (outcome == CalculateOutcome::Stopped)
            return slot;
        // A room left with the air flow of its old load would be sized for a load it no longer has.
        const bool sizing = outcome == CalculateOutcome::Calculated || cfmPerTonChanged;
        if (sizing && !SizeDuctsWithDesign(document, load, duct, design, told))
            return slot;
    }
    document.setCurrentRoom(shown);
    ShowRoom(document, load);
    ShowDuctRoom(document, duct);
    return 0;
}

} // namespace hk::engine
