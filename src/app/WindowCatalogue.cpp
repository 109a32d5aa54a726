// Every window of the program, by the name other windows open it with (WindowName), and every
// connection between windows: the one place where a window's signals meet the others' slots.
//
// Each window has a connect function that connects its own signals and gives it the interfaces
// it needs. The registry runs it right after making the window and refuses a window that still
// lacks a connection (FormWindow::missingConnections).
#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/Messages.h"
#include "app/LAbout.h"
#include "setup/LSetup1.h"
#include "app/MainMenu.h"
#include "app/WindowRegistry.h"
#include "jobs/LCustInfo.h"
#include "jobstore/JobSaves.h"
#include "jobstore/SaveData.h"
#include "platform/DatabaseFiles.h"
#include "shared/AppState.h"
#include "shared/DuctFields.h"
#include "shared/LoadFields.h"
#include "loadsheet/LoadCalc.h"
#include "loadsheet/RoomParam.h"
#include "reports/dialogs/LPrint.h"
#include "reports/dialogs/LPrint2.h"
#include "setup/defaults/LSetup2.h"
#include "setup/maintenance/LPrintSetup.h"
#include "setup/maintenance/LSetup4.h"
#include "setup/maintenance/LSetup5.h"
#include "worksheets/LBid.h"
#include "worksheets/LCool.h"
#include "worksheets/LDuct.h"
#include "worksheets/LHeat.h"
#include "worksheets/LPaybak.h"

namespace hk::app {

namespace {

using jobs::LCustInfo;
using setup::LSetup1;

// What every job worksheet asks of the others through its shell: the main menu, the customer
// window, opening the job in another worksheet, the print dialog and saving.
void connectShell(WorksheetShell &sheet, WindowRegistry &registry)
{
    auto &customer = registry.as<LCustInfo>(WindowName::LCustInfo);
    sheet.setHomeWindow(&mainMenu());
    QObject::connect(&sheet, &WorksheetShell::mainMenuShowRequested, [] { returnToMainMenu(); });
    QObject::connect(&sheet, &WorksheetShell::customerShowRequested, &customer, &LCustInfo::showForm);
    QObject::connect(&sheet, &WorksheetShell::customerHideRequested, &customer, &LCustInfo::hide);
    QObject::connect(&sheet, &WorksheetShell::customerClearRequested, &customer, &LCustInfo::ClearFields);
    QObject::connect(&sheet, &WorksheetShell::jobCursorReleaseRequested, &customer, &LCustInfo::releaseJobCursor);
    QObject::connect(&sheet, &WorksheetShell::goToWorkSheetRequested, &customer, &LCustInfo::GoToWorkSheet);
    sheet.setWindowPlaces(&registry);
    QObject::connect(&sheet, &WorksheetShell::markUnsavedRequested, &sheet,
                     [&registry](WindowName name) { registry.as<JobWorksheet>(name).setJobUnsaved(true); });
    QObject::connect(&sheet, &WorksheetShell::printRequested, &sheet,
                     [&registry] { registry.load(WindowName::LPrint2); });
    QObject::connect(&sheet, &WorksheetShell::saveRequested,
                     [&document = sheet.document()](const jobstore::SaveRequest &request) {
                         const AppState &state = appState();
                         jobstore::SaveData(document, {state.dataFile(dbfile::jobs()), CurrentWindow::name()}, request,
                                            showNotice);
                     });
    // Every worksheet shows its grey Save Job again once a save has written the job.
    QObject::connect(&jobstore::jobSaves(), &jobstore::JobSaves::saved, &sheet, &WorksheetShell::jobSaved);
}

// One room worksheet's fields as the other reaches them. The worksheet is made when its fields
// are first read or shown, since its boxes keep what the other's work reads back (the duct
// worksheet's CFM per ton, the load worksheet's totals); until then it shows nothing, so there is
// nothing of it to hide or clear. Owned by the worksheet that reaches them.
template <class Fields>
class FieldsWhenMade : public QObject {
protected:
    FieldsWhenMade(WindowRegistry &registry, WindowName name, QObject *owner)
        : QObject(owner), m_registry(registry), m_name(name)
    {
    }
    Fields *made() const { return m_registry.madeAs<Fields>(m_name); }
    Fields &make() const { return m_registry.as<Fields>(m_name); }

private:
    WindowRegistry &m_registry;
    WindowName m_name;
};

class DuctFieldsWhenMade final : public FieldsWhenMade<DuctFields>, public DuctFields {
public:
    DuctFieldsWhenMade(WindowRegistry &registry, QObject *owner)
        : FieldsWhenMade(registry, WindowName::LDuct, owner)
    {
    }
    bool ductShown() const override { return made() && made()->ductShown(); }
    void hideDuct() override
    {
        if (DuctFields *duct = made())
            duct->hideDuct();
    }
    void clearDuct() override
    {
        if (DuctFields *duct = made())
            duct->clearDuct();
    }
    DuctWorksheetView captureDuct() const override { return make().captureDuct(); }
    void showDuct(const DuctWorksheetView &duct) override { make().showDuct(duct); }
};

class LoadFieldsWhenMade final : public FieldsWhenMade<LoadFields>, public LoadFields {
public:
    LoadFieldsWhenMade(WindowRegistry &registry, QObject *owner)
        : FieldsWhenMade(registry, WindowName::LoadCalc, owner)
    {
    }
    LoadWorksheetView captureLoad() const override { return make().captureLoad(); }
    void showLoad(const LoadWorksheetView &view) override { make().showLoad(view); }
    void clearLoad() override
    {
        if (LoadFields *load = made())
            load->clearLoad();
    }
    void hideLoad() override
    {
        if (LoadFields *load = made())
            load->hideLoad();
    }
    bool loadTotalShown() const override { return made() && made()->loadTotalShown(); }
};

// The load and duct worksheets size with the construction quality the customer window shows
// (made with the shell's connections).
void connectLoadCalc(loadsheet::LoadCalc &sheet, WindowRegistry &registry)
{
    connectShell(sheet, registry);
    sheet.setDuctFields(new DuctFieldsWhenMade(registry, &sheet));
    sheet.setQualityOptions(registry.as<LCustInfo>(WindowName::LCustInfo).qualityOptions());
}

void connectDuct(worksheets::LDuct &duct, WindowRegistry &registry)
{
    connectShell(duct, registry);
    duct.setLoadFields(new LoadFieldsWhenMade(registry, &duct));
    duct.setQualityOptions(registry.as<LCustInfo>(WindowName::LCustInfo).qualityOptions());
}

// The current window when it is a job worksheet, as far as it is loaded: the one the open job is
// worked on.
class CurrentJobWorksheet final : public OpenJobWorksheets {
public:
    explicit CurrentJobWorksheet(WindowRegistry &registry) : m_registry(registry) {}
    JobWorksheet *currentWorksheet() const override
    {
        const std::optional<WindowName> current = CurrentWindow::jobWorksheet();
        return current ? m_registry.loadedAs<JobWorksheet>(*current) : nullptr;
    }

private:
    WindowRegistry &m_registry;
};

// The customer window reaches the load and duct worksheets only once they are made: one not
// made yet shows nothing to clear or hide, and takes the quality options when it is made.
void connectCustomer(LCustInfo &customer, WindowRegistry &registry)
{
    const auto roomWorksheets = [&registry](auto work) {
        if (auto *sheet = registry.madeAs<loadsheet::LoadCalc>(WindowName::LoadCalc))
            work(*sheet);
        if (auto *duct = registry.madeAs<worksheets::LDuct>(WindowName::LDuct))
            work(*duct);
    };
    customer.setWindowPlaces(&registry);
    customer.setOpenJobWorksheets(std::make_unique<CurrentJobWorksheet>(registry));
    QObject::connect(&customer, &LCustInfo::mainMenuShowRequested, [](bool toFront) {
        FormWindow &menu = mainMenu();
        if (toFront)
            menu.showForm();
        else
            menu.setVisible(true);
    });
    QObject::connect(&customer, &LCustInfo::roomWorksheetsClearRequested, &customer,
                     [roomWorksheets] { roomWorksheets([](auto &sheet) { sheet.ClearFields(); }); });
    QObject::connect(&customer, &LCustInfo::roomWorksheetsHideRequested, &customer,
                     [roomWorksheets] { roomWorksheets([](auto &sheet) { sheet.hide(); }); });
    QObject::connect(&customer, &LCustInfo::otherWorksheetsUnloadRequested, &customer, [&registry] {
        for (const WindowName name : {WindowName::LHeat, WindowName::LCool, WindowName::LBid, WindowName::LPaybak})
            if (FormWindow *window = registry.loaded(name))
                window->unload();
    });
    QObject::connect(&customer, &LCustInfo::worksheetOpenRequested, &customer,
                     [&registry](WindowName worksheet, const JobOpening &opening) {
                         registry.as<OpenedWorksheet>(worksheet).openJob(opening);
                     });
    // A job started after New, or after a search was begun, while the bid or payback worksheet
    // waits behind the customer window starts there with nothing of the last job's.
    QObject::connect(&customer, &LCustInfo::openJobDropped, &customer, [&registry] {
        if (auto *payback = registry.loadedAs<worksheets::LPaybak>(WindowName::LPaybak))
            payback->startNewJob();
        if (auto *bid = registry.loadedAs<worksheets::LBid>(WindowName::LBid))
            bid->startNewJob();
    });
    QObject::connect(&customer, &LCustInfo::qualityOptionsChanged, &customer,
                     [roomWorksheets](const QualityOptions &options) {
                         roomWorksheets([&options](auto &sheet) { sheet.setQualityOptions(options); });
                     });
    QObject::connect(&jobstore::jobSaves(), &jobstore::JobSaves::saved, &customer, &LCustInfo::showSavedJob);
}

// The calculated results of the worksheets the in-job print dialog serves, as far as they are
// loaded.
class WorksheetResults final : public reports::CalculatedResults {
public:
    explicit WorksheetResults(WindowRegistry &registry) : m_registry(registry) {}
    bool holdsCalculatedResult(WindowName worksheet) const override
    {
        const auto *sheet = m_registry.loadedAs<PrintedWorksheet>(worksheet);
        return sheet && sheet->holdsCalculatedResult();
    }
    PrintedEntries printedEntries(WindowName worksheet) const override
    {
        if (const auto *sheet = m_registry.loadedAs<PrintedWorksheet>(worksheet))
            return sheet->printedEntries();
        return {};
    }

private:
    WindowRegistry &m_registry;
};

void connectPrint(reports::LPrint &dialog, WindowRegistry &registry)
{
    dialog.setWindowPlaces(&registry);
    QObject::connect(&dialog, &reports::LPrint::mainMenuEnabledRequested,
                     [](bool enabled) { mainMenu().setEnabled(enabled); });
}

void connectPrintForJob(reports::LPrint2 &dialog, WindowRegistry &registry)
{
    dialog.setWindowPlaces(&registry);
    dialog.setCalculatedResults(std::make_unique<WorksheetResults>(registry));
    QObject::connect(&dialog, &reports::LPrint2::worksheetWaiting, &dialog,
                     [&registry](WindowName worksheet, bool waiting) {
                         // A worksheet unloaded meanwhile has nothing to wait for.
                         if (FormWindow *sheet = registry.loaded(worksheet))
                             sheet->setEnabled(!waiting);
                     });
}

// What every setup window asks of the others: the main menu's place, another setup window in its
// own place, and the main menu back.
void connectSetupWindow(setup::SetupWindow &window, WindowRegistry &registry)
{
    window.setWindowPlaces(&registry);
    QObject::connect(&window, &setup::SetupWindow::setupWindowRequested, &window,
                     [&registry](WindowName name) { registry.load(name); });
    QObject::connect(&window, &setup::SetupWindow::mainMenuShowRequested, &window,
                     [&window] { returnToMainMenu(&window); });
}

void connectBasicSetup(LSetup1 &setup, WindowRegistry &registry)
{
    connectSetupWindow(setup, registry);
    QObject::connect(&setup, &LSetup1::backgroundPictureChanged, &setup, [&registry] {
        registry.as<MainMenu>(WindowName::MainMenu).takeNewPictures();
        for (const WindowName name : jobWorksheets())
            if (auto *sheet = registry.loadedAs<WorksheetShell>(name))
                sheet->showBackgroundPicture();
    });
}

} // namespace

void defineProgramWindows(WindowRegistry &registry)
{
    registry.define<LSetup1>(
        WindowName::LSetup1, [] { return new LSetup1; },
        [&registry](LSetup1 &setup) { connectBasicSetup(setup, registry); });
    registry.define(WindowName::LAbout, [] { return new LAbout; });
    registry.define<setup::LSetup2>(
        WindowName::LSetup2, [] { return new setup::LSetup2; },
        [&registry](setup::LSetup2 &window) { connectSetupWindow(window, registry); });
    registry.define<setup::LSetup5>(
        WindowName::LSetup5, [] { return new setup::LSetup5; },
        [&registry](setup::LSetup5 &window) { connectSetupWindow(window, registry); });
    registry.define<setup::LPrintSetup>(
        WindowName::LPrintSetup, [] { return new setup::LPrintSetup; },
        [&registry](setup::LPrintSetup &window) { connectSetupWindow(window, registry); });
    registry.define<LCustInfo>(
        WindowName::LCustInfo,
        [&registry] {
            auto *customer = new LCustInfo(registry.document());
            // Its captions, options and buttons are measured for the dialog font, like the main
            // menu's: in the desktop's larger default font they are cut off.
            customer->setFont(dialogFont());
            return customer;
        },
        [&registry](LCustInfo &customer) { connectCustomer(customer, registry); });
    registry.define<loadsheet::LoadCalc>(
        WindowName::LoadCalc, [&registry] { return new loadsheet::LoadCalc(registry.document()); },
        [&registry](loadsheet::LoadCalc &sheet) { connectLoadCalc(sheet, registry); });
    registry.define<worksheets::LDuct>(
        WindowName::LDuct, [&registry] { return new worksheets::LDuct(registry.document()); },
        [&registry](worksheets::LDuct &duct) { connectDuct(duct, registry); });
    registry.define(
        WindowName::RoomParam,
        [&registry]() -> FormWindow * {
            return registry.as<loadsheet::LoadCalc>(WindowName::LoadCalc).roomParam();
        },
        {}, WindowRegistry::Owner::Elsewhere);
    registry.define<reports::LPrint>(
        WindowName::LPrint, [] { return new reports::LPrint; },
        [&registry](reports::LPrint &dialog) { connectPrint(dialog, registry); });
    registry.define<reports::LPrint2>(
        WindowName::LPrint2, [&registry] { return new reports::LPrint2(registry.document()); },
        [&registry](reports::LPrint2 &dialog) { connectPrintForJob(dialog, registry); });
    registry.define<setup::LSetup4>(
        WindowName::LSetup4, [] { return new setup::LSetup4; },
        [&registry](setup::LSetup4 &window) { connectSetupWindow(window, registry); });
    registry.define<worksheets::LCool>(
        WindowName::LCool, [&registry] { return new worksheets::LCool(registry.document()); },
        [&registry](worksheets::LCool &sheet) { connectShell(sheet, registry); });
    registry.define<worksheets::LHeat>(
        WindowName::LHeat, [&registry] { return new worksheets::LHeat(registry.document()); },
        [&registry](worksheets::LHeat &sheet) { connectShell(sheet, registry); });
    registry.define<worksheets::LPaybak>(
        WindowName::LPaybak, [&registry] { return new worksheets::LPaybak(registry.document()); },
        [&registry](worksheets::LPaybak &sheet) { connectShell(sheet, registry); });
    registry.define<worksheets::LBid>(
        WindowName::LBid, [&registry] { return new worksheets::LBid(registry.document()); },
        [&registry](worksheets::LBid &sheet) { connectShell(sheet, registry); });
}

} // namespace hk::app
