// Opening the open job in the current window, a job worksheet, which fills itself from the
// defaults of the chosen construction quality for a new job, from the job in memory otherwise;
// and the grey worksheet button that says what is missing.
#include "engine/CalculateRoom.h"
#include "jobs/JobHeaderBoxes.h"
#include "jobs/CustomerJobWindow.h"
#include "jobs/QualityChoice.h"
#include "jobstore/StoredJob.h"
#include "shared/AppState.h"
#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/NewJobDefaults.h"
#include "shared/WindowName.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLineEdit>

#include <stdexcept>

namespace hk::jobs {

// A job never saved is a new one until it has a room of its own or values typed on a cost
// worksheet (which make it no longer new): from then on it holds the user's work, which the new
// job's defaults would overwrite.
bool CustomerJobWindow::startsAsNewJob() const
{
    const bool typedOn = m_document.status() == model::JobStatus::None
                         && m_document.unsaved().testFlag(model::JobPart::Conditions);
    return !typedOn && m_document.job().header.JobNumber.isEmpty() && engine::namedRoomCount(m_document.job()) == 0;
}

void CustomerJobWindow::worksheetImageClicked()
{
    if (startsAsNewJob())
        m_document.setStatus(model::JobStatus::New);
    GoToWorkSheet();
}

void CustomerJobWindow::worksheetButtonClicked()
{
    const bool named = hasCustomerName();
    showMessage(named ? QStringLiteral("You must start a new job or select an existing "
                                       "job before proceeding to the worksheet.")
                      : QStringLiteral("A Customer Name is required."),
                Buttons::OK, QStringLiteral("Customer Information"));
    if (named)
        m_ui.Pix2->setFocus();
}

void CustomerJobWindow::GoToWorkSheet()
{
    const std::optional<WindowName> form = CurrentWindow::name();
    const bool fromMainMenu = form == WindowName::MainMenu;
    // The window comes up for a job worksheet or from the main menu, never else: a click that
    // opened nothing would leave the user without a word.
    if (!fromMainMenu && !(form && isJobWorksheet(*form)))
        throw std::logic_error("the customer window was shown for no job worksheet: the job cannot be opened");
    const QString customer = m_document.job().header.CustomerName;
    if (!fromMainMenu && !hasCustomerName()) {
        showMessage(QStringLiteral(" A Customer Name is required."), Buttons::OK,
                    QStringLiteral("Customer Information"));
        return;
    }
    m_worksheetPair->setPending(false);
    if (fromMainMenu) {
        hide();
        return;
    }

    const bool newJob = m_document.status() == model::JobStatus::New;
    // A new job gets the defaults of the quality chosen here, whichever worksheet it is opened on.
    // Defaults that cannot be read (a damaged design-data file, named with its way back) open no
    // worksheet: nothing is calculated from design values the job does not have. The worksheet
    // gives them again as it opens, the same values.
    if (newJob) {
        m_document.setQuality(model::qualityOfWord(m_quality->chosen()));
        if (!applyNewJobDefaults(m_document)) {
            m_worksheetPair->setPending(true);
            return;
        }
    }
    // The job as saved is its stored version's record, as read or last saved.
    const std::optional<StoredVersion> &stored = m_document.storedVersion();
    m_jobOpened = true;
    // Back at work on the job: a No given on the way here counts no further.
    m_document.askAgain();
    emit worksheetOpenRequested(
        *form, JobOpening{.newJob = newJob,
                          .customerName = customer,
                          .saved = !newJob && stored ? std::optional(jobstore::savedJobOf(stored->record)) : std::nullopt});
}

} // namespace hk::jobs
