// Every window of the program, by the name other windows open it with (WindowName), and every
// connection between windows: the one place where a window's signals meet the others' slots.
//
// Each window has a connect function that connects its own signals and gives it the interfaces
// it needs. The registry runs it right after making the window and refuses a window that still
// lacks a connection (FormWindow::missingConnections).
#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/SaveAsking.h"
#include "app/AboutBox.h"
#include "setup/BasicSetupWindow.h"
#include "app/MainMenu.h"
#include "app/WindowRegistry.h"
#include "jobs/CustomerJobWindow.h"
#include "engine/JobDefaults.h"
#include "jobstore/JobSaves.h"
#include "jobstore/SaveData.h"
#include "platform/files/DatabaseFiles.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomParametersDialog.h"
#include "reports/dialogs/JobListPrintDialog.h"
#include "reports/dialogs/OpenJobPrintDialog.h"
#include "setup/defaults/DefaultDesignDataWindow.h"
#include "setup/maintenance/ReportNotesWindow.h"
#include "setup/maintenance/ProgramMaintenanceWindow.h"
#include "setup/maintenance/DuctSpecificationsWindow.h"
#include "worksheets/BidWorksheet.h"
#include "worksheets/CoolingCostWorksheet.h"
#include "worksheets/DuctWorksheet.h"
#include "worksheets/HeatingCostWorksheet.h"
#include "worksheets/PaybackWorksheet.h"

namespace hk::app {

namespace {

using jobs::CustomerJobWindow;
using setup::BasicSetupWindow;

// SaveData of the open job into the data folder's job database, as saved from `form`.
// A job changed or deleted on another computer meanwhile is asked about first.
void saveOpenJob(model::JobDocument &document, std::optional<WindowName> form, const jobstore::SaveRequest &request)
{
    saveAskingOnConflict(document,
                         {appState().dataFile(dbfile::jobs()), form,
                          engine::designUFactorDefaults(settings::designDataPath(appState().ProgramFolder))},
                         request, showNotice);
}

// What every job worksheet asks of the others through its shell: the main menu, the customer
// window, opening the job in another worksheet, the print dialog and saving.
void connectShell(WorksheetShell &sheet, WindowRegistry &registry)
{
    auto &customer = registry.as<CustomerJobWindow>(WindowName::CustomerJob);
    sheet.setHomeWindow(&mainMenu());
    QObject::connect(&sheet, &WorksheetShell::mainMenuShowRequested, [] { returnToMainMenu(); });
    QObject::connect(&sheet, &WorksheetShell::customerShowRequested, &customer, &CustomerJobWindow::showForm);
    QObject::connect(&sheet, &WorksheetShell::customerHideRequested, &customer, &CustomerJobWindow::hide);
    QObject::connect(&sheet, &WorksheetShell::jobCursorReleaseRequested, &customer, &CustomerJobWindow::releaseJobCursor);
    QObject::connect(&sheet, &WorksheetShell::goToWorkSheetRequested, &customer, &CustomerJobWindow::GoToWorkSheet);
    sheet.setWindowPlaces(&registry);
    QObject::connect(&sheet, &WorksheetShell::printRequested, &sheet,
                     [&registry] { registry.load(WindowName::OpenJobPrint); });
    QObject::connect(&sheet, &WorksheetShell::saveRequested,
                     [&document = sheet.document()](const jobstore::SaveRequest &request) {
                         saveOpenJob(document, CurrentWindow::name(), request);
                     });
}

// The load and duct worksheets size with the construction quality the customer window shows
// (made with the shell's connections).
void connectLoadWorksheet(loadsheet::LoadWorksheet &sheet, WindowRegistry &registry)
{
    connectShell(sheet, registry);
    const auto ductWorksheet = [&registry](auto work) {
        return [&registry, work] {
            if (auto *duct = registry.madeAs<worksheets::DuctWorksheet>(WindowName::DuctWorksheet))
                work(*duct);
        };
    };
    QObject::connect(&sheet, &loadsheet::LoadWorksheet::ductWorksheetHideRequested, &sheet,
                     ductWorksheet([](worksheets::DuctWorksheet &duct) { duct.hide(); }));
    sheet.setQualityOptions(registry.as<CustomerJobWindow>(WindowName::CustomerJob).qualityOptions());
}

// Leaving the job for the main menu from the duct worksheet hides the load worksheet, once it is
// made: one not made yet shows nothing.
void connectDuct(worksheets::DuctWorksheet &duct, WindowRegistry &registry)
{
    connectShell(duct, registry);
    const auto loadWorksheet = [&registry](auto work) {
        return [&registry, work] {
            if (auto *sheet = registry.madeAs<loadsheet::LoadWorksheet>(WindowName::LoadWorksheet))
                work(*sheet);
        };
    };
    QObject::connect(&duct, &worksheets::DuctWorksheet::loadWorksheetHideRequested, &duct,
                     loadWorksheet([](loadsheet::LoadWorksheet &sheet) { sheet.hide(); }));
    duct.setQualityOptions(registry.as<CustomerJobWindow>(WindowName::CustomerJob).qualityOptions());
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
// made yet shows nothing to hide, and takes the quality options when it is made. The job coming
// and leaving each window sees for itself (JobDocument::jobReplaced).
void connectCustomer(CustomerJobWindow &customer, WindowRegistry &registry)
{
    const auto roomWorksheets = [&registry](auto work) {
        if (auto *sheet = registry.madeAs<loadsheet::LoadWorksheet>(WindowName::LoadWorksheet))
            work(*sheet);
        if (auto *duct = registry.madeAs<worksheets::DuctWorksheet>(WindowName::DuctWorksheet))
            work(*duct);
    };
    customer.setWindowPlaces(&registry);
    customer.setOpenJobWorksheets(std::make_unique<CurrentJobWorksheet>(registry));
    QObject::connect(&customer, &CustomerJobWindow::mainMenuShowRequested, [] { mainMenu().showForm(); });
    QObject::connect(&customer, &CustomerJobWindow::roomWorksheetsHideRequested, &customer,
                     [roomWorksheets] { roomWorksheets([](auto &sheet) { sheet.hide(); }); });
    QObject::connect(&customer, &CustomerJobWindow::otherWorksheetsUnloadRequested, &customer, [&registry] {
        for (const WindowName name : {WindowName::HeatingCostWorksheet, WindowName::CoolingCostWorksheet, WindowName::BidWorksheet, WindowName::PaybackWorksheet})
            if (FormWindow *window = registry.loaded(name))
                window->unload();
    });
    QObject::connect(&customer, &CustomerJobWindow::worksheetOpenRequested, &customer,
                     [&registry](WindowName worksheet, const JobOpening &opening) {
                         registry.as<OpenedWorksheet>(worksheet).openJob(opening);
                     });
    QObject::connect(&customer, &CustomerJobWindow::qualityOptionsChanged, &customer,
                     [roomWorksheets](const QualityOptions &options) {
                         roomWorksheets([&options](auto &sheet) { sheet.setQualityOptions(options); });
                     });
    QObject::connect(&jobstore::jobSaves(), &jobstore::JobSaves::saved, &customer, &CustomerJobWindow::showSavedJob);
    // Saved from no worksheet: no worksheet's done flag, bid or payback.
    QObject::connect(&customer, &CustomerJobWindow::saveRequested, &customer,
                     [&document = registry.document()] { saveOpenJob(document, std::nullopt, {}); });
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
    TypedCostValues typedValues(WindowName worksheet) const override
    {
        if (const auto *sheet = m_registry.loadedAs<PrintedWorksheet>(worksheet))
            return sheet->typedValues();
        return {};
    }

private:
    WindowRegistry &m_registry;
};

void connectPrint(reports::JobListPrintDialog &dialog, WindowRegistry &registry)
{
    dialog.setWindowPlaces(&registry);
    QObject::connect(&dialog, &reports::JobListPrintDialog::mainMenuEnabledRequested,
                     [](bool enabled) { mainMenu().setEnabled(enabled); });
}

void connectPrintForJob(reports::OpenJobPrintDialog &dialog, WindowRegistry &registry)
{
    dialog.setWindowPlaces(&registry);
    dialog.setCalculatedResults(std::make_unique<WorksheetResults>(registry));
    QObject::connect(&dialog, &reports::OpenJobPrintDialog::worksheetWaiting, &dialog,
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

void connectBasicSetup(BasicSetupWindow &setup, WindowRegistry &registry)
{
    connectSetupWindow(setup, registry);
    QObject::connect(&setup, &BasicSetupWindow::backgroundPictureChanged, &setup, [&registry] {
        registry.as<MainMenu>(WindowName::MainMenu).takeNewPictures();
        for (const WindowName name : jobWorksheets())
            if (auto *sheet = registry.loadedAs<WorksheetShell>(name))
                sheet->showBackgroundPicture();
    });
}

} // namespace

void defineProgramWindows(WindowRegistry &registry)
{
    registry.define<BasicSetupWindow>(
        WindowName::BasicSetup, [] { return new BasicSetupWindow; },
        [&registry](BasicSetupWindow &setup) { connectBasicSetup(setup, registry); });
    registry.define(WindowName::AboutBox, [] { return new AboutBox; });
    registry.define<setup::DefaultDesignDataWindow>(
        WindowName::DefaultDesignData, [] { return new setup::DefaultDesignDataWindow; },
        [&registry](setup::DefaultDesignDataWindow &window) { connectSetupWindow(window, registry); });
    registry.define<setup::DuctSpecificationsWindow>(
        WindowName::DuctSpecifications, [] { return new setup::DuctSpecificationsWindow; },
        [&registry](setup::DuctSpecificationsWindow &window) { connectSetupWindow(window, registry); });
    registry.define<setup::ReportNotesWindow>(
        WindowName::ReportNotes, [] { return new setup::ReportNotesWindow; },
        [&registry](setup::ReportNotesWindow &window) { connectSetupWindow(window, registry); });
    registry.define<CustomerJobWindow>(
        WindowName::CustomerJob,
        [&registry] {
            auto *customer = new CustomerJobWindow(registry.document());
            // Its captions, options and buttons are measured for the dialog font, like the main
            // menu's: in the desktop's larger default font they are cut off.
            customer->setFont(dialogFont());
            return customer;
        },
        [&registry](CustomerJobWindow &customer) { connectCustomer(customer, registry); });
    registry.define<loadsheet::LoadWorksheet>(
        WindowName::LoadWorksheet, [&registry] { return new loadsheet::LoadWorksheet(registry.document()); },
        [&registry](loadsheet::LoadWorksheet &sheet) { connectLoadWorksheet(sheet, registry); });
    registry.define<worksheets::DuctWorksheet>(
        WindowName::DuctWorksheet, [&registry] { return new worksheets::DuctWorksheet(registry.document()); },
        [&registry](worksheets::DuctWorksheet &duct) { connectDuct(duct, registry); });
    registry.define(
        WindowName::RoomParameters,
        [&registry]() -> FormWindow * {
            return registry.as<loadsheet::LoadWorksheet>(WindowName::LoadWorksheet).roomParam();
        },
        {}, WindowRegistry::Owner::Elsewhere);
    registry.define<reports::JobListPrintDialog>(
        WindowName::JobListPrint, [] { return new reports::JobListPrintDialog; },
        [&registry](reports::JobListPrintDialog &dialog) { connectPrint(dialog, registry); });
    registry.define<reports::OpenJobPrintDialog>(
        WindowName::OpenJobPrint, [&registry] { return new reports::OpenJobPrintDialog(registry.document()); },
        [&registry](reports::OpenJobPrintDialog &dialog) { connectPrintForJob(dialog, registry); });
    registry.define<setup::ProgramMaintenanceWindow>(
        WindowName::ProgramMaintenance, [] { return new setup::ProgramMaintenanceWindow; },
        [&registry](setup::ProgramMaintenanceWindow &window) { connectSetupWindow(window, registry); });
    registry.define<worksheets::CoolingCostWorksheet>(
        WindowName::CoolingCostWorksheet, [&registry] { return new worksheets::CoolingCostWorksheet(registry.document()); },
        [&registry](worksheets::CoolingCostWorksheet &sheet) { connectShell(sheet, registry); });
    registry.define<worksheets::HeatingCostWorksheet>(
        WindowName::HeatingCostWorksheet, [&registry] { return new worksheets::HeatingCostWorksheet(registry.document()); },
        [&registry](worksheets::HeatingCostWorksheet &sheet) { connectShell(sheet, registry); });
    registry.define<worksheets::PaybackWorksheet>(
        WindowName::PaybackWorksheet, [&registry] { return new worksheets::PaybackWorksheet(registry.document()); },
        [&registry](worksheets::PaybackWorksheet &sheet) { connectShell(sheet, registry); });
    registry.define<worksheets::BidWorksheet>(
        WindowName::BidWorksheet, [&registry] { return new worksheets::BidWorksheet(registry.document()); },
        [&registry](worksheets::BidWorksheet &sheet) { connectShell(sheet, registry); });
}

} // namespace hk::app
