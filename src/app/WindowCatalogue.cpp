// Every window of the program, by the name other windows open it with, and every connection
// between windows: the one place where a window's signals meet the others' slots. A window joins
// here as soon as it exists; until then the buttons and menu entries that open it do nothing.
//
// Each window has a connect function that connects its own signals and gives it the interfaces
// it needs. The registry runs it right after making the window and refuses a window that still
// lacks a connection (FormWindow::missingConnections).
#include "shared/widgets/DialogFont.h"
#include "app/LAbout.h"
#include "app/LSetup1.h"
#include "app/MainMenu.h"
#include "app/WindowRegistry.h"
#include "jobs/LCustInfo.h"
#include "jobstore/JobSaves.h"
#include "jobstore/SaveData.h"
#include "loadsheet/LoadCalc.h"
#include "loadsheet/RoomParam.h"
#include "reports/LPrint.h"
#include "reports/LPrint2.h"
#include "reports/WorksheetTexts.h"
#include "setup/maintenance/LSetup4.h"

namespace hk::app {

namespace {

// The duct worksheet until it is built: the load worksheet's duct results go nowhere, and the
// customer window's duct steps do nothing. LDuct replaces it, as a RoomWorksheet and DuctFields.
class DuctWorksheetNotBuilt final : public RoomWorksheet, public loadsheet::DuctFields {
public:
    bool jobUnsaved() const override { return false; }
    void setJobUnsaved(bool) override {}
    void bringUp() override {}
    void clearFields() override {}
    void hideSheet() override {}
    void focusRoom() override {}
    void showNewJob() override {}
    void showStoredRoom() override {}
    void setTitle(const QString &) override {}
    void fillRoomList() override {}
    bool ductShown() const override { return false; }
    void hideDuct() override {}
    void clearDuct() override {}
    engine::DuctWorksheetView captureDuct() const override { return {}; }
    void showDuct(const engine::DuctWorksheetView &) override {}
};

DuctWorksheetNotBuilt &ductWorksheetNotBuilt()
{
    static DuctWorksheetNotBuilt duct;
    return duct;
}

void connectLoadCalc(loadsheet::LoadCalc &sheet, WindowRegistry &registry)
{
    using loadsheet::LoadCalc;
    auto &customer = registry.as<LCustInfo>(QStringLiteral("LCustInfo"));
    sheet.setHomeWindow(mainMenu());
    sheet.setDuctFields(&ductWorksheetNotBuilt());
    QObject::connect(&sheet, &LoadCalc::mainMenuShowRequested, [] { returnToMainMenu(); });
    QObject::connect(&sheet, &LoadCalc::customerShowRequested, &customer, &LCustInfo::showForm);
    QObject::connect(&sheet, &LoadCalc::customerHideRequested, &customer, &LCustInfo::hide);
    QObject::connect(&sheet, &LoadCalc::customerClearRequested, &customer, &LCustInfo::ClearFields);
    QObject::connect(&sheet, &LoadCalc::jobCursorReleaseRequested, &customer, &LCustInfo::releaseJobCursor);
    QObject::connect(&sheet, &LoadCalc::goToWorkSheetRequested, &customer, &LCustInfo::GoToWorkSheet);
    QObject::connect(&sheet, &LoadCalc::markUnsavedRequested, &sheet, [&registry](const QString &name) {
        // A worksheet not built yet is not there to mark.
        if (FormWindow *target = registry.load(name))
            if (auto *worksheet = dynamic_cast<JobWorksheet *>(target))
                worksheet->setJobUnsaved(true);
    });
    QObject::connect(&sheet, &LoadCalc::printRequested, &sheet, [&registry] { registry.load(QStringLiteral("LPrint2")); });
    QObject::connect(&sheet, &LoadCalc::saveRequested, [] { jobstore::SaveData(); });
    QObject::connect(&jobstore::jobSaves(), &jobstore::JobSaves::saved, &sheet, &LoadCalc::jobSaved);
}

void connectCustomer(LCustInfo &customer, WindowRegistry &registry)
{
    auto &sheet = registry.as<loadsheet::LoadCalc>(QStringLiteral("LoadCalc"));
    customer.setWorksheets(&sheet, &ductWorksheetNotBuilt());
    customer.setWindowPlaces(&registry);
    QObject::connect(&customer, &LCustInfo::mainMenuShowRequested, [](bool toFront) {
        FormWindow *menu = mainMenu();
        if (!menu)
            return;
        if (toFront)
            menu->showForm();
        else
            menu->setVisible(true);
    });
    QObject::connect(&customer, &LCustInfo::otherWorksheetsUnloadRequested, &customer, [&registry] {
        for (const char *name : {"LHeat", "LCool", "LBid", "LPaybak"})
            if (FormWindow *window = registry.loaded(QLatin1StringView(name)))
                window->unload();
    });
    // Still to join as their windows land: the cost, bid and payback worksheets.
    QObject::connect(&customer, &LCustInfo::otherWorksheetOpenRequested, &customer, [](const QString &) {});
    QObject::connect(&customer, &LCustInfo::qualityOptionsChanged, &sheet, &loadsheet::LoadCalc::setQualityOptions);
    sheet.setQualityOptions(customer.qualityOptions());
    QObject::connect(&jobstore::jobSaves(), &jobstore::JobSaves::saved, &customer, &LCustInfo::showSavedJob);
}

// The calculated results of the worksheets the in-job print dialog serves, as far as they exist.
class WorksheetResults final : public reports::CalculatedResults {
public:
    explicit WorksheetResults(WindowRegistry &registry) : m_registry(registry) {}
    std::optional<QString> calculatedResult(const QString &worksheet) const override
    {
        if (const auto *sheet = m_registry.loadedAs<PrintedWorksheet>(worksheet))
            return sheet->calculatedResult();
        return std::nullopt;
    }
    QHash<QString, QString> worksheetTexts(const QString &worksheet) const override
    {
        return reports::worksheetTexts(m_registry.loaded(worksheet));
    }

private:
    WindowRegistry &m_registry;
};

void connectPrint(reports::LPrint &dialog, WindowRegistry &registry)
{
    dialog.setWindowPlaces(&registry);
    QObject::connect(&dialog, &reports::LPrint::mainMenuEnabledRequested, [](bool enabled) {
        if (FormWindow *menu = mainMenu())
            menu->setEnabled(enabled);
    });
}

void connectPrintForJob(reports::LPrint2 &dialog, WindowRegistry &registry)
{
    dialog.setWindowPlaces(&registry);
    dialog.setCalculatedResults(std::make_unique<WorksheetResults>(registry));
    QObject::connect(&dialog, &reports::LPrint2::worksheetWaiting, &dialog,
                     [&registry](const QString &worksheet, bool waiting) {
                         if (FormWindow *sheet = registry.loaded(worksheet))
                             sheet->setEnabled(!waiting);
                     });
}

void connectBasicSetup(LSetup1 &setup, WindowRegistry &registry)
{
    QObject::connect(&setup, &LSetup1::backgroundPictureChanged, &setup, [&registry] {
        if (auto *sheet = registry.loadedAs<loadsheet::LoadCalc>(QStringLiteral("LoadCalc")))
            sheet->showBackgroundPicture();
    });
}

void connectMaintenance(setup::LSetup4 &maintenance, WindowRegistry &registry)
{
    maintenance.setWindowPlaces(&registry);
    QObject::connect(&maintenance, &setup::LSetup4::mainMenuShowRequested, &maintenance,
                     [&maintenance] { returnToMainMenu(&maintenance); });
    // The next setup window opens first, so the main menu stays hidden while this one closes; a
    // window not built yet leaves the user here.
    QObject::connect(&maintenance, &setup::LSetup4::setupWindowRequested, &maintenance,
                     [&registry, &maintenance](const QString &name) {
                         if (registry.load(name))
                             maintenance.unload();
                     });
}

} // namespace

void defineProgramWindows(WindowRegistry &registry)
{
    registry.define<LSetup1>(
        QStringLiteral("LSetup1"), [] { return new LSetup1; },
        [&registry](LSetup1 &setup) { connectBasicSetup(setup, registry); });
    registry.define(QStringLiteral("LAbout"), [] { return new LAbout; });
    registry.define<LCustInfo>(
        QStringLiteral("LCustInfo"),
        [] {
            auto *customer = new LCustInfo;
            // Its captions, options and buttons are measured for the dialog font, like the main
            // menu's: in the desktop's larger default font they are cut off.
            customer->setFont(dialogFont());
            return customer;
        },
        [&registry](LCustInfo &customer) { connectCustomer(customer, registry); });
    registry.define<loadsheet::LoadCalc>(
        QStringLiteral("LoadCalc"), [] { return new loadsheet::LoadCalc; },
        [&registry](loadsheet::LoadCalc &sheet) { connectLoadCalc(sheet, registry); });
    registry.define(
        QStringLiteral("RoomParam"),
        [&registry]() -> FormWindow * { return registry.as<loadsheet::LoadCalc>(QStringLiteral("LoadCalc")).roomParam(); },
        {}, WindowRegistry::Owner::Elsewhere);
    registry.define<setup::LSetup4>(
        QStringLiteral("LSetup4"), [] { return new setup::LSetup4; },
        [&registry](setup::LSetup4 &maintenance) { connectMaintenance(maintenance, registry); });
    registry.define<reports::LPrint>(
        QStringLiteral("LPrint"), [] { return new reports::LPrint; },
        [&registry](reports::LPrint &dialog) { connectPrint(dialog, registry); });
    registry.define<reports::LPrint2>(
        QStringLiteral("LPrint2"), [] { return new reports::LPrint2; },
        [&registry](reports::LPrint2 &dialog) { connectPrintForJob(dialog, registry); });
    // Still to join: "LDuct" (loaded hidden at start-up), "LCool", "LHeat", "LPaybak",
    // "LBid", "LSetup2", "LPrintSetup", "LSetup5" (Basic Setup's
    // menu bar).
}

} // namespace hk::app
