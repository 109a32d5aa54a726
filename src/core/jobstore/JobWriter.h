#pragma once
// The database half of a save: the job number, the job's Projects record and its 30 rows of the
// room table, written in one transaction into an open job database.

#include "jobstore/ProjectFields.h"
#include "jobstore/RoomRows.h"
#include "model/Job.h"
#include "platform/sqlite/Database.h"
#include "shared/JobRecords.h"
#include "shared/StoredVersion.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

namespace hk::jobstore {

// How a save goes on when the stored job is no longer the one this program read or last saved.
enum class SaveAnswer {
    Check,     // ask first: nothing is written over another machine's save or deletion
    Overwrite, // write the job under its number all the same
    SaveAsNew, // write it as a new job under the next number, the stored one kept as it is
};

// A save that found the stored job changed or deleted since this program read or last saved it,
// and wrote nothing.
struct SaveConflict {
    enum class Kind { Changed, Deleted };
    Kind kind = Kind::Changed;
    int jobNumber = 0;
    QString customerName; // as this program has it
};

// The open job as a save writes it. writeJob fills in what the save decides in `header`: a new
// job's number and date and the completion flags; the rows come from the typed job.
struct JobToWrite {
    JobHeader header; // JobNumber empty for a job never saved
    const model::Job &job; // its conditions, bid, payback, rooms and returns
    std::optional<WindowName> currentForm; // the window the save was asked from
    bool loadTotalShown = false;
    QString today; // the short date a new job is given
    // The stored job as this program read or last saved it; checked when its number is the job's.
    const StoredVersion *known = nullptr;
    SaveAnswer answer = SaveAnswer::Check;
    // The rows as they will be written, made by prepareRooms (or writeJob, when it was not called).
    std::shared_ptr<StoredRows> rows;
    // The bid and payback are written when among these (ProjectSource::parts).
    model::JobParts parts = {};
};

struct WrittenJob {
    int jobNumber = 0;
    SaveMode mode = SaveMode::AddNew; // AddNew: the record was inserted
    std::optional<SaveConflict> conflict; // set when nothing was written, the question to ask
    StoredVersion version; // the job as now stored
};

// A save refused before anything was written, with the reasons the user is shown.
class SaveRefused : public std::runtime_error {
public:
    explicit SaveRefused(QStringList reasons)
        : std::runtime_error("save refused"), m_reasons(std::move(reasons)) {}
    const QStringList &reasons() const { return m_reasons; }

private:
    QStringList m_reasons;
};

// The counter's number, or the next free one after it (no record or room row has it); the counter
// moves past the number taken, so a counter set back by maintenance never hands out a stored job's
// number. In the caller's transaction. Throws AppError.
int takeJobNumber(Database &db);

// The job number in the job number box: plain digits naming a number from 1 up; nullopt else.
std::optional<int> jobNumberFromText(const QString &text);

// Makes the job's rows as they will be written, every blank value with its stored substitute, and
// refuses values longer than their columns. Throws SaveRefused; touches no database.
void prepareRooms(JobToWrite &job);

// The Projects fields a save of the prepared job writes as `jobNumber` in that mode, in order: the
// cooling and heating loads falling back to the totals its rows keep.
std::vector<ProjectField> recordFields(SaveMode mode, const JobToWrite &job, int jobNumber);

// Writes the prepared job as one transaction: all of it, or nothing (the transaction rolls back
// on any throw). A new job takes the counter's number, or the next one that no stored job has,
// and the counter moves past it. Under the transaction's write lock, a job this program knows as
// stored (`known`, of the job's number) is checked first: when its change number moved on or its
// record is gone, nothing is written and the conflict is returned, unless `answer` says how to go
// on. Every write raises the job's change number. A record inserted for a job known as stored
// (deleted meanwhile, or saved as new) is written whole: the record as it was read or last saved,
// with what this save writes in place. Throws AppError for database failures, SaveRefused for a
// value the job record cannot hold.
WrittenJob writeJob(Database &db, JobToWrite &job);

} // namespace hk::jobstore
