// Every window of the program, by the name other windows open it with. A window joins here as
// soon as it exists; until then the buttons and menu entries that open it do nothing.
#include "shared/widgets/DialogFont.h"
#include "app/LAbout.h"
#include "app/LSetup1.h"
#include "app/MainMenu.h"
#include "app/WindowRegistry.h"
#include "jobs/LCustInfo.h"
#include "jobs/LoadCalcLink.h"
#include "jobstore/SaveData.h"
#include "worksheet/LoadCalc.h"
#include "worksheet/RoomParam.h"

namespace hk::app {

namespace {

LCustInfo *customerWindow(WindowRegistry &registry)
{
    return qobject_cast<LCustInfo *>(registry.form(QStringLiteral("LCustInfo")));
}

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
    links.showCustomer = [&registry] {
        if (LCustInfo *customer = customerWindow(registry))
            customer->showForm();
    };
    links.hideCustomer = [&registry] {
        if (LCustInfo *customer = customerWindow(registry))
            customer->hide();
    };
    links.clearCustomer = [&registry] {
        if (LCustInfo *customer = customerWindow(registry))
            customer->ClearFields();
    };
    links.releaseJobCursor = [&registry] {
        if (LCustInfo *customer = customerWindow(registry)) {
            customer->dataFind().clearRecordSource();
            customer->dataFind().refresh();
        }
    };
    links.goToWorkSheet = [&registry] {
        if (LCustInfo *customer = customerWindow(registry))
            customer->GoToWorkSheet();
    };
    links.qualityOptions = [&registry] {
        LCustInfo *customer = customerWindow(registry);
        return customer ? customer->qualityOptions() : engine::QualityOptions{};
    };
    links.saveData = [] { jobstore::SaveData(); };
    // Still to join as their windows land: the duct worksheet (ductVisible, hideDuct, clearDuct,
    // captureDuct, showDuct) and LPrint2 (openPrint).
    return links;
}

// What the customer window asks of the windows around it, as far as those windows exist.
CustomerWindowLinks customerLinks(WindowRegistry &registry)
{
    CustomerWindowLinks links;
    links.windowPlace = [&registry](const QString &name) -> std::optional<QPoint> {
        const FormWindow *window = registry.loaded(name);
        if (!window)
            return std::nullopt;
        return QPoint(window->leftTwips(), window->topTwips());
    };
    links.showMainMenu = [](bool toFront) {
        FormWindow *menu = mainMenu();
        if (!menu)
            return;
        if (toFront)
            menu->showForm();
        else
            menu->setVisible(true);
    };
    links.unloadOtherWorksheets = [&registry] {
        for (const char *name : {"LHeat", "LCool", "LBid", "LPaybak"}) {
            if (FormWindow *window = registry.loaded(QLatin1StringView(name)))
                window->unload();
        }
    };
    links.load = loadWorksheetLink(
        [&registry] { return qobject_cast<worksheet::LoadCalc *>(registry.form(QStringLiteral("LoadCalc"))); });
    // Still to join as their windows land: the duct worksheet (duct) and the cost, bid and
    // payback worksheets (openOtherWorksheet).
    return links;
}

} // namespace

void defineProgramWindows(WindowRegistry &registry)
{
    registry.define(QStringLiteral("LSetup1"), [] { return new LSetup1; });
    registry.define(QStringLiteral("LAbout"), [] { return new LAbout; });
    registry.define(QStringLiteral("LCustInfo"), [&registry] {
        auto *customer = new LCustInfo;
        // Its captions, options and buttons are measured for the dialog font, like the main
        // menu's: in the desktop's larger default font they are cut off.
        customer->setFont(dialogFont());
        customer->setLinks(customerLinks(registry));
        return customer;
    });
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
    // Still to join: "LDuct" (loaded hidden at start-up), "LCool", "LHeat", "LPaybak",
    // "LBid", "LPrint" (main menu), "LSetup2", "LSetup4", "LPrintSetup", "LSetup5" (Basic Setup's
    // menu bar).
}

} // namespace hk::app
