#pragma once
// Stand-ins for the worksheets a window under test is connected to: they record what the window
// asked of them.

#include "shared/DuctFields.h"
#include "shared/AppState.h"
#include "shared/LoadFields.h"


namespace hk::test {

// The duct worksheet's fields, never shown. Unless it holds them, a calculation finds them empty
// and its duct results are dropped.
class DuctFieldsDouble : public DuctFields {
public:
    bool holds = false;
    DuctWorksheetView view;
    int cleared = 0;

    bool ductShown() const override { return false; }
    void hideDuct() override {}
    void clearDuct() override { ++cleared; }
    DuctWorksheetView captureDuct() const override { return holds ? view : DuctWorksheetView{}; }
    void showDuct(const DuctWorksheetView &duct) override
    {
        if (holds)
            view = duct;
    }
};

// The load worksheet's fields, never shown: what the duct worksheet left in them, and how often
// it cleared or hid them.
class LoadFieldsDouble : public LoadFields {
public:
    LoadWorksheetView view;
    bool totalShown = false;
    int cleared = 0;
    int hidden = 0;

    LoadWorksheetView captureLoad() const override { return view; }
    void showLoad(const LoadWorksheetView &shown) override { view = shown; }
    void clearLoad() override
    {
        ++cleared;
        view.clearFields();
    }
    void hideLoad() override { ++hidden; }
    bool loadTotalShown() const override { return totalShown; }
};

} // namespace hk::test
