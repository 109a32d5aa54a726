#include "jobstore/JobNumbers.h"

#include "jobstore/JobDatabaseLayout.h"
#include "platform/Database.h"
#include "platform/SqlNames.h"

#include <cmath>

namespace hk::jobstore {

namespace {

const QString ProjectsTable = QStringLiteral("Projects");
const QString JobNumberColumn = QStringLiteral("JobNumber");
const QString NameColumn = QStringLiteral("Customername");

QString customerOrUnnamed(const QString &name)
{
    return name.trimmed().isEmpty() ? QStringLiteral("no customer name") : name;
}

} // namespace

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

JobNumberFaults findJobNumberFaults(const QString &jobsDatabase)
{
    const Database db = openJobDatabase(jobsDatabase, OpenMode::ReadOnly);
    const QString projects = sqlname::quoted(ProjectsTable);
    const QString number = sqlname::quoted(JobNumberColumn);
    const QString name = sqlname::quoted(NameColumn);
    JobNumberFaults faults;
    // Texts and blobs sort after every number: the index gives them without reading the records.
    db.readRows(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 >= '' ORDER BY rowid").arg(number, name, projects), {},
                [&](const RowReader &row) {
                    faults.unopenable.append({row.value(0).textOr(QString()), row.value(1).textOr(QString())});
                });
    // Fractions are rare enough to be found by the same index, between the whole numbers.
    db.readRows(QStringLiteral("SELECT %1, %2 FROM %3 WHERE typeof(%1) = 'real' AND %1 <> CAST(%1 AS INTEGER) "
                               "ORDER BY rowid")
                    .arg(number, name, projects),
                {}, [&](const RowReader &row) {
                    faults.unopenable.append({row.value(0).textOr(QString()), row.value(1).textOr(QString())});
                });
    QList<std::int64_t> shared;
    db.readRows(QStringLiteral("SELECT %1 FROM %2 WHERE %1 < '' GROUP BY %1 HAVING count(*) > 1 ORDER BY %1")
                    .arg(number, projects),
                {}, [&](const RowReader &row) {
                    if (const std::optional<std::int64_t> whole = openableJobNumber(row.value(0)))
                        shared.append(*whole);
                });
    for (const std::int64_t job : shared) {
        JobNumberFaults::Shared &entry = faults.shared.emplace_back();
        entry.number = job;
        db.forEachRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid").arg(name, projects, number),
                      {FieldValue(static_cast<long long>(job))}, [&](const QList<FieldValue> &row) {
                          ++entry.records;
                          entry.customers << row.at(0).textOr(QString());
                      });
    }
    return faults;
}

QString jobNumberFaultsText(const JobNumberFaults &faults)
{
    QStringList lines;
    for (const JobNumberFaults::Shared &job : faults.shared) {
        QStringList customers;
        for (const QString &customer : job.customers)
            customers << customerOrUnnamed(customer);
        lines << QStringLiteral("Job %1 is stored %2 times (%3). Each record is listed and opens as picked; "
                                "saving the job is refused, so that it never writes into the other record.")
                     .arg(job.number)
                     .arg(job.records)
                     .arg(customers.join(QStringLiteral("; ")));
    }
    for (const JobNumberFaults::Unopenable &job : faults.unopenable)
        lines << QStringLiteral("The job numbered \"%1\" (%2) has no whole job number: it is not listed and cannot "
                                "be opened or printed.")
                     .arg(job.stored, customerOrUnnamed(job.customer));
    if (lines.isEmpty())
        return {};
    lines << QStringLiteral("Such records are written by other programs; have the job database mended so that "
                            "each job has a whole number of its own.");
    return lines.join(QLatin1Char('\r'));
}

QString sharedJobNumberRefusal(std::int64_t number, int records)
{
    return QStringLiteral("Job %1 is stored %2 times in the job database: saving it could write into the other "
                          "record, so nothing was saved. Your changes stay on the screen (print them if you need "
                          "them); the job can be saved once each record has a job number of its own.")
        .arg(number)
        .arg(records);
}

} // namespace hk::jobstore
