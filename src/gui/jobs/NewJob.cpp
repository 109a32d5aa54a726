// New: another job in place of the open one, new and of Normal quality until another is chosen,
// and the yellow New that says so.
#include "jobs/CustomerJobWindow.h"
#include "jobs/QualityChoice.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLineEdit>
#include <QPushButton>

namespace hk::jobs {

void CustomerJobWindow::newJobClicked()
{
    if (!mayDropOpenJob())
        return;
    m_ui.cmdFindCustomer->show();
    // Another job in place of the one dropped: new, of the quality chosen here (its defaults
    // applied where it is first opened), nothing of the one before.
    dropJob();
    QLineEdit *name = m_ui.txtCustomername;
    name->setReadOnly(false);
    m_quality->enable(true);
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
