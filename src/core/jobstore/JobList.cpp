#include "jobstore/JobList.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobNumbers.h"
#include "platform/Database.h"
#include "platform/SqlNames.h"
#include "shared/ShortDateReader.h"

#include <QByteArrayView>
#include <QDate>
#include <algorithm>
#include <limits>
#include <vector>

namespace hk::jobstore {

namespace {

// The list's columns of Projects, and a record read from them.
QString listedColumnsQuery()
{
    return QStringLiteral("SELECT rowid, %1, %2, %3 FROM %4")
        .arg(sqlname::quoted(QStringLiteral("JobNumber")), sqlname::quoted(QStringLiteral("Customername")),
             sqlname::quoted(QStringLiteral("JobDate")), sqlname::quoted(QStringLiteral("Projects")));
}

void readListed(const RowReader &row, ListedJob &job)
{
    job.rowid = row.integer(0);
    const FieldValue number = row.value(1);
    job.jobNumber = number.textOr(QString());
    job.number = openableJobNumber(number);
    job.named = !row.isNull(2);
    job.customerName = row.value(2).textOr(QString());
    job.jobDate = row.value(3).textOr(QString());
}

} // namespace

QList<ListedJob> listJobs(const QString &jobsDatabase)
{
    const Database db = openJobDatabase(jobsDatabase, OpenMode::ReadOnly);
    QList<ListedJob> jobs;
    jobs.reserve(db.openQuery(QStringLiteral("SELECT count(*) FROM ") + sqlname::quoted(QStringLiteral("Projects")))
                     .field(0)
                     .integer());
    db.readRows(listedColumnsQuery() + QStringLiteral(" ORDER BY rowid"), {},
                [&](const RowReader &row) { readListed(row, jobs.emplace_back()); });
    return jobs;
}

std::optional<ListedJob> listedJobAt(const Database &db, std::int64_t rowid)
{
    std::optional<ListedJob> job;
    db.readRows(listedColumnsQuery() + QStringLiteral(" WHERE rowid = ?"), {FieldValue(static_cast<long long>(rowid))},
                [&](const RowReader &row) { readListed(row, job.emplace()); });
    return job;
}

namespace {

constexpr std::int64_t NoDate = std::numeric_limits<std::int64_t>::min();

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Appends a column's text as FieldValue::textOr gives it, a stored text read in place.
void appendText(const RowReader &row, int column, QString &to)
{
    if (const std::optional<QByteArrayView> bytes = row.textBytes(column)) {
        if (isAscii(*bytes))
            to.append(QLatin1StringView(bytes->data(), bytes->size()));
        else
            to.append(QString::fromUtf8(*bytes));
    } else if (!row.isNull(column)) {
        to.append(row.value(column).textOr(QString()));
    }
}

// The day a column's date stands for; NoDate when it cannot be read. A stored text of a short
// length is read where SQLite holds it.
std::int64_t dayOf(const RowReader &row, int column, num::ShortDateReader &dates)
{
    std::optional<QDate> date;
    const std::optional<QByteArrayView> bytes = row.textBytes(column);
    constexpr qsizetype ShortText = 64;
    if (bytes && bytes->size() <= ShortText && isAscii(*bytes)) {
        char16_t text[ShortText];
        std::copy(bytes->begin(), bytes->end(), text);
        date = dates.read(QStringView(text, bytes->size()));
    } else {
        date = dates.read(row.value(column).textOr(QString()));
    }
    return date ? date->toJulianDay() : NoDate;
}

} // namespace

QString SortedJobList::customerName(qsizetype at) const
{
    return nameOf(m_jobs[size_t(at)]).toString();
}

QString SortedJobList::address(qsizetype at) const
{
    const Job &job = m_jobs[size_t(at)];
    return QStringView(m_names).mid(job.nameAt + job.nameLength, job.addressLength).toString();
}

SortedJobList listJobs(const QString &jobsDatabase, JobListOrder order)
{
    const Database db = openJobDatabase(jobsDatabase, OpenMode::ReadOnly);
    const QString projects = sqlname::quoted(QStringLiteral("Projects"));
    const bool byDate = order != JobListOrder::Alphabetical;
    // Room made for the jobs once, from the last record's place (a few pages, all of them pages
    // the list reads anyway): a count would read the job number index, 1.3 MB of pages at 100,000
    // jobs kept in the connection's cache for nothing, and growing the list touches fresh memory
    // again and again.
    SortedJobList list;
    constexpr std::int64_t MostReserved = 1 << 22;
    const std::int64_t lastPlace = std::clamp<std::int64_t>(
        db.openQuery(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM ") + projects).field(0).integer(), 0,
        MostReserved);
    list.m_jobs.reserve(size_t(lastPlace));
    list.m_names.reserve(qsizetype(lastPlace) * 32); // a name and an address a job
    num::ShortDateReader dates;
    // Only the columns the list needs, read where SQLite holds them: no value copied a job but
    // its name and address, into the one buffer.
    QString sql = QStringLiteral("SELECT %1, %2, %3").arg(sqlname::quoted(QStringLiteral("JobNumber")),
                                                         sqlname::quoted(QStringLiteral("Customername")),
                                                         sqlname::quoted(QStringLiteral("Address1")));
    if (byDate)
        sql += QStringLiteral(", ") + sqlname::quoted(QStringLiteral("JobDate"));
    sql += QStringLiteral(" FROM %1 ORDER BY rowid").arg(projects);
    db.readRows(sql, {}, [&](const RowReader &row) {
        const std::optional<std::int64_t> number = openableJobNumber(row.value(0));
        if (!number)
            return;
        SortedJobList::Job job{*number, NoDate, list.m_names.size(), 0, 0,
                               std::uint32_t(list.m_jobs.size()), !row.isNull(1)};
        appendText(row, 1, list.m_names);
        job.nameLength = std::int32_t(list.m_names.size() - job.nameAt);
        appendText(row, 2, list.m_names);
        job.addressLength = std::int32_t(list.m_names.size() - job.nameAt - job.nameLength);
        if (byDate)
            job.day = dayOf(row, 3, dates);
        list.m_jobs.push_back(job);
    });
    // Equal keys keep the stored order, the order the jobs were read in: a job's place breaks
    // the tie, so the sort needs no buffer of its own. Jobs are mostly saved in the order of
    // their dates: a list already in order is left as it is.
    using Job = SortedJobList::Job;
    const auto sortBy = [&jobs = list.m_jobs](const auto &before) {
        if (!std::is_sorted(jobs.begin(), jobs.end(), before))
            std::sort(jobs.begin(), jobs.end(), before);
    };
    if (byDate) {
        const bool newestFirst = order == JobListOrder::DateNewestFirst;
        sortBy([newestFirst](const Job &x, const Job &y) {
            if ((x.day == NoDate) != (y.day == NoDate))
                return x.day != NoDate;
            if (x.day != y.day)
                return newestFirst ? x.day > y.day : x.day < y.day;
            return x.place < y.place;
        });
    } else {
        sortBy([&list](const Job &x, const Job &y) {
            if (x.named != y.named)
                return !x.named;
            const int names = list.nameOf(x).compare(list.nameOf(y), Qt::CaseInsensitive);
            return names != 0 ? names < 0 : x.place < y.place;
        });
    }
    return list;
}

int jobListRows(qsizetype jobs)
{
    return jobs <= 6 ? 15 : int(jobs);
}

} // namespace hk::jobstore
