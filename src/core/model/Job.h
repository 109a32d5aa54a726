#pragma once
// A job: its header, bid, payback, design conditions, its 30 rooms and the construction quality
// its defaults come from. The structure totals are
// worked out from the rooms when asked, never kept beside them.

#include "model/ConstructionQuality.h"
#include "model/Room.h"
#include "shared/JobConditions.h"
#include "shared/JobRecords.h"

#include <array>
#include <cstdint>
#include <optional>

namespace hk::model {

struct StructureTotals {
    double SumBTU = 0;
    double SumQW = 0;
    double SumT = 0;
    double SumHHEAT = 0;
    bool operator==(const StructureTotals &) const = default;
};

// What one room adds to the structure totals.
struct RoomShare {
    double BTU = 0;
    double QW = 0;
    double T = 0;
    double HHEAT = 0;
};

// What a room adds: its results as the job keeps them (the number of each one's stored text); a
// room without results (never calculated, or stopped at a warning) its cooling load typed on the
// duct worksheet, as read, and nothing else.
RoomShare roomShare(const Room &room);

// The structure totals of rooms 1 to 30 (Job::MaxRooms): each room's share, `shareOf(n)`, up to
// the first room whose name, `nameOf(n)`, is blank once trimmed; a slot named "na" like any other.
// The job's rooms give them, and so do a stored job's rows (jobstore::sumStructureTotals).
template <class NameOf, class ShareOf>
StructureTotals addUpStructureTotals(NameOf nameOf, ShareOf shareOf);

// Counts the jobs copied on this thread, so that a test or benchmark can tell a command that works
// on the open job in place (Calculate copies none) from one that copies its 30 rooms.
class JobCopies {
public:
    JobCopies() = default;
    JobCopies(const JobCopies &) { ++counted(); }
    JobCopies &operator=(const JobCopies &)
    {
        ++counted();
        return *this;
    }
    JobCopies(JobCopies &&) noexcept = default;
    JobCopies &operator=(JobCopies &&) noexcept = default;
    bool operator==(const JobCopies &) const { return true; }

    static std::uint64_t made() { return counted(); }

private:
    static std::uint64_t &counted();
};

struct Job {
    static constexpr int MaxRooms = 30;

    JobHeader header;
    JobBid bid;
    JobPayback payback;
    JobConditions conditions;
    std::array<Room, MaxRooms> rooms;     // room n is rooms[n - 1]
    std::optional<ReturnSizing> returns; // after duct sizing
    // The defaults a new job is given; the file keeps the chosen option in the header, not this.
    ConstructionQuality quality = ConstructionQuality::Normal;
    JobCopies copies; // counts the copies of jobs, never a value of the job

    bool operator==(const Job &) const = default;

    Room &room(int number) { return rooms.at(static_cast<size_t>(number - 1)); }
    const Room &room(int number) const { return rooms.at(static_cast<size_t>(number - 1)); }

    // Rooms 1 to 30 up to the first name that is blank once trimmed; a room without results
    // (never calculated, or stopped at a warning) counts as 0 but for the cooling load typed on
    // the duct worksheet, a slot named "na" like any other. Each result counts as the job keeps
    // it: the number of its stored text.
    StructureTotals structureTotals() const;
    // Some room of the 30 has its loads worked out: the job keeps structure totals.
    bool hasLoads() const;
};

// A new job as it starts, whichever way it is started (New, or a job dropped for the next one):
// dated today, of Normal quality, with nothing else; its defaults come where it is first opened.
Job newJob();

// Copies the job's design values into rooms 1 to 30 and clears their room parameter choices:
// the rooms a job starts with, a new job from its defaults, a stored job given its rooms again.
void copyConditionsIntoRooms(const JobConditions &conditions, std::array<Room, Job::MaxRooms> &rooms);

template <class NameOf, class ShareOf>
StructureTotals addUpStructureTotals(NameOf nameOf, ShareOf shareOf)
{
    StructureTotals totals;
    for (int n = 1; n <= Job::MaxRooms && !nameOf(n).trimmed().isEmpty(); ++n) {
        const RoomShare share = shareOf(n);
        totals.SumBTU += share.BTU;
        totals.SumQW += share.QW;
        totals.SumT += share.T;
        totals.SumHHEAT += share.HHEAT;
    }
    return totals;
}

} // namespace hk::model
