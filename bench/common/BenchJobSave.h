#pragma once
// Save Job on a job of a made job database (JobDatabases.h), as the user's save runs: the job
// opened as the customer window opens it and saved from the load worksheet, the database opened
// once already, as a running program has it.

#include "common/JobDatabases.h"
#include "jobstore/SaveData.h"
#include "model/JobDocument.h"
#include "support/ScriptedDialogs.h"

#include <QString>

namespace hk::bench {

// The job database of `jobs` jobs.
QString jobsFile(int jobs);
// The job read and saved: one from the middle of the database.
int chosenJob(int jobs);

class BenchJobSave {
public:
    explicit BenchJobSave(int jobs);
    ~BenchJobSave();
    BenchJobSave(const BenchJobSave &) = delete;
    BenchJobSave &operator=(const BenchJobSave &) = delete;

    // The chosen job opened, ready to be saved again unchanged.
    void openJob();
    // The chosen job opened as a new one: no number yet.
    void openNewJob();
    jobstore::SaveResult save();
    // A new job deleted again and the counter set back: the database keeps its size.
    void undo(int number) const;

private:
    int m_jobs;
    QString m_folder;
    test::ScriptedDialogs m_dialogs;
    model::JobDocument m_document;
};

} // namespace hk::bench
