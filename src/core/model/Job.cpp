/*
 * Works out what each room adds to the structure totals, starts a new job, and copies a job's
 * design conditions into its 30 rooms.
 */
#include "model/Job.h"

#include "shared/NumberText.h"

#include <QDate>

namespace hk::model {

std::uint64_t &JobCopies::counted()
{
    // Because the counter is thread_local, copies made on one thread never show in another
    // thread's count.
    static thread_local std::uint64_t copies = 0;
    return copies;
}

RoomShare roomShare(const Room &room)
{
    if (!room.loads) {
        const TypedNumber &typed = room.typedCoolingLoad;
        // A room without results adds only its typed cooling load, and only when that reads
        // strictly as a number; otherwise it adds 0.
        return RoomShare{typed.readsStrictly() ? typed.number() : 0.0};
    }
    return RoomShare{room.loads->BTU.value(), room.loads->QW.value(), room.loads->T.value(), room.loads->HHEAT.value()};
}

StructureTotals Job::structureTotals() const
{
    return addUpStructureTotals([this](int n) -> const QString & { return room(n).name; },
                                [this](int n) { return roomShare(room(n)); });
}

// The design values every room of a job takes, as the conditions keep them.
#define HK_CONDITION_ROOM_VALUES(X)                                                                  \
    X(TM) X(TMB) X(TI) X(IW) X(TN) X(A2W) X(AW) X(AWB) X(TR) X(TR2) X(RW) X(RW2) X(TF) X(TF2)      \
    X(TF3) X(TF4) X(FW) X(FW2) X(FW3) X(FW4) X(UFC) X(U1) X(U1B) X(U2) X(UR) X(URB) X(UF) X(UFB)   \
    X(UD) X(UG) X(UC) X(UW) X(FS) X(FL) X(FI) X(DSF) X(DW) X(HW) X(HS) X(CMP) X(ACF) X(SF)         \
    X(HCFM) X(HYDR)

Job newJob()
{
    Job job;
    job.header.JobDate = num::shortDate(QDate::currentDate());
    job.header.OptnButton = QStringLiteral("Normal");
    return job;
}

void copyConditionsIntoRooms(const JobConditions &c, std::array<Room, Job::MaxRooms> &rooms)
{
// Each condition text is read into a TypedNumber once, before the loop, and every room is then
// given the same values.
#define HK_READ_CONDITION(member) const TypedNumber member(c.member);
    HK_CONDITION_ROOM_VALUES(HK_READ_CONDITION)
#undef HK_READ_CONDITION
    for (Room &room : rooms) {
#define HK_COPY_CONDITION(member) room.numbers.member = member;
        HK_CONDITION_ROOM_VALUES(HK_COPY_CONDITION)
#undef HK_COPY_CONDITION
        room.floor = FloorChoice::None;
        room.ceiling = CeilingChoice::None;
        room.walls = WallChoice::None;
        room.otherChoices = {};
    }
}

bool Job::hasLoads() const
{
    for (const Room &r : rooms)
        if (r.loads)
            return true;
    return false;
}

} // namespace hk::model
