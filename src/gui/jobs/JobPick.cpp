// The job picked from the result list, read whole by the job store and put in place of the open
// job, shown with its quality and module labels; one a save has just written; and letting go of the
// search's cursor. The document keeps the job as saved; the cursor holds no job.
#include "jobs/JobHeaderBoxes.h"
#include "jobs/JobSearch.h"
#include "jobs/CustomerJobWindow.h"
#include "jobs/ModuleLabels.h"
#include "engine/JobDefaults.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobRooms.h"
#include "platform/files/AppError.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLineEdit>

namespace hk::jobs {

void CustomerJobWindow::resultListClicked(int row)
{
    m_search->hideList();
    // Each row carries its record, so any column of a row opens that row's job, two jobs of the
    // same name open each by its own row, and so do two records of one job number.
    const std::optional<jobstore::JobMatch> match = m_search->listedMatch(row);
    if (!match)
        return;
    m_search->standOnJob(QString::number(match->jobNumber));

    std::optional<jobstore::JobRead> read;
    try {
        read = jobstore::readJob(m_dataFind.database(), match->jobNumber, match->rowid,
                                 engine::designUFactorDefaults(settings::designDataPath(appState().ProgramFolder)));
    } catch (const AppError &failure) {
        // A file or a job that cannot be read whole is told as such, not as a job that is gone,
        // and nothing of it is opened: the search stays, for another job, New, or the repair the
        // message names.
        showNotice(jobstore::jobDataFailure(jobstore::explainedJobDatabaseFailure(failure, m_dataFind.database())));
        return;
    }
    if (!read) {
        showMessage(QStringLiteral("Record Not Found"), Buttons::OK, QStringLiteral("Customers"));
        return;
    }

    setMode(Mode::Entering);
    openStoredJob(std::move(*read));
}

void CustomerJobWindow::openStoredJob(jobstore::JobRead read)
{
    // The job as the file keeps it, in place of whatever job was open: nothing of it is unsaved.
    // Its header, quality and module labels show as it comes in (showReplacedJob).
    m_jobBeforeFind.reset();
    m_document.replaceJob(std::move(read.job), model::JobStatus::Existing, std::move(read.version));
    m_ui.txtCustomername->setFocus();
    m_worksheetPair->setPending(true);
    m_ui.Pix2->setFocus();
    showNotices(read.told);
}

// The job as the save left it: its number and date, and its module labels as the stored version
// the save keeps has them; nothing is read again.
void CustomerJobWindow::showSavedJob()
{
    m_header->show(m_document.job().header);
    m_newPair->setPending(false);
    m_search->standOnJob(m_document.job().header.JobNumber);
    if (const std::optional<StoredVersion> &stored = m_document.storedVersion())
        m_modules->showDone(stored->record);
}

void CustomerJobWindow::releaseJobCursor()
{
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
}

} // namespace hk::jobs
