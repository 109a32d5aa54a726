#pragma once
// A worked job of three rooms for the report tests: the room records as the room calculation and
// duct sizing leave them (the job totals with thousands separators, as the load worksheet shows
// them), the design values of its saved record, and the same job saved as job 25 with its room
// table, as the print dialog of the main menu finds it.

#include "shared/JobRecord.h"
#include "jobstore/RoomRecord.h"
#include "support/JobDatabaseFixture.h"

#include <utility>
#include <vector>

namespace hk::test {

using jobstore::RoomList;
using jobstore::RoomRecord;

using Members = std::vector<std::pair<const char *, const char *>>;

inline constexpr std::int64_t WorkedJobNumber = 25;

// The members of rooms 1 to 3.
const std::vector<Members> &workedRooms();
// The design values of the job (temperatures, conditions, U-factors) as saved.
const Members &workedDesignValues();

// Sets members of a room by name; an unknown name fails the test.
void setRoomMembers(RoomRecord &room, const Members &members);

// A room record as a calculation and duct sizing write it: a room given some of its load results
// gets the others as 0, one given some of its sizes the others as 0 (one run), so that the job
// it is in keeps each whole.
void writeWhole(RoomRecord &room);

// The worked rooms in `rooms`, as the job open in the worksheets holds them.
void putWorkedRooms(RoomList &rooms);
// Job 25 saved with the customer "Jane Smith": its record and its room table of 30 rows, the
// slots after the rooms stored as saving stores empty slots.
void saveWorkedJob(JobDatabaseFixture &job);
// Job 25's saved record as the print dialog's job cursor reads it.
JobRecord workedJobRecord(const JobDatabaseFixture &job);

} // namespace hk::test
