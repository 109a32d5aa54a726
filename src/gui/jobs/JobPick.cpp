// The job the window's cursor stands on: one picked from the result list, read whole by the job
// store and put in place of the open job, shown with its quality and module labels; one a save has
// just written; and letting go of it.
#include "jobs/JobHeaderBoxes.h"
#include "jobs/JobSearch.h"
#include "jobs/CustomerJobWindow.h"
#include "jobs/ModuleLabels.h"
#include "jobs/QualityChoice.h"
#include "jobstore/JobDatabase.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobRooms.h"
#include "jobstore/StoredJob.h"
#include "platform/AppError.h"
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
        read = jobstore::readJob(m_dataFind.database(), match->jobNumber, match->rowid);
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
    m_dataFind.standOn(read.version);
    m_document.replaceJob(std::move(read.job));
    m_document.setStoredVersion(std::move(read.version));
    m_header->show(m_document.job().header);
    m_ui.txtCustomername->setFocus();
    m_worksheetPair->setPending(true);

    const JobRecord &record = m_dataFind.current();
    const jobstore::StoredQuality quality = jobstore::storedQuality(record);
    m_quality->choose(quality.option);
    m_quality->enableOption(quality.option, quality.enabled);
    m_modules->showDone(record);
    m_ui.Pix2->setFocus();
    showNotices(read.told);
}

void CustomerJobWindow::showSavedJob()
{
    m_header->show(m_document.job().header);
    m_newPair->setPending(false);
    const QString jobNumber = m_document.job().header.JobNumber;
    m_search->standOnJob(jobNumber);
    bool whole = false;
    const qlonglong job = jobNumber.toLongLong(&whole);
    m_dataFind.setDatabase(jobstore::jobDatabasePath(appState().Company.NetworkPath));
    m_dataFind.setAllJobsSource();
    m_dataFind.refresh();
    try {
        if (whole)
            m_dataFind.findJob(job);
    } catch (const AppError &) {
        // the job is saved; only the window's copy of its record stays as it was
    }
}

void CustomerJobWindow::releaseJobCursor()
{
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
}

} // namespace hk::jobs
