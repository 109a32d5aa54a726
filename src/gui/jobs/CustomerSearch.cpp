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

namespace hk::jobs {

void CustomerJobWindow::findCustomerClicked()
{
    if (!mayDropOpenJob())
        return;
    m_newPair->setPending(false);
    m_document.setStatus(model::JobStatus::Existing);
    m_ui.txtCustomername->setReadOnly(false);
    m_dataFind.setDatabase(jobstore::jobDatabasePath(appState().Company.NetworkPath));
    ClearFields();
    emit openJobDropped();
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
    ClearFields();
    m_search->hideList();
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
    m_quality->enable(true);
    m_quality->choose(QStringLiteral("Normal"));
    m_newPair->setPending(true);
    m_ui.txtCustomername->setFocus();
}

} // namespace hk::jobs
