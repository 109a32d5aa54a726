#pragma once
// The job list: the saved jobs of a job database as Projects holds them, in stored order for
// program maintenance, or by job date or customer name for the main menu's print dialog.

#include "jobstore/JobCursor.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace hk {
class Database;
}

namespace hk::jobstore {

// One saved job: its stored values as text, Null as "", and the record's place. Two records of
// one number are told apart by their places, and a record is still the one listed while its
// place holds these same values.
struct ListedJob {
    QString jobNumber;
    std::optional<std::int64_t> number; // the stored number, when it opens the job (openableJobNumber)
    QString customerName;
    bool named = false;                 // the name holds a value, empty or not
    QString jobDate;
    QString quality;                    // the construction quality the job opens with
    std::int64_t rowid = 0;

    bool operator==(const ListedJob &) const = default;
};

// Every job of Projects in stored order. Throws AppError when the database cannot be read.
QList<ListedJob> listJobs(const QString &jobsDatabase);
// The record at that place as the list would show it now; none when no record is there. Throws
// AppError.
std::optional<ListedJob> listedJobAt(const Database &db, std::int64_t rowid);

enum class JobListOrder {
    DateOldestFirst, // on opening
    Alphabetical,    // "List Alphabetically"
    DateNewestFirst, // "List by Date"
};

struct StoredJobList;
StoredJobList listStoredJobs(const QString &jobsDatabase);

// The jobs of a list in their order: each job's number and its record's place alone, 16 bytes a
// job (1.6 MB at 100,000 jobs), as the customer search keeps its matches. What a row shows is
// read when the list shows it (JobCursor::readMatchTexts for the print dialog; listedJobAt, by
// the place, for program maintenance): a list of every job keeps no job's texts.
class SortedJobList {
public:
    qsizetype size() const { return qsizetype(m_jobs.size()); }
    bool isEmpty() const { return m_jobs.empty(); }
    const JobMatch &job(qsizetype at) const { return m_jobs[size_t(at)]; }
    // The job's number; 0 for a record without a whole number, which only program maintenance's
    // list holds (listStoredJobs).
    std::int64_t number(qsizetype at) const { return job(at).jobNumber; }
    // The record's place, which tells two records of one job number apart.
    std::int64_t rowid(qsizetype at) const { return job(at).rowid; }

private:
    friend SortedJobList listJobs(const QString &jobsDatabase, JobListOrder order);
    friend StoredJobList listStoredJobs(const QString &jobsDatabase);
    std::vector<JobMatch> m_jobs;
};

// The jobs in the order asked. Dates sort by the day they stand for, not as text; jobs whose
// date cannot be read come after the dated ones. Names sort without regard to case, a job
// without a name first. Equal keys keep the stored order. A job without a whole number cannot be
// chosen and is not listed. The names and dates are read for the sort alone, and the job
// database's pages pass through a small cache: the list leaves nothing of the records behind.
// Throws AppError when the database cannot be read.
SortedJobList listJobs(const QString &jobsDatabase, JobListOrder order);

// Program maintenance's list: every record in stored order, one without a whole number too, and
// each job date text the records hold, once however many hold it (a Null none): what its date
// column must show whole, a date written otherwise than today's among them. One read of the
// records, through a small cache as listJobs reads them. Throws AppError.
struct StoredJobList {
    SortedJobList jobs;
    QStringList dates;
};
StoredJobList listStoredJobs(const QString &jobsDatabase);

// The print dialog's grid rows, the first job in row 0: 15 while the jobs fit (the panel's rows),
// otherwise one a job.
int jobListRows(qsizetype jobs);

} // namespace hk::jobstore
