#pragma once
// How much of a room the job file keeps: the most characters of the room's name, of each of its
// values (numbers, results and sizes) and of the text of each of its choices. The room table's
// columns have these sizes (jobstore/RoomTableSchema); the default design data keeps no default a
// new job's rooms could not keep (settings/DefaultTableStore).

namespace hk::model {

inline constexpr int RoomNameWidth = 40;
inline constexpr int RoomValueWidth = 21;
inline constexpr int RoomChoiceWidth = 30;

} // namespace hk::model
