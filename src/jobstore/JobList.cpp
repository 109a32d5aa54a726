/*
 * Reads the job list of the job database and orders it. The one-argument listJobs returns every
 * row of Projects in stored (rowid) order. It keeps each job number as text and, when the number
 * is numeric, also as a number. The two-argument listJobs drops jobs without that number, sorts
 * indices into the list by name or by parsed date, and then moves the chosen jobs out in that
 * order. jobListRows sizes the grid for a given count.
 */
#include "jobstore/JobList.h"

#include "jobstore/JobDatabaseLayout.h"
#include "platform/Database.h"
#include "platform/SqlNames.h"
#include "shared/ShortDateReader.h"

#include <QDate>
#include <algorithm>
#include <limits>
#include <vector>

namespace hk::jobstore {

QList<ListedJob> listJobs(const QString &jobsDatabase)
{
    const Database db = openJobDatabase(jobsDatabase, OpenMode::ReadOnly);
    const QString projects = sqlname::quoted(QStringLiteral("Projects"));
    QList<ListedJob> jobs;
    // The row count only reserves room; the rows read below decide the list's size.
    jobs.reserve(db.openQuery(QStringLiteral("SELECT count(*) FROM ") + projects).field(0).integer());
    db.readRows(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY rowid")
                    .arg(sqlname::quoted(QStringLiteral("JobNumber")), sqlname::quoted(QStringLiteral("Customername")),
                         sqlname::quoted(QStringLiteral("JobDate")), projects),
                {}, [&](const RowReader &row) {
                    ListedJob &job = jobs.emplace_back();
                    const FieldValue number = row.value(0);
                    job.jobNumber = number.textOr(QString());
                    // A number is kept only for a numeric field, so a text or null job number
                    // leaves number unset and keeps the job out of the ordered list.
                    if (number.isNumber())
                        job.number = number.integer();
                    // named tells a null name from an empty one; both give an empty customerName.
                    job.named = !row.isNull(1);
                    job.customerName = row.value(1).textOr(QString());
                    job.jobDate = row.value(2).textOr(QString());
                });
    return jobs;
}

QList<ListedJob> listJobs(const QString &jobsDatabase, JobListOrder order)
{
    QList<ListedJob> all = listJobs(jobsDatabase);
    // The jobs are sorted by their place in `all`: a job is never copied until the list is made.
    std::vector<qsizetype> places;
    places.reserve(size_t(all.size()));
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all.at(i).number)
            places.push_back(i);
    switch (order) {
    case JobListOrder::Alphabetical:
        std::stable_sort(places.begin(), places.end(), [&](qsizetype a, qsizetype b) {
            const ListedJob &x = all.at(a), &y = all.at(b);
            if (x.named != y.named)
                return !x.named;
            return x.customerName.compare(y.customerName, Qt::CaseInsensitive) < 0;
        });
        break;
    case JobListOrder::DateOldestFirst:
    case JobListOrder::DateNewestFirst: {
        // The day each date stands for; none for a date that cannot be read.
        constexpr std::int64_t NoDate = std::numeric_limits<std::int64_t>::min();
        // Indexed by place in all, not in places, so each date is read once per job rather than at
        // every comparison.
        std::vector<std::int64_t> days(size_t(all.size()), NoDate);
        num::ShortDateReader dates;
        for (const qsizetype i : places)
            if (const std::optional<QDate> date = dates.read(all.at(i).jobDate))
                days[size_t(i)] = date->toJulianDay();
        const bool newestFirst = order == JobListOrder::DateNewestFirst;
        std::stable_sort(places.begin(), places.end(), [&](qsizetype a, qsizetype b) {
            const std::int64_t x = days[size_t(a)], y = days[size_t(b)];
            // An undated job goes after every dated one; two undated ones compare equal, so
            // stable_sort keeps their stored order.
            if ((x == NoDate) != (y == NoDate))
                return x != NoDate;
            return newestFirst ? x > y : x < y;
        });
        break;
    }
    }
    QList<ListedJob> jobs;
    jobs.reserve(qsizetype(places.size()));
    for (const qsizetype i : places)
        jobs.append(std::move(all[i]));
    return jobs;
}

int jobListRows(qsizetype jobs)
{
    // For example, 6 jobs give 16 rows, 7 jobs give 8, and 20 jobs give 21 (one per job plus row
    // 0).
    return jobs <= 6 ? 16 : int(jobs) + 1;
}

} // namespace hk::jobstore
