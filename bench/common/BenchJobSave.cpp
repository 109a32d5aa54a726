/*
 * Runs one save of a job from the middle of a made job database the way the program's own save
 * runs. The constructor points the app state's dialogs at scripted ones and opens the database
 * once. openJob or openNewJob then loads the chosen job into the document, and save writes it from
 * the load worksheet. After a new job is saved, undo removes it again.
 */
#include "common/BenchJobSave.h"

#include "jobstore/JobMaintenance.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/FilePaths.h"
#include "shared/AppState.h"
#include "support/JobDatabaseFixture.h"

namespace hk::bench {

QString jobsFile(int jobs)
{
    return joinPath(jobDatabaseFolder(jobs), dbfile::jobs());
}

int chosenJob(int jobs)
{
    // With 1,000 jobs this picks job 501, and with 10,000 it picks job 5001.
    return jobs / 2 + 1;
}

BenchJobSave::BenchJobSave(int jobs) : m_jobs(jobs), m_folder(jobDatabaseFolder(jobs))
{
    resetAppState();
    appState().Dialogs = &m_dialogs;
    Database::open(jobsFile(jobs), OpenMode::Shared).hasTable(QStringLiteral("Projects"));
}

BenchJobSave::~BenchJobSave()
{
    appState().Dialogs = nullptr;
}

void BenchJobSave::openJob()
{
    openBenchJob(m_document, m_folder, chosenJob(m_jobs));
    // Clearing the dialogs here means any message recorded afterwards comes from the save, not
    // from the opening.
    m_dialogs.clear();
}

void BenchJobSave::openNewJob()
{
    openJob();
    JobHeader header = m_document.job().header;
    header.JobNumber.clear();
    m_document.setHeader(header, model::Change::Fill);
    m_document.setStatus(model::JobStatus::New);
}

jobstore::SaveResult BenchJobSave::save()
{
    return test::saveOpenJob(m_document, {}, [](const Notice &) {}, WindowName::LoadWorksheet);
}

void BenchJobSave::undo(int number) const
{
    jobstore::deleteJob(jobsFile(m_jobs), number);
    jobstore::setNextJobNumber(jobsFile(m_jobs), QString::number(number + 1), QString::number(m_jobs + 1));
}

} // namespace hk::bench
