#pragma once
// The load worksheet's fields as the duct worksheet uses them: deleting a room or sizing an
// empty job shows the load worksheet's room again or clears it, leaving for the main menu clears
// and hides it, and a save from the duct worksheet tells whether the load worksheet shows a total
// heat loss. The load worksheet implements this; tests give a double.

#include "shared/WorksheetViews.h"

namespace hk {

class LoadFields {
public:
    virtual ~LoadFields() = default;
    virtual LoadWorksheetView captureLoad() const = 0;
    virtual void showLoad(const LoadWorksheetView &view) = 0;
    virtual void clearLoad() = 0; // its ClearFields
    virtual void hideLoad() = 0;
    // Its all-rooms heat loss holds a total (lblTotalLoss is not empty).
    virtual bool loadTotalShown() const = 0;
};

} // namespace hk