// Opening the open job in the worksheet named by CurrentForm: from the defaults of the chosen
// construction quality for a new job, from the job in memory otherwise.
#include "jobs/LCustInfo.h"
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

namespace hk {

namespace {
// The worksheets a job is opened in.
constexpr const char *JobWorksheets[] = {"LoadCalc", "LDuct", "LCool", "LHeat", "LBid", "LPaybak"};
} // namespace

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
    if (form != QLatin1StringView("MainMenu") && !hasCustomerName()) {
        showMessage(QStringLiteral(" A Customer Name is required."), Buttons::OK,
                    QStringLiteral("Customer Information"));
        return;
    }
    m_worksheetPair->setPending(false);
    if (form == QLatin1StringView("MainMenu")) {
        hide();
        return;
    }
    if (!std::ranges::any_of(JobWorksheets, [&form](const char *name) { return form == QLatin1StringView(name); }))
        return;

    const bool newJob = state.JobStatus == QLatin1StringView("NEW");
    // A new job gets the defaults of the quality chosen here, whichever worksheet it is opened on.
    if (newJob)
        state.ConstructionQuality = chosenQuality();
    // The saved values come from the job's own record, also after the cursor's record source
    // was emptied on the way back through this window.
    const QString jobNumber = boxText(m_ui.txtJobNumber).trimmed();
    const bool onOpenJob = !newJob && !jobNumber.isEmpty() && m_dataFind.hasCurrent()
                           && m_dataFind.current().text(QStringLiteral("JobNumber")).trimmed() == jobNumber;
    emit worksheetOpenRequested(form,
                                JobOpening{.newJob = newJob,
                                           .customerChanged = state.CustomerChanged == QLatin1StringView("Changed"),
                                           .customerName = customer,
                                           .savedJob = onOpenJob ? &m_dataFind.current() : nullptr});
}

} // namespace hk
