#pragma once
// The job list of the main menu's print dialog: every saved job of the job database, by job
// date (oldest or newest first) or by customer name.

#include <QList>
#include <QString>
#include <cstdint>

namespace hk::reports {

enum class JobListOrder {
    DateOldestFirst, // on opening
    Alphabetical,    // "List Alphabetically"
    DateNewestFirst, // "List by Date"
};

struct ListedJob {
    std::int64_t jobNumber = 0;
    QString customerName; // empty for a name holding no value
};

// The jobs in the order asked. Dates sort by the day they stand for, not as text; jobs whose
// date cannot be read come after the dated ones. Names sort without regard to case, a job
// without a name first. Equal keys keep the stored order. A job without a number cannot be
// chosen and is not listed. Throws AppError when the database cannot be read.
QList<ListedJob> listJobs(const QString &databasePath, JobListOrder order);

// The grid's rows, row 0 left empty: 16 while the jobs fit, otherwise one a job and one more.
int jobListRows(qsizetype jobs);

} // namespace hk::reports
