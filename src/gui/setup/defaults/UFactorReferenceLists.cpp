/*
 * Keeps the five U-factor reference lists in one constant table and hands it out as a span, in the
 * order their buttons stand.
 */
#include "setup/defaults/UFactorReferenceLists.h"

namespace hk::setup {

namespace {

// Each entry gives its button, caption, title and database table; the span keeps this order.
constexpr UFactorReferenceList Lists[] = {
    {"lstUfactorExposedWalls", "Walls", "U-factors for Exposed Walls", "UCWALL1"},
    {"lstUFactorCeiling", "Ceilings", "U-factors for Ceriling", "UCRoof1"},
    {"lstUFactorFloor", "Floors", "U-factors for Floor", "UCFloor1"},
    {"lstUFactorDoor", "Doors", "U-factors for Doors", "UHDoor1"},
    {"lstUFactorWindow", "Windows", "U-factors for Windows", "UHWin1"},
};

} // namespace

std::span<const UFactorReferenceList> uFactorReferenceLists()
{
    return Lists;
}

} // namespace hk::setup
