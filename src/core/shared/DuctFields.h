#pragma once
// The duct worksheet's fields as the load worksheet uses them: room calculation, sizing and
// deletion show their duct results there, and leaving or clearing the load worksheet hides or
// clears it. The duct worksheet implements this; tests give a double.

#include "shared/WorksheetViews.h"

namespace hk {

class DuctFields {
public:
    virtual ~DuctFields() = default;
    virtual bool ductShown() const = 0;
    virtual void hideDuct() = 0;
    virtual void clearDuct() = 0; // its ClearFields
    virtual DuctWorksheetView captureDuct() const = 0;
    virtual void showDuct(const DuctWorksheetView &duct) = 0;
};

} // namespace hk