#pragma once
// DataFind: the customer window's read-only cursor on the jobs of the job database. Its record
// source is a search of one of the four search fields, all jobs, or nothing; a refresh runs the
// source and keeps the matches, and a find moves it onto one job's whole record. Emptying the
// record source keeps the result and the current record until the next refresh, as the window's
// activation expects.

#include "shared/JobRecord.h"
#include "shared/StoredVersion.h"
#include "jobstore/SearchFields.h"
#include "jobstore/SearchPattern.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace hk::jobstore {

// One job of a search result whose searched field holds a value, which the list shows. What the
// list shows of it is read when the list shows its row. A blank search at 100,000 jobs keeps
// 100,000 of them, as long as the window lists them: two numbers and nothing more.
struct JobMatch {
    std::int64_t jobNumber = 0;
    std::int64_t rowid = 0; // the record's place when it was found
};

// The texts the result list shows for a match: what tells two jobs of one customer apart.
struct MatchTexts {
    QString value;        // the searched field
    QString customerName; // empty for a Null name
    QString address;      // Address1
    QString jobDate;
    QString quality;      // the construction quality the job opens with
};

class JobCursor {
public:
    // The job database file; the cursor opens it for each refresh and find and closes it again.
    void setDatabase(const QString &path) { m_database = path; }
    const QString &database() const { return m_database; }

    // Record sources.
    void setSearchSource(SearchField field, const SearchPattern &pattern);
    void setAllJobsSource();
    void clearRecordSource();
    bool hasRecordSource() const { return m_source != Source::None; }

    // Runs the record source and leaves no current record. A search keeps its matches in stored
    // order, leaving out a record whose job number cannot open it (openableJobNumber); all jobs
    // and no source list nothing. Failures throw AppError.
    void refresh();
    // The matches the list shows: those whose searched field holds a value.
    const QList<JobMatch> &matches() const { return m_matches; }
    // Every job the search found, those whose searched field is empty too.
    qsizetype matchCount() const { return m_matchCount; }

    // Moves onto the first job with that number in stored order and reads its whole record;
    // false when there is none (the current record is then unchanged). Throws AppError.
    bool findJob(std::int64_t jobNumber);
    bool hasCurrent() const { return m_current.has_value(); }
    // The current record; an empty record when there is none.
    const JobRecord &current() const;
    // The current record with its change number as the find read them; none without a current record.
    std::optional<StoredVersion> currentVersion() const;

    // The texts of a match of a search of `field` in the job database at `database`, read now:
    // empty texts when its record is gone or cannot be read.
    static MatchTexts readMatchTexts(const QString &database, SearchField field, const JobMatch &match);

private:
    bool readRecord(std::int64_t jobNumber, std::optional<std::int64_t> rowid);

    enum class Source { None, Search, AllJobs };
    Source m_source = Source::None;
    SearchField m_field = SearchField::CustomerName;
    std::optional<SearchPattern> m_pattern;
    QString m_database;
    QList<JobMatch> m_matches;
    qsizetype m_matchCount = 0;
    std::optional<JobRecord> m_current;
    std::int64_t m_currentJob = 0;
    std::int64_t m_currentChange = 0;
};

} // namespace hk::jobstore