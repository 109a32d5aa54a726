#pragma once
// The five U-factor reference lists the default design data window shows beside its U-factor
// boxes, one button each, from left to right.

#include <span>

namespace hk::setup {

struct UFactorReferenceList {
    const char *button;  // "lstUfactorExposedWalls"
    const char *caption; // the button's caption, "Walls"
    const char *title;   // put on lblSelectUFactor while the list is shown
    const char *table;   // the list's table in the design-data database
};

// Walls first: every activation of the window shows it.
std::span<const UFactorReferenceList> uFactorReferenceLists();

} // namespace hk::setup