#include "jobstore/JobCursor.h"

#include "jobstore/JobChanges.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobNumbers.h"
#include "model/ConstructionQuality.h"
#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqlNames.h"

namespace hk::jobstore {

namespace {

const QString ProjectsTable = QStringLiteral("Projects");

// The searched column as text: a job number is matched by its decimal digits.
QString searchedExpression(SearchField field)
{
    const QString column = sqlname::quoted(searchColumn(field));
    return field == SearchField::JobNumber ? QStringLiteral("CAST(%1 AS TEXT)").arg(column) : column;
}

} // namespace

void JobCursor::setSearchSource(SearchField field, const SearchPattern &pattern)
{
    m_source = Source::Search;
    m_field = field;
    m_pattern = pattern;
}

void JobCursor::setAllJobsSource()
{
    m_source = Source::AllJobs;
    m_pattern.reset();
}

void JobCursor::clearRecordSource()
{
    m_source = Source::None;
    m_pattern.reset();
}

void JobCursor::refresh()
{
    m_matches.clear();
    m_matchCount = 0;
    m_current.reset();
    if (m_source != Source::Search)
        return; // all jobs: nothing lists them, a find reads the one asked for

    const QString column = sqlname::quoted(searchColumn(m_field));
    // The matches only, in stored order: their texts are read for the rows the list shows. The
    // value is read with them only where the exact check needs it.
    const bool check = m_pattern->needsExactCheck();
    const QString sql = QStringLiteral("SELECT rowid, %1, %2 <> ''%3 FROM %4 WHERE %5 LIKE ? ESCAPE '\\' ORDER BY rowid")
                            .arg(sqlname::quoted(QStringLiteral("JobNumber")), column,
                                 check ? QStringLiteral(", ") + column : QString(), sqlname::quoted(ProjectsTable),
                                 searchedExpression(m_field));

    const Database db = openJobDatabase(m_database, OpenMode::ReadOnly);
    QList<JobMatch> matches;
    qsizetype found = 0;
    db.readRows(sql, {FieldValue(m_pattern->likePattern())}, [&](const RowReader &row) {
        // A job without a whole number cannot be opened: the print list leaves it out too.
        const std::optional<std::int64_t> number = openableJobNumber(row.value(1));
        if (!number)
            return;
        if (check && !m_pattern->exactMatch(row.value(3).textOr(QString())))
            return;
        ++found;
        if (row.integer(2) != 0)
            matches.append({*number, row.integer(0)});
    });
    m_matches = std::move(matches); // kept only once the whole query ran
    m_matchCount = found;
}

MatchTexts JobCursor::readMatchTexts(const QString &database, SearchField field, const JobMatch &match)
{
    MatchTexts texts;
    try {
        const Database db = openJobDatabase(database, OpenMode::ReadOnly);
        db.forEachRow(QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 WHERE rowid = ? AND %7 = ?")
                          .arg(sqlname::quoted(searchColumn(field)),
                               sqlname::quoted(QStringLiteral("Customername")), sqlname::quoted(QStringLiteral("Address1")),
                               sqlname::quoted(QStringLiteral("JobDate")), sqlname::quoted(QStringLiteral("OptnButton")),
                               sqlname::quoted(ProjectsTable), sqlname::quoted(QStringLiteral("JobNumber"))),
                      {FieldValue(match.rowid), FieldValue(match.jobNumber)}, [&](const QList<FieldValue> &row) {
                          texts = {row.at(0).textOr(QString()), row.at(1).textOr(QString()),
                                   row.at(2).textOr(QString()), row.at(3).textOr(QString()),
                                   model::qualityWord(model::qualityOfWord(row.at(4).textOr(QString())))};
                      });
    } catch (const AppError &) {
        // the row shows empty; picking it reads the job again and says so if it is gone
    }
    return texts;
}

bool JobCursor::findJob(std::int64_t jobNumber)
{
    return readRecord(jobNumber, std::nullopt);
}

bool JobCursor::readRecord(std::int64_t jobNumber, std::optional<std::int64_t> rowid)
{
    Database db = openJobDatabase(m_database, OpenMode::ReadOnly);
    std::optional<StoredVersion> found = readStoredVersion(db, jobNumber, rowid);
    if (!found)
        return false;
    m_current = std::move(found->record);
    m_currentJob = jobNumber;
    m_currentChange = found->change;
    return true;
}

std::optional<StoredVersion> JobCursor::currentVersion() const
{
    if (!m_current)
        return std::nullopt;
    return StoredVersion{m_currentJob, m_currentChange, *m_current};
}

const JobRecord &JobCursor::current() const
{
    static const JobRecord none;
    return m_current ? *m_current : none;
}

} // namespace hk::jobstore