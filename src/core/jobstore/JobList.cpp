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
    // What the sort reads of a job, while it sorts: its key (the day of its date, or its name in
    // `names`) and its place in stored order, which breaks a tie.
    struct Keyed {
        JobMatch job;
        std::int64_t day;  // byDate
        qsizetype nameAt;  // in names, otherwise
        std::int32_t nameLength;
        std::uint32_t place;
        bool named;        // the name holds a value, empty or not
    };
    const size_t lastPlace = placesToReserve(db, projects);
    std::vector<Keyed> keyed;
    keyed.reserve(lastPlace);
    QString names;
    if (!byDate)
        names.reserve(qsizetype(lastPlace) * 16);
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
        Keyed job{{*number, row.integer(2)}, NoDate, names.size(), 0, std::uint32_t(keyed.size()), !row.isNull(1)};
        if (byDate) {
            job.day = dayOf(row, 1, dates);
        } else {
            appendText(row, 1, names);
            job.nameLength = std::int32_t(names.size() - job.nameAt);
        }
        keyed.push_back(job);
    });
    const auto nameOf = [&names](const Keyed &job) { return QStringView(names).mid(job.nameAt, job.nameLength); };
    // Jobs are mostly saved in the order of their dates: a list already in order is left as it is.
    const auto sortBy = [&keyed](const auto &before) {
        if (!std::is_sorted(keyed.begin(), keyed.end(), before))
            std::sort(keyed.begin(), keyed.end(), before);
    };
    if (byDate) {
        const bool newestFirst = order == JobListOrder::DateNewestFirst;
        sortBy([newestFirst](const Keyed &x, const Keyed &y) {
            if ((x.day == NoDate) != (y.day == NoDate))
                return x.day != NoDate;
            if (x.day != y.day)
                return newestFirst ? x.day > y.day : x.day < y.day;
            return x.place < y.place;
        });
    } else {
        sortBy([&nameOf](const Keyed &x, const Keyed &y) {
            if (x.named != y.named)
                return !x.named;
            const int compared = nameOf(x).compare(nameOf(y), Qt::CaseInsensitive);
            return compared != 0 ? compared < 0 : x.place < y.place;
        });
    }
    SortedJobList list;
    list.m_jobs.reserve(keyed.size());
    for (const Keyed &job : keyed)
        list.m_jobs.push_back(job.job);
    return list;
}

int jobListRows(qsizetype jobs)
{
    return jobs <= 6 ? 15 : int(jobs);
}

} // namespace hk::jobstore
