#include "jobstore/JobList.h"

#include "platform/Database.h"
#include "platform/SqlNames.h"
#include "shared/NumberText.h"

#include <QDate>
#include <algorithm>
#include <optional>

namespace hk::reports {

namespace {

struct Row {
    ListedJob job;
    std::optional<QDate> date;
    bool namePresent = false;
};

QList<Row> storedRows(const QString &databasePath)
{
    Database db = Database::open(databasePath, OpenMode::ReadOnly);
    Recordset rs = db.openQuery(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY rowid")
                                    .arg(sqlname::quoted(QStringLiteral("JobNumber")),
                                         sqlname::quoted(QStringLiteral("Customername")),
                                         sqlname::quoted(QStringLiteral("JobDate")),
                                         sqlname::quoted(QStringLiteral("Projects"))));
    QList<Row> rows;
    for (; !rs.eof(); rs.moveNext()) {
        const FieldValue number = rs.field(0);
        if (!number.isNumber())
            continue;
        Row row;
        row.job.jobNumber = number.integer();
        row.namePresent = !rs.field(1).isNull();
        row.job.customerName = rs.field(1).textOr(QString());
        row.date = num::readShortDate(rs.field(2).textOr(QString()));
        rows.append(row);
    }
    return rows;
}

} // namespace

QList<ListedJob> listJobs(const QString &databasePath, JobListOrder order)
{
    QList<Row> rows = storedRows(databasePath);
    switch (order) {
    case JobListOrder::Alphabetical:
        std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
            if (a.namePresent != b.namePresent)
                return !a.namePresent;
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

} // namespace hk::reports
