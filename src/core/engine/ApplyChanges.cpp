/*
 * Copies the Room Details values the user changed into the job's conditions and into every room
 * slot, then recalculates and resizes the named rooms one by one, each as the current room. The
 * flagged-value table drives the copy, and the document's hold keeps the windows from showing each
 * room on the way.
 */
#include "engine/ApplyChanges.h"

#include "engine/CalculateRoom.h"
#include "engine/SizeDucts.h"

namespace hk::engine {

namespace {

// Joins a change flag to the field of the same name in the job's conditions, which keep it as
// text, and in each room's numbers, which keep it as a typed number.
struct FlaggedValue {
    DesignCondition flag;
    QString JobConditions::*job;
    model::TypedNumber model::RoomNumbers::*number;
};

// X(flag, member) in the order the values are applied.
#define HK_FLAGGED_VALUES(X)                                                                       \
    X(TM, TM) X(TMB, TMB) X(TI, TI) X(IW, IW) X(TN, TN) X(A2W, A2W) X(AW, AW) X(AWB, AWB)          \
    X(TR, TR) X(RW, RW) X(TF, TF) X(TF, TF2) X(TF, TF4) X(FW, FW) X(FW, FW2) X(FW, FW4)            \
    X(U1, U1) X(U1B, U1B) X(U2, U2) X(UR, UR) X(UF, UF) X(UFB, UFB) X(UFC, UFC) X(UD, UD)          \
    X(UG, UG) X(FS, FS) X(FL, FL) X(FI, FI) X(DSF, DSF) X(DW, DW) X(HW, HW) X(HS, HS)              \
    X(CMP, CMP) X(ACF, ACF) X(SF, SF) X(HCFM, HCFM) X(HYDR, HYDR)

// Built from the list above. A flag named more than once, as TF is for TF, TF2 and TF4, copies
// each of its fields when that flag is set.
const FlaggedValue FlaggedValues[] = {
#define HK_FLAGGED_ROW(flag, member)                                                               \
    {DesignCondition::flag, &JobConditions::member, &model::RoomNumbers::member},
    HK_FLAGGED_VALUES(HK_FLAGGED_ROW)
#undef HK_FLAGGED_ROW
};

} // namespace

void ApplyChangesToAllRooms(model::JobDocument &document, const model::Room &edited, const ChangedConditions &changed)
{
    JobConditions conditions = document.job().conditions;
    // All MaxRooms slots, named or empty, are changed alike. The document gets the conditions
    // first and then each slot.
    std::array<model::Room, model::Job::MaxRooms> rooms;
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
        rooms[size_t(slot - 1)] = document.room(slot);
    for (const FlaggedValue &value : FlaggedValues) {
        if (!changed.contains(value.flag))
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
    // The windows show the job as the rooms leave it, not each room on the way.
    const model::JobDocument::Hold held(document);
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
    // Reached only when every room went through; a failure returns early and leaves the failing
    // slot current.
    document.setCurrentRoom(shown);
    return 0;
}

} // namespace hk::engine
