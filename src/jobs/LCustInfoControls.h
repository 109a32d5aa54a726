#pragma once
// The customer window's controls as data.

#include "shared/widgets/ControlTable.h"

#include <span>

namespace hk::custinfo {

std::span<const ControlSpec> controlTable();

// Classic colour values the window uses.
inline constexpr std::uint32_t Black = 0x00000000u;
inline constexpr std::uint32_t Red = 0x000000FFu;
inline constexpr std::uint32_t LightGrey = 0x00C0C0C0u;
inline constexpr std::uint32_t Yellow = 0x0000FFFFu;
inline constexpr std::uint32_t White = 0x00FFFFFFu;
inline constexpr std::uint32_t LightYellow = 0x00C0FFFFu;

inline constexpr int WindowWidth = 6300;
inline constexpr int WindowHeight = 4755;
inline constexpr int GridRowHeight = 240; // twips: a grid row's standard height

} // namespace hk::custinfo
