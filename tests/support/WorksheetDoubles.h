#pragma once
// Stand-ins for the worksheets a window under test is connected to: they record what the window
// asked of them.

#include "shared/DuctFields.h"
#include "shared/AppState.h"
#include "shared/LoadFields.h"


namespace hk::test {

// The duct worksheet's fields, never shown. Unless it holds them, a calculation finds them empty
// and its duct results are dropped.
class DuctFieldsDouble : public loadsheet::DuctFields {
public:
    bool holds = false;
    engine::DuctWorksheetView view;
    int cleared = 0;

    bool ductShown() const override { return false; }
    void hideDuct() override {}
    void clearDuct() override { ++cleared; }
    engine::DuctWorksheetView captureDuct() const override { return holds ? view : engine::DuctWorksheetView{}; }
    void showDuct(const engine::DuctWorksheetView &duct) override
    {
        if (holds)
            view = duct;
    }
};

// The load worksheet's fields, never shown: what the duct worksheet left in them, and how often
// it cleared or hid them.
class LoadFieldsDouble : public worksheets::LoadFields {
public:
    engine::LoadWorksheetView view;
    bool totalShown = false;
    int cleared = 0;
    int hidden = 0;

    engine::LoadWorksheetView captureLoad() const override { return view; }
    void showLoad(const engine::LoadWorksheetView &shown) override { view = shown; }
    void clearLoad() override
    {
        ++cleared;
        view.clearFields();
    }
    void hideLoad() override { ++hidden; }
    bool loadTotalShown() const override { return totalShown; }
};

} // namespace hk::test
