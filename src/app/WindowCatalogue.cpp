// Every window of the program, by the name other windows open it with. A window joins here as
// soon as it exists; until then the buttons and menu entries that open it do nothing.
#include "app/LAbout.h"
#include "app/LSetup1.h"
#include "app/MainMenu.h"
#include "app/WindowRegistry.h"
#include "jobstore/SaveData.h"
#include "worksheet/LoadCalc.h"
#include "worksheet/RoomParam.h"

namespace hk::app {

namespace {

// What the load worksheet asks of the windows around it, as far as those windows exist.
worksheet::WorksheetLinks loadCalcLinks(WindowRegistry &registry)
{
    worksheet::WorksheetLinks links;
    links.mainMenuPosition = [] {
        const FormWindow *menu = mainMenu();
        return menu ? menu->pos() : QPoint();
    };
    links.showMainMenu = [] { returnToMainMenu(); };
    links.markUnsaved = [&registry](const QString &name) {
        if (FormWindow *target = registry.load(name))
            if (auto *saveJob = target->findChild<QWidget *>(QStringLiteral("cmdSaveJob")))
                saveJob->hide();
    };
    links.saveData = [] { jobstore::SaveData(); };
    // Still to join as their windows land: the customer window (showCustomer, hideCustomer,
    // clearCustomer, releaseJobCursor, goToWorkSheet, qualityOptions), the duct worksheet
    // (ductVisible, hideDuct, clearDuct, captureDuct, showDuct) and LPrint2 (openPrint).
    return links;
}

} // namespace

void defineProgramWindows(WindowRegistry &registry)
{
    registry.define(QStringLiteral("LSetup1"), [] { return new LSetup1; });
    registry.define(QStringLiteral("LAbout"), [] { return new LAbout; });
    registry.define(QStringLiteral("LoadCalc"), [&registry] {
        auto *sheet = new worksheet::LoadCalc;
        sheet->setLinks(loadCalcLinks(registry));
        return sheet;
    });
    registry.define(
        QStringLiteral("RoomParam"),
        [&registry]() -> FormWindow * {
            auto *sheet = qobject_cast<worksheet::LoadCalc *>(registry.form(QStringLiteral("LoadCalc")));
            return sheet ? sheet->roomParam() : nullptr;
        },
        WindowRegistry::Owner::Elsewhere);
    // Still to join: "LCustInfo", "LDuct" (loaded hidden at start-up), "LCool", "LHeat", "LPaybak",
    // "LBid", "LPrint" (main menu), "LSetup2", "LSetup4", "LPrintSetup", "LSetup5" (Basic Setup's
    // menu bar).
}

} // namespace hk::app
