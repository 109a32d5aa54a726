// Opening the open job in the worksheet named by CurrentForm: from the defaults of the chosen
// construction quality for a new job, from the job in memory otherwise.
#include "engine/JobDefaults.h"
#include "jobs/LCustInfo.h"
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLineEdit>
#include <QRadioButton>

namespace hk {

QString LCustInfo::chosenQuality() const
{
    for (const QualityOption &option : m_qualityOptions) {
        if (option.button->isChecked())
            return option.word;
    }
    return QStringLiteral("Normal");
}

void LCustInfo::GoToWorkSheet()
{
    AppState &state = appState();
    const QString form = state.CurrentForm;
    const QString customer = boxText(m_ui.txtCustomername);
    if (form != nameOf(WindowName::MainMenu) && !hasCustomerName()) {
        showMessage(QStringLiteral(" A Customer Name is required."), Buttons::OK,
                    QStringLiteral("Customer Information"));
        return;
    }
    m_worksheetPair->setPending(false);

    const bool newJob = state.JobStatus == QLatin1StringView("NEW");
    const bool changed = state.CustomerChanged == QLatin1StringView("Changed");
    if (form == nameOf(WindowName::LoadCalc)) {
        RoomWorksheet &load = loadSheet();
        load.bringUp();
        load.focusRoom();
        if (newJob) {
            state.ConstructionQuality = chosenQuality();
            engine::ApplyJobDefaults();
            state.CurrentRoom = 1;
            load.showNewJob();
        } else {
            state.CurrentRoom = 1;
            load.showStoredRoom();
        }
        load.setTitle(QStringLiteral("Load Calculation Worksheet for ") + customer);
        hide();
        load.fillRoomList();
        if (changed)
            load.setJobUnsaved(true);
    } else if (form == nameOf(WindowName::MainMenu)) {
        hide();
    } else if (form == nameOf(WindowName::LDuct)) {
        RoomWorksheet &duct = ductSheet();
        duct.bringUp();
        duct.clearFields();
        if (newJob) {
            // The quality chosen here, whichever worksheet the new job is opened on first.
            state.ConstructionQuality = chosenQuality();
            engine::ApplyJobDefaults();
        } else {
            state.CurrentRoom = 1;
            duct.showStoredRoom();
        }
        duct.setTitle(QStringLiteral("Branch Duct Sizing Calculations for ") + customer);
        hide();
        duct.focusRoom();
        duct.fillRoomList();
        if (changed)
            duct.setJobUnsaved(true);
    } else if (form == nameOf(WindowName::LCool) || form == nameOf(WindowName::LHeat)
               || form == nameOf(WindowName::LBid) || form == nameOf(WindowName::LPaybak)) {
        // Their defaults, too, are those of the quality chosen here.
        if (newJob)
            state.ConstructionQuality = chosenQuality();
        // The saved values come from the job's own record, also after the cursor's record source
        // was emptied on the way back through this window.
        const QString jobNumber = boxText(m_ui.txtJobNumber).trimmed();
        const bool onOpenJob = !newJob && !jobNumber.isEmpty() && m_dataFind.hasCurrent()
                               && m_dataFind.current().text(QStringLiteral("JobNumber")).trimmed() == jobNumber;
        emit otherWorksheetOpenRequested(
            form, JobOpening{.newJob = newJob,
                             .customerChanged = changed,
                             .customerName = customer,
                             .savedJob = onOpenJob ? &m_dataFind.current() : nullptr});
    }
}

} // namespace hk
