// The job the window's cursor stands on: one picked from the result list, opened with its own
// header, rooms, quality, module labels and design values; one a save has just written; and
// letting go of it.
#include "jobs/JobHeaderBoxes.h"
#include "jobs/JobSearch.h"
#include "jobs/CustomerJobWindow.h"
#include "jobs/ModuleLabels.h"
#include "jobs/QualityChoice.h"
#include "jobstore/JobDatabase.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobRooms.h"
#include "jobstore/RoomTexts.h"
#include "jobstore/StoredJob.h"
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLineEdit>

#include <algorithm>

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

    bool found = false;
    try {
        found = m_dataFind.findMatch(*match);
    } catch (const AppError &failure) {
        // A file that cannot be read is told as such, not as a job that is gone.
        showNotice(jobstore::jobDataFailure(jobstore::explainedJobDatabaseFailure(failure, m_dataFind.database())));
        return;
    }
    if (!found) {
        showMessage(QStringLiteral("Record Not Found"), Buttons::OK, QStringLiteral("Customers"));
        return;
    }

    leaveSearchMode();
    showStoredJob();
}

void CustomerJobWindow::leaveSearchMode()
{
    setMode(Mode::Entering);
    JobHeader header = m_document.job().header;
    jobstore::loadJobHeader(m_dataFind.current(), header);
    m_document.setHeader(header, model::Change::Fill);
    m_header->show(header);
}

void CustomerJobWindow::showStoredJob()
{
    const JobRecord &record = m_dataFind.current();
    GetRoomData();
    m_ui.txtCustomername->setFocus();
    m_worksheetPair->setPending(true);

    const jobstore::StoredQuality quality = jobstore::storedQuality(record);
    m_quality->choose(quality.option);
    m_quality->enableOption(quality.option, quality.enabled);

    m_modules->showDone(record);
    JobConditions conditions = m_document.job().conditions;
    jobstore::loadJobConditions(record, conditions);
    m_document.setConditions(conditions, model::Change::Fill);
    m_ui.Pix2->setFocus();
    // The job as the file keeps it: nothing of it is unsaved, whatever the job before left.
    m_document.markSaved();
    // What a save of this job checks the file against: the record as it was just read.
    m_document.setStoredVersion(m_dataFind.currentVersion());
}

void CustomerJobWindow::GetRoomData()
{
    bool whole = false;
    const qlonglong job = JobHeaderBoxes::text(m_ui.txtJobNumber).toLongLong(&whole);
    AppState &state = appState();
    Notices told;
    std::int16_t currentRoom = static_cast<std::int16_t>(m_document.currentRoom());
    const jobstore::OpenedRooms read =
        !whole || job < 0
            ? jobstore::refusedJobRooms(told)
            : jobstore::openJobRooms(jobstore::jobDatabasePath(state.Company.NetworkPath), job, currentRoom, told);
    // The rooms as they were read, the returns of the first slot's row.
    m_document.loadRooms(read.rooms, read.returns);
    m_document.setCurrentRoom(std::clamp<int>(currentRoom, 1, model::Job::MaxRooms));
    showNotices(told);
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
