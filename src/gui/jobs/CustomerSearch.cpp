// Entering and leaving a search of the stored jobs: what the window lets go of and shows in each
// mode. The search itself is JobSearch's.
#include "jobs/JobSearch.h"
#include "jobs/CustomerJobWindow.h"
#include "jobs/QualityChoice.h"
#include "jobstore/JobDatabase.h"
#include "shared/AppState.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace hk::jobs {

void CustomerJobWindow::findCustomerClicked()
{
    if (!mayDropOpenJob())
        return;
    // The job open is dropped for the search, but kept aside: Cancel Find goes back to it.
    JobAside aside{m_document.job(), m_document.status(), m_document.storedVersion(),
                   m_document.unsaved(), m_jobOpened, m_newPair->isPending()};
    m_newPair->setPending(false);
    m_ui.txtCustomername->setReadOnly(false);
    dropJob();
    m_jobBeforeFind = std::move(aside);
    m_dataFind.setDatabase(jobstore::jobDatabasePath(appState().dataFolder()));
    setMode(Mode::Searching);
    m_search->begin();
    m_quality->clear();
    m_quality->enable(false);
    chooseOption(QString());
}

void CustomerJobWindow::cancelFindClicked()
{
    setMode(Mode::Entering);
    m_search->clearBoxes();
    m_search->hideList();
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
    if (std::optional<JobAside> aside = std::exchange(m_jobBeforeFind, std::nullopt)) {
        // The job as it was when the search began, with what of it was unsaved.
        m_document.replaceJob(std::move(aside->job), aside->status, std::move(aside->version));
        m_document.markUnsaved(aside->unsaved);
        // Left unsaved for the search, it was answered No as it stands (what the worksheet held
        // besides is gone with the search): its ways out do not ask about it again.
        if (aside->unsaved)
            m_document.declineSaving();
        m_jobOpened = aside->opened;
        m_newPair->setPending(aside->newPending);
    } else {
        m_document.replaceJob(model::newJob(), model::JobStatus::New);
        m_newPair->setPending(true);
    }
    m_quality->enable(m_newPair->isPending());
    m_worksheetPair->setPending(hasCustomerName());
    m_ui.txtCustomername->setFocus();
}

} // namespace hk::jobs
