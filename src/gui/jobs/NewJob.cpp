// New: another job in place of the open one, new and of Normal quality until another is chosen,
// and the yellow New that says so.
#include "jobs/JobHeaderBoxes.h"
#include "jobs/CustomerJobWindow.h"
#include "jobs/ModuleLabels.h"
#include "jobs/QualityChoice.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"
#include "shared/widgets/PendingActionPair.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>

namespace hk::jobs {

void CustomerJobWindow::newJobClicked()
{
    if (!mayDropOpenJob())
        return;
    m_ui.cmdFindCustomer->show();
    ClearFields();
    // Another job in place of the one dropped: new, dated today, of the quality chosen here (its
    // defaults applied where it is first opened), nothing of the one before.
    model::Job job;
    job.header.JobDate = num::shortDate(QDate::currentDate());
    job.header.OptnButton = QStringLiteral("Normal");
    m_document.replaceJob(std::move(job));
    m_document.setStatus(model::JobStatus::New);
    emit roomWorksheetsClearRequested();
    emit openJobDropped();
    QLineEdit *name = m_ui.txtCustomername;
    name->setReadOnly(false);
    m_header->show(m_document.job().header);
    m_quality->enable(true);
    m_quality->choose(QStringLiteral("Normal"));
    m_modules->grey();
    name->setFocus();
    m_worksheetPair->setPending(false);
    m_newPair->setPending(true);
}

void CustomerJobWindow::newJobImageClicked()
{
    m_document.setStatus(model::JobStatus::New);
    m_quality->choose(QStringLiteral("Normal"));
    showMessage(QStringLiteral("The current job is a new job. It has not been saved"), Buttons::OK,
                QStringLiteral("New Job"));
}

} // namespace hk::jobs
