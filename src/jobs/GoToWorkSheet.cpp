// Opening the open job in the worksheet named by CurrentForm: from the defaults of the chosen
// construction quality for a new job, from the job in memory otherwise.
#include "engine/JobDefaults.h"
#include "jobs/LCustInfo.h"
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/PendingActionPair.h"

#include <QRadioButton>

namespace hk {

namespace {

void call(const std::function<void()> &link)
{
    if (link)
        link();
}

} // namespace

QString LCustInfo::chosenQuality() const
{
    for (const char *name : {"optnCustom", "optnPoor", "optnBest"}) {
        if (control<QRadioButton>(this, QLatin1StringView(name))->isChecked())
            return QLatin1StringView(name).mid(4);
    }
    return QStringLiteral("Normal");
}

void LCustInfo::GoToWorkSheet()
{
    AppState &state = appState();
    const QString form = state.CurrentForm;
    const QString customer = boxText("txtCustomername");
    if (form != QLatin1StringView("MainMenu") && !hasCustomerName()) {
        showMessage(QStringLiteral(" A Customer Name is required."), Buttons::OK,
                    QStringLiteral("Customer Information"));
        return;
    }
    m_worksheetPair->setPending(false);

    const bool newJob = state.JobStatus == QLatin1StringView("NEW");
    const bool changed = state.CustomerChanged == QLatin1StringView("Changed");
    if (form == QLatin1StringView("LoadCalc")) {
        const JobWorksheetLink &load = m_links.load;
        call(load.bringUp);
        call(load.focusRoom);
        if (newJob) {
            state.ConstructionQuality = chosenQuality();
            engine::ApplyJobDefaults();
            state.CurrentRoom = 1;
            call(load.showNewJob);
        } else {
            state.CurrentRoom = 1;
            call(load.showStoredRoom);
        }
        if (load.setTitle)
            load.setTitle(QStringLiteral("Load Calculation Worksheet for ") + customer);
        hide();
        call(load.fillRoomList);
        if (changed)
            call(load.markUnsaved);
    } else if (form == QLatin1StringView("MainMenu")) {
        hide();
    } else if (form == QLatin1StringView("LDuct")) {
        const JobWorksheetLink &duct = m_links.duct;
        call(duct.bringUp);
        call(duct.clearFields);
        if (newJob) {
            // The quality chosen here, whichever worksheet the new job is opened on first.
            state.ConstructionQuality = chosenQuality();
            engine::ApplyJobDefaults();
        } else {
            state.CurrentRoom = 1;
            call(duct.showStoredRoom);
        }
        if (duct.setTitle)
            duct.setTitle(QStringLiteral("Branch Duct Sizing Calculations for ") + customer);
        hide();
        call(duct.focusRoom);
        call(duct.fillRoomList);
        if (changed)
            call(duct.markUnsaved);
    } else if (form == QLatin1StringView("LCool") || form == QLatin1StringView("LHeat")
               || form == QLatin1StringView("LBid") || form == QLatin1StringView("LPaybak")) {
        // Their defaults, too, are those of the quality chosen here.
        if (newJob)
            state.ConstructionQuality = chosenQuality();
        if (m_links.openOtherWorksheet)
            m_links.openOtherWorksheet(form);
    }
}

} // namespace hk
