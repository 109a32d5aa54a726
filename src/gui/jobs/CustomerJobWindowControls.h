#pragma once
// The customer window's controls as data.

#include "shared/widgets/ControlTable.h"

#include <span>

namespace hk::jobs {

std::span<const ControlSpec> controlTable();

inline constexpr int WindowWidth = 6300;
inline constexpr int WindowHeight = 4755;
inline constexpr int GridRowHeight = 240; // twips: a grid row's standard height

} // namespace hk::jobs
