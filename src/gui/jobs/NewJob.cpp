// New: the window emptied for a new job of Normal quality, and the yellow New that says so.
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
    m_document.setStatus(model::JobStatus::New);
    ClearFields();
    emit roomWorksheetsClearRequested();
    emit openJobDropped();
    QLineEdit *name = m_ui.txtCustomername;
    name->setReadOnly(false);
    m_document.markSaved(model::JobPart::Header);
    m_header->put(m_ui.txtJobDate, num::shortDate(QDate::currentDate()));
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
