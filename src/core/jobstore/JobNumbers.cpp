/*
 * Finds the Projects records that cannot be opened by their job number and words them for the
 * user. openableJobNumber decides for each stored value whether it is a whole number.
 * sharedJobNumbers applies it to groups of equal numbers, but skips the search when a unique index
 * covers the job number alone, then lists each group's records by rowid. findJobNumberFaults adds
 * the values that are texts, blobs or fractions, sorted into stored order. jobNumberFaultsText
 * turns both lists into at most two sentences, and sharedJobNumberRefusal words a save that was
 * refused.
 */
#include "jobstore/JobNumbers.h"

#include "jobstore/JobDatabaseLayout.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqlNames.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace hk::jobstore {

namespace {

const QString ProjectsTable = QStringLiteral("Projects");
const QString JobNumberColumn = QStringLiteral("JobNumber");
const QString NameColumn = QStringLiteral("Customername");

QString customerOrUnnamed(const QString &name)
{
    // A blank or all-space name reads as "no customer name"; any other name is returned as stored,
    // untrimmed.
    return name.trimmed().isEmpty() ? QStringLiteral("no customer name") : name;
}

} // namespace

// Integers pass as they are. A real passes only when it is finite, has no fraction and is at most
// 9e15 in size, below 2^53, so the cast to int64 is exact: 42.0 gives 42, while 42.5, a text, a
// blob or Null give none.
std::optional<std::int64_t> openableJobNumber(const FieldValue &stored)
{
    if (stored.kind() == FieldValue::Kind::Integer)
        return stored.integer();
    if (stored.kind() != FieldValue::Kind::Real)
        return std::nullopt;
    const double value = stored.number();
    if (!std::isfinite(value) || value != std::trunc(value) || std::fabs(value) > 9.0e15)
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

namespace {

QList<JobNumberFaults::Shared> sharedJobNumbers(const Database &db)
{
    const QString projects = sqlname::quoted(ProjectsTable);
    const QString number = sqlname::quoted(JobNumberColumn);
    const QString name = sqlname::quoted(NameColumn);
    QList<JobNumberFaults::Shared> sharedNumbers;
    // A unique index on the job number, as this program's layout has, keeps every number single.
    const bool single = db.openQuery(QStringLiteral("SELECT count(*) FROM pragma_index_list(?) AS list "
                                                    "WHERE list.\"unique\" AND (SELECT group_concat(name) FROM "
                                                    "pragma_index_info(list.name)) = ?"),
                                     {FieldValue(ProjectsTable), FieldValue(JobNumberColumn)})
                            .field(0)
                            .integer()
        > 0;
    // The count matches only an index whose column list joins to exactly "JobNumber". An index
    // over the job number and another column joins to "JobNumber,Other", does not match, and the
    // search below still runs.
    if (single)
        return sharedNumbers;
    QList<std::int64_t> shared;
    // "< ''" keeps only number values, since Null fails any comparison and texts and blobs do not
    // sort below the empty text. A group of two or more records of one value is a shared number.
    db.readRows(QStringLiteral("SELECT %1 FROM %2 WHERE %1 < '' GROUP BY %1 HAVING count(*) > 1 ORDER BY %1")
                    .arg(number, projects),
                {}, [&](const RowReader &row) {
                    // A shared fraction such as 4.5 is dropped here; findJobNumberFaults reports
                    // its records among the unopenable.
                    if (const std::optional<std::int64_t> whole = openableJobNumber(row.value(0)))
                        shared.append(*whole);
                });
    // A second query for each number gives its records by rowid, so records, places and customers
    // line up in the same stored order.
    for (const std::int64_t job : shared) {
        JobNumberFaults::Shared &entry = sharedNumbers.emplace_back();
        entry.number = job;
        db.forEachRow(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 = ? ORDER BY rowid").arg(name, projects, number),
                      {FieldValue(static_cast<long long>(job))}, [&](const QList<FieldValue> &row) {
                          ++entry.records;
                          entry.places << row.at(0).integer();
                          entry.customers << row.at(1).textOr(QString());
                      });
    }
    return sharedNumbers;
}

} // namespace

QList<JobNumberFaults::Shared> findSharedJobNumbers(const QString &jobsDatabase)
{
    return sharedJobNumbers(openJobDatabase(jobsDatabase, OpenMode::ReadOnly));
}

JobNumberFaults findJobNumberFaults(const QString &jobsDatabase)
{
    const Database db = openJobDatabase(jobsDatabase, OpenMode::ReadOnly);
    const QString projects = sqlname::quoted(ProjectsTable);
    const QString number = sqlname::quoted(JobNumberColumn);
    const QString name = sqlname::quoted(NameColumn);
    JobNumberFaults faults;
    // Texts and blobs sort after every number, fractions among them: both are found on the job
    // number's index without reading the records, the few found then put in stored order.
    std::vector<std::pair<std::int64_t, JobNumberFaults::Unopenable>> unopenable;
    // The first half takes every text or blob, each sorting at or after ''. The second takes the
    // numbers that differ from their integer cast, such as 4.5 (cast 4). Null passes neither half,
    // so a record without a number is not reported.
    db.readRows(QStringLiteral("SELECT rowid, %1, %2 FROM %3 WHERE %1 >= '' UNION ALL "
                               "SELECT rowid, %1, %2 FROM %3 WHERE %1 < '' AND %1 <> CAST(%1 AS INTEGER)")
                    .arg(number, name, projects),
                {}, [&](const RowReader &row) {
                    unopenable.push_back(
                        {row.integer(0), {row.value(1).textOr(QString()), row.value(2).textOr(QString())}});
                });
    // The union gives texts first and then fractions, each in index order. Sorting by rowid puts
    // them in stored order, and the rowid is then dropped.
    std::sort(unopenable.begin(), unopenable.end(),
              [](const auto &x, const auto &y) { return x.first < y.first; });
    for (const auto &[place, job] : unopenable)
        faults.unopenable.append(job);

    faults.shared = sharedJobNumbers(db);
    return faults;
}

QString jobNumberFaultsText(const JobNumberFaults &faults)
{
    // Short enough to be read in the window; each list ends after a few.
    constexpr qsizetype MostNamed = 5;
    // Keeps the first five names and adds a count of the rest: eight numbers give "1, 2, 3, 4, 5,
    // 3 more".
    const auto named = [](QStringList names) {
        if (names.size() > MostNamed) {
            const qsizetype more = names.size() - MostNamed;
            names = names.mid(0, MostNamed);
            names << QStringLiteral("%1 more").arg(more);
        }
        return names.join(QStringLiteral(", "));
    };
    QStringList sentences;
    // A single shared number is named with its count of records; several are listed by number
    // alone.
    if (faults.shared.size() == 1) {
        sentences << QStringLiteral("Job %1 is stored %2 times: each record opens as picked; saving it is refused "
                                    "until Setup, Program Maintenance gives each record a number of its own.")
                         .arg(faults.shared[0].number)
                         .arg(faults.shared[0].records);
    } else if (!faults.shared.isEmpty()) {
        QStringList numbers;
        for (const JobNumberFaults::Shared &job : faults.shared)
            numbers << QString::number(job.number);
        sentences << QStringLiteral("Jobs %1 are each stored more than once: each record opens as picked; saving "
                                    "one is refused until Setup, Program Maintenance gives each record a number of "
                                    "its own.")
                         .arg(named(numbers));
    }
    QStringList unopenable;
    // Each record is shown as its stored value in quotes and its customer, for example "J-4" (no
    // customer name).
    for (const JobNumberFaults::Unopenable &job : faults.unopenable)
        unopenable << QStringLiteral("\"%1\" (%2)").arg(job.stored, customerOrUnnamed(job.customer));
    if (unopenable.size() == 1)
        sentences << QStringLiteral("Job %1 has no whole job number: it is not listed.")
                         .arg(unopenable[0]);
    else if (!unopenable.isEmpty())
        sentences << QStringLiteral("%1 jobs have no whole job number and are not listed: %2.")
                         .arg(unopenable.size())
                         .arg(named(unopenable));
    // The sentences are joined by one space; with no faults the result is empty.
    return sentences.join(QLatin1Char(' '));
}

// The message gives the count of records, not their places: number 12 with records 2 reads "Job 12
// is stored 2 times".
QString sharedJobNumberRefusal(std::int64_t number, int records)
{
    return QStringLiteral("Job %1 is stored %2 times in the job database: saving it could write into the other "
                          "record, so nothing was saved. Your changes stay on the screen (print them if you need "
                          "them); the job can be saved once each record has a job number of its own, which Setup, Program "
                          "Maintenance gives them.")
        .arg(number)
        .arg(records);
}

} // namespace hk::jobstore
