#pragma once
// The job list: the saved jobs of a job database as Projects holds them, in stored order for
// program maintenance, or by job date or customer name for the main menu's print dialog.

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

// The print dialog's jobs in their order: each job's number, customer name and address (which
// tells two jobs of one customer apart, as the search list does), all the texts in one buffer,
// so that a list of 100,000 jobs is a few allocations, not three a job.
class SortedJobList {
public:
    qsizetype size() const { return qsizetype(m_jobs.size()); }
    bool isEmpty() const { return m_jobs.empty(); }
    std::int64_t number(qsizetype at) const { return m_jobs[size_t(at)].number; }
    QString customerName(qsizetype at) const; // "" for Null
    QString address(qsizetype at) const;      // Address1, "" for Null

private:
    friend SortedJobList listJobs(const QString &jobsDatabase, JobListOrder order);
    struct Job {
        std::int64_t number;
        std::int64_t day;        // the day of its date, for sorting by date
        qsizetype nameAt;        // in m_names, the address right after the name
        std::int32_t nameLength;
        std::int32_t addressLength;
        std::uint32_t place;     // in stored order
        bool named;              // the name holds a value, empty or not
    };
    QStringView nameOf(const Job &job) const { return QStringView(m_names).mid(job.nameAt, job.nameLength); }

    std::vector<Job> m_jobs;
    QString m_names;
};

// The jobs in the order asked. Dates sort by the day they stand for, not as text; jobs whose
// date cannot be read come after the dated ones. Names sort without regard to case, a job
// without a name first. Equal keys keep the stored order. A job without a whole number cannot be
// chosen and is not listed. Throws AppError when the database cannot be read.
SortedJobList listJobs(const QString &jobsDatabase, JobListOrder order);

// The print dialog's grid rows, the first job in row 0: 15 while the jobs fit (the panel's rows),
// otherwise one a job.
int jobListRows(qsizetype jobs);

} // namespace hk::jobstore
