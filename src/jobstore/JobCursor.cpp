/*
 * Reads the Projects table of the job database, both for the search list and for the one job that
 * is opened. A search source keeps the field and the pattern. refresh then selects the rows whose
 * column is LIKE the pattern, drops those with no job number or failing the exact check, and keeps
 * each match's job number, searched value and customer name. findJob reads every column of the
 * first row with the given number into the current record, which refresh clears.
 */
#include "jobstore/JobCursor.h"

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/SqlNames.h"

namespace hk {

namespace {

const QString ProjectsTable = QStringLiteral("Projects");

// The searched column as text: a job number is matched by its decimal digits.
QString searchedExpression(const SearchFieldInfo &info)
{
    const QString column = sqlname::quoted(QLatin1StringView(info.column));
    // CAST gives the number as text so LIKE can match it: the pattern "12*" finds jobs 12, 120 and
    // 1205.
    return info.field == SearchField::JobNumber ? QStringLiteral("CAST(%1 AS TEXT)").arg(column) : column;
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
    // The pattern goes with the search source; refresh reads it only while the source is Search.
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
    // The matches and the current record are cleared on every refresh, whatever the source, so a
    // refresh after setAllJobsSource leaves nothing listed and no job open.
    m_current.reset();
    if (m_source != Source::Search)
        return; // all jobs: nothing lists them, a find reads the one asked for

    const SearchFieldInfo &info = searchFieldInfo(m_field);
    const QString jobNumber = sqlname::quoted(QStringLiteral("JobNumber"));
    const QString name = sqlname::quoted(QStringLiteral("Customername"));
    const QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 LIKE ? ESCAPE '\\' ORDER BY rowid")
                            .arg(jobNumber, name, sqlname::quoted(QLatin1StringView(info.column)),
                                 sqlname::quoted(ProjectsTable), searchedExpression(info));

    Database db = Database::open(m_database, OpenMode::ReadOnly);
    // Rows come in rowid order, and the matches keep that order.
    Recordset rows = db.openQuery(sql, {FieldValue(m_pattern->likePattern())});
    const bool check = m_pattern->needsExactCheck();
    for (; !rows.eof(); rows.moveNext()) {
        const FieldValue number = rows.field(0);
        const FieldValue value = rows.field(2);
        if (number.isNull())
            continue; // a job without a number cannot be opened
        // Only the searched column gets the exact check; a Null value is checked as empty text.
        if (check && !m_pattern->exactMatch(value.textOr(QString())))
            continue;
        m_matches.append({number.integer(), value, rows.field(1).textOr(QString())});
    }
}

bool JobCursor::findJob(std::int64_t jobNumber)
{
    Database db = Database::open(m_database, OpenMode::ReadOnly);
    Recordset rows = db.openQuery(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                                      .arg(sqlname::quoted(ProjectsTable),
                                           sqlname::quoted(QStringLiteral("JobNumber"))),
                                  {FieldValue(jobNumber)});
    // Finding no row returns false and leaves the previous current record in place.
    if (rows.eof())
        return false;
    JobRecord record;
    const QStringList names = rows.fieldNames();
    for (int i = 0; i < names.size(); ++i)
        record.set(names[i], rows.field(i));
    m_current = std::move(record);
    return true;
}

const JobRecord &JobCursor::current() const
{
    // With no job read, an empty record comes back instead of an error, so its fields read as
    // empty.
    static const JobRecord none;
    return m_current ? *m_current : none;
}

} // namespace hk
