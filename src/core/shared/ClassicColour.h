#pragma once
// Colours are given as 0x00BBGGRR values (red + 256 x green + 65536 x blue), the form the control
// tables write them in; a value with the high bit set (0x800000nn) names a system colour, taken
// from the desktop's palette, so those controls follow the user's colour scheme.

#include <QColor>
#include <cstdint>

namespace hk {

// Every colour the windows use, once.
namespace colour {
inline constexpr std::uint32_t Black = 0x00000000;
inline constexpr std::uint32_t Red = 0x000000FF;
inline constexpr std::uint32_t Yellow = 0x0000FFFF;
inline constexpr std::uint32_t White = 0x00FFFFFF;
inline constexpr std::uint32_t Blue = 0x00FF0000;
inline constexpr std::uint32_t LightGrey = 0x00E0E0E0;   // a locked box
inline constexpr std::uint32_t Grey = 0x00C0C0C0;        // a job module not done yet
inline constexpr std::uint32_t DarkBlue = 0x00C00000;    // the main menu's titles
inline constexpr std::uint32_t PanelBlue = 0x007F3F1F;   // behind white titles
inline constexpr std::uint32_t LightOrange = 0x00C0E0FF; // the worksheet's prompt line
inline constexpr std::uint32_t PageGrey = 0x00ECECEC;    // the Room Details pages
inline constexpr std::uint32_t LightYellow = 0x00C0FFFF; // panels and prompt lines
inline constexpr std::uint32_t ButtonFace = 0x8000000F;
inline constexpr std::uint32_t ButtonText = 0x80000012;
inline constexpr std::uint32_t WindowBackground = 0x80000005;
inline constexpr std::uint32_t WindowText = 0x80000008;
} // namespace colour

QColor classicColour(std::uint32_t value);

} // namespace hk
