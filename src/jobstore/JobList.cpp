#include "jobstore/JobList.h"

#include "jobstore/JobDatabaseLayout.h"
#include "platform/Database.h"
#include "platform/SqlNames.h"
#include "shared/ShortDateReader.h"

#include <QDate>
#include <algorithm>

namespace hk::jobstore {

QList<ListedJob> listJobs(const QString &jobsDatabase)
{
    const Database db = openJobDatabase(jobsDatabase, OpenMode::ReadOnly);
    QList<ListedJob> jobs;
    db.forEachRow(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY rowid")
                      .arg(sqlname::quoted(QStringLiteral("JobNumber")), sqlname::quoted(QStringLiteral("Customername")),
                           sqlname::quoted(QStringLiteral("JobDate")), sqlname::quoted(QStringLiteral("Projects"))),
                  {}, [&](const QList<FieldValue> &row) {
                      ListedJob job;
                      job.jobNumber = row.at(0).textOr(QString());
                      if (row.at(0).isNumber())
                          job.number = row.at(0).integer();
                      job.customerName = row.at(1).textOr(QString());
                      job.named = !row.at(1).isNull();
                      job.jobDate = row.at(2).textOr(QString());
                      jobs.append(job);
                  });
    return jobs;
}

QList<ListedJob> listJobs(const QString &jobsDatabase, JobListOrder order)
{
    struct Row {
        ListedJob job;
        std::optional<QDate> date;
    };
    QList<Row> rows;
    num::ShortDateReader dates;
    for (const ListedJob &job : listJobs(jobsDatabase))
        if (job.number)
            rows.append({job, order == JobListOrder::Alphabetical ? std::nullopt : dates.read(job.jobDate)});
    switch (order) {
    case JobListOrder::Alphabetical:
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
            if (a.job.named != b.job.named)
                return !a.job.named;
            return a.job.customerName.compare(b.job.customerName, Qt::CaseInsensitive) < 0;
        });
        break;
    case JobListOrder::DateOldestFirst:
    case JobListOrder::DateNewestFirst: {
        const bool newestFirst = order == JobListOrder::DateNewestFirst;
        std::stable_sort(rows.begin(), rows.end(), [newestFirst](const Row &a, const Row &b) {
            if (a.date.has_value() != b.date.has_value())
                return a.date.has_value();
            if (!a.date)
                return false;
            return newestFirst ? *a.date > *b.date : *a.date < *b.date;
        });
        break;
    }
    }
    QList<ListedJob> jobs;
    jobs.reserve(rows.size());
    for (const Row &row : rows)
        jobs.append(row.job);
    return jobs;
}

int jobListRows(qsizetype jobs)
{
    return jobs <= 6 ? 16 : int(jobs) + 1;
}

} // namespace hk::jobstore
