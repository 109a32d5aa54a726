#include "jobstore/JobList.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobNumbers.h"
#include "platform/sqlite/Database.h"
#include "model/ConstructionQuality.h"
#include "platform/sqlite/SqlNames.h"
#include "shared/ShortDateReader.h"

#include <QByteArrayView>
#include <QDate>
#include <QSet>
#include <algorithm>
#include <limits>
#include <vector>

namespace hk::jobstore {

namespace {

// The list's columns of Projects, and a record read from them.
QString listedColumnsQuery()
{
    return QStringLiteral("SELECT rowid, %1, %2, %3, %4 FROM %5")
        .arg(sqlname::quoted(QStringLiteral("JobNumber")), sqlname::quoted(QStringLiteral("Customername")),
             sqlname::quoted(QStringLiteral("JobDate")), sqlname::quoted(QStringLiteral("OptnButton")),
             sqlname::quoted(QStringLiteral("Projects")));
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
    job.quality = model::qualityWord(model::qualityOfWord(row.value(4).textOr(QString())));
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

// A job's sort key beside its place in stored order: 8 bytes a job for a sort by date, 12 by
// name, so that the memory a sort of every job takes and frees is less than the list it makes.
constexpr std::int32_t NoDay = std::numeric_limits<std::int32_t>::min();
struct DayKey {
    std::int32_t day; // NoDay when the date cannot be read
    std::uint32_t place;
};
constexpr std::int32_t NoName = -1;
struct NameKey {
    std::uint32_t at;     // in the names read
    std::int32_t length;  // NoName for a Null name
    std::uint32_t place;
};

// Sorts the keys and puts the jobs in their order, in place: each cycle of the order walked once,
// a key whose job is in place pointing at itself.
template <class Key, class Before>
void putInOrder(std::vector<JobMatch> &jobs, std::vector<Key> &keys, const Before &before)
{
    if (!std::is_sorted(keys.begin(), keys.end(), before))
        std::sort(keys.begin(), keys.end(), before);
    for (std::uint32_t start = 0; start < keys.size(); ++start) {
        if (keys[start].place == start)
            continue;
        const JobMatch first = jobs[start];
        std::uint32_t at = start;
        while (keys[at].place != start) {
            const std::uint32_t from = keys[at].place;
            jobs[at] = jobs[from];
            keys[at].place = at;
            at = from;
        }
        jobs[at] = first;
        keys[at].place = at;
    }
}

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

// The day a column's date stands for; NoDay when it cannot be read. A stored text of a short
// length is read where SQLite holds it.
std::int32_t dayOf(const RowReader &row, int column, num::ShortDateReader &dates)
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
    if (!date)
        return NoDay;
    // A year beyond the int's days (millions of years away) sorts with the furthest it holds.
    return std::int32_t(std::clamp<std::int64_t>(date->toJulianDay(), NoDay + 1, std::numeric_limits<std::int32_t>::max()));
}

// Room made for the jobs once, from the last record's place (a few pages, all of them pages the
// list reads anyway): a count would read the job number index for nothing, and growing the list
// touches fresh memory again and again.
size_t placesToReserve(const Database &db, const QString &projects)
{
    constexpr std::int64_t MostReserved = 1 << 22;
    return size_t(std::clamp<std::int64_t>(
        db.openQuery(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM ") + projects).field(0).integer(), 0,
        MostReserved));
}

} // namespace

StoredJobList listStoredJobs(const QString &jobsDatabase)
{
    const Database db = openJobDatabase(jobsDatabase, OpenMode::ReadOnly);
    const QString projects = sqlname::quoted(QStringLiteral("Projects"));
    StoredJobList list;
    list.jobs.m_jobs.reserve(placesToReserve(db, projects));
    // A date text is kept the first time it comes; looked up where SQLite holds it.
    QSet<QByteArray> seen;
    const auto addDate = [&](QByteArrayView bytes, const auto &text) {
        if (!seen.contains(QByteArray::fromRawData(bytes.data(), bytes.size()))) {
            seen.insert(bytes.toByteArray());
            list.dates << text();
        }
    };
    db.readRowsPassingThrough(QStringLiteral("SELECT %1, rowid, %2 FROM %3 ORDER BY rowid")
                                  .arg(sqlname::quoted(QStringLiteral("JobNumber")),
                                       sqlname::quoted(QStringLiteral("JobDate")), projects),
                              {}, [&](const RowReader &row) {
                                  list.jobs.m_jobs.push_back(
                                      {openableJobNumber(row.value(0)).value_or(0), row.integer(1)});
                                  if (const std::optional<QByteArrayView> bytes = row.textBytes(2)) {
                                      addDate(*bytes, [&] { return QString::fromUtf8(*bytes); });
                                  } else if (!row.isNull(2)) {
                                      const QString text = row.value(2).textOr(QString());
                                      addDate(text.toUtf8(), [&] { return text; });
                                  }
                              });
    return list;
}

SortedJobList listJobs(const QString &jobsDatabase, JobListOrder order)
{
    const Database db = openJobDatabase(jobsDatabase, OpenMode::ReadOnly);
    const QString projects = sqlname::quoted(QStringLiteral("Projects"));
    const bool byDate = order != JobListOrder::Alphabetical;
    const size_t lastPlace = placesToReserve(db, projects);
    SortedJobList list;
    list.m_jobs.reserve(lastPlace);
    // What the sort reads of a job, while it sorts, beside the job read in stored order: its key
    // (the day of its date, or its name in `names`) and its place in stored order, which breaks
    // a tie and finds the job.
    std::vector<DayKey> days;
    std::vector<NameKey> nameKeys;
    QString names;
    if (byDate) {
        days.reserve(lastPlace);
    } else {
        nameKeys.reserve(lastPlace);
        names.reserve(qsizetype(lastPlace) * 16);
    }
    num::ShortDateReader dates;
    // Only the columns the sort needs, read where SQLite holds them.
    const QString sql = QStringLiteral("SELECT %1, %2, rowid FROM %3 ORDER BY rowid")
                            .arg(sqlname::quoted(QStringLiteral("JobNumber")),
                                 sqlname::quoted(byDate ? QStringLiteral("JobDate") : QStringLiteral("Customername")),
                                 projects);
    db.readRowsPassingThrough(sql, {}, [&](const RowReader &row) {
        const std::optional<std::int64_t> number = openableJobNumber(row.value(0));
        if (!number)
            return;
        const auto place = std::uint32_t(list.m_jobs.size());
        list.m_jobs.push_back({*number, row.integer(2)});
        if (byDate) {
            days.push_back({dayOf(row, 1, dates), place});
        } else {
            NameKey key{std::uint32_t(names.size()), NoName, place};
            if (!row.isNull(1)) {
                appendText(row, 1, names);
                key.length = std::int32_t(names.size() - key.at);
            }
            nameKeys.push_back(key);
        }
    });
    // Jobs are mostly saved in the order of their dates: a list already in order is left as it is.
    if (byDate) {
        const bool newestFirst = order == JobListOrder::DateNewestFirst;
        putInOrder(list.m_jobs, days, [newestFirst](const DayKey &x, const DayKey &y) {
            if ((x.day == NoDay) != (y.day == NoDay))
                return x.day != NoDay;
            if (x.day != y.day)
                return newestFirst ? x.day > y.day : x.day < y.day;
            return x.place < y.place;
        });
    } else {
        const auto nameOf = [&names](const NameKey &key) {
            return key.length == NoName ? QStringView() : QStringView(names).mid(key.at, key.length);
        };
        putInOrder(list.m_jobs, nameKeys, [&nameOf](const NameKey &x, const NameKey &y) {
            if ((x.length == NoName) != (y.length == NoName))
                return x.length == NoName;
            const int compared = nameOf(x).compare(nameOf(y), Qt::CaseInsensitive);
            return compared != 0 ? compared < 0 : x.place < y.place;
        });
    }
    return list;
}

int jobListRows(qsizetype jobs)
{
    return jobs <= 6 ? 15 : int(jobs);
}

} // namespace hk::jobstore
