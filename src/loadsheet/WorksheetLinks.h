#pragma once
// What the load worksheet asks of the windows around it. The program wires these to the main
// menu, the customer window, the duct worksheet, the print dialog and job saving; tests wire
// doubles. An unset link does nothing.

#include "engine/WorksheetViews.h"

#include <QPoint>
#include <QString>
#include <functional>

namespace hk::loadsheet {

struct WorksheetLinks {
    std::function<QPoint()> mainMenuPosition;        // top-left of the main menu, in pixels
    std::function<void()> showMainMenu;              // made visible and brought to the front
    std::function<void()> showCustomer;              // LCustInfo shown in front
    std::function<void()> hideCustomer;
    std::function<void()> clearCustomer;             // LCustInfo.ClearFields
    std::function<void()> releaseJobCursor;          // LCustInfo.DataFind emptied and refreshed
    std::function<void()> goToWorkSheet;             // LCustInfo.GoToWorkSheet
    std::function<bool()> ductVisible;               // LDuct
    std::function<void()> hideDuct;
    std::function<void()> clearDuct;                 // LDuct.ClearFields
    std::function<void(const QString &)> markUnsaved; // hides the named worksheet's grey Save Job
    std::function<void()> openPrint;                 // loads LPrint2
    std::function<void()> saveData;                  // SaveData
    // The duct worksheet's fields, which room calculation, sizing and deletion also show.
    std::function<engine::DuctWorksheetView()> captureDuct;
    std::function<void(const engine::DuctWorksheetView &)> showDuct;
    // The customer window's construction-quality choice, for the CFM per ton of duct sizing.
    std::function<engine::QualityOptions()> qualityOptions;
};

} // namespace hk::loadsheet
