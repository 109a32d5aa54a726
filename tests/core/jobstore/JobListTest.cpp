// The print dialog's job list: every saved job in the data folder's job database, by the day its
// date stands for or by customer name.

#include "reports/ReportFixture.h"

#include "jobstore/JobList.h"
#include "shared/NumberText.h"
#include "support/ErrorNumber.h"

using namespace hk;
using namespace hk::jobstore;
using namespace hk::test;

namespace {

// Fixture for the listing tests; every test starts from the job set-up that ReportTest gives, and
// each `listJobs` call below reads the jobs database afresh.
class JobListTest : public ReportTest {
protected:
    // Adds a job that holds only a customer name and a job date, so each sorting test controls
    // just the two fields the list sorts by.
    void add(std::int64_t number, const FieldValue &name, const FieldValue &date)
    {
        job.addJob(number, {{QStringLiteral("Customername"), name}, {QStringLiteral("JobDate"), date}});
    }
    // Keeps only the job numbers, in the order the list gives them, so each expectation checks the
    // order and nothing else.
    QList<std::int64_t> numbers(JobListOrder order) const
    {
        QList<std::int64_t> list;
        const SortedJobList listed = listJobs(job.folder.jobsDatabase(), order);
        for (qsizetype at = 0; at < listed.size(); ++at)
            list << listed.number(at);
        return list;
    }
    // What the list shows of the job at `at`, read as the list reads it when it shows the row.
    MatchTexts shown(const SortedJobList &list, qsizetype at) const
    {
        // Reads the row through JobCursor, searching by customer name, from the record that the
        // sorted list keeps for that position.
        return JobCursor::readMatchTexts(job.folder.jobsDatabase(), SearchField::CustomerName, list.job(at));
    }
};

// Oldest first gives 4 (1/15/2025), then 2 and 7, which share 2/1/2026 and stay in the order they
// were added, then 6 (3/9/26 read as 2026), then 1 (12/1/2026, read as December). The unreadable
// date 3 and the Null date 5 come last in both directions; they do not flip to the front when
// newest comes first.
TEST_F(JobListTest, DatesSortByTheDayTheyStandFor)
{
    add(1, FieldValue("A"), FieldValue("12/1/2026"));
    add(2, FieldValue("B"), FieldValue("2/1/2026"));
    add(3, FieldValue("C"), FieldValue("not a date"));
    add(4, FieldValue("D"), FieldValue("1/15/2025"));
    add(5, FieldValue("E"), FieldValue::null());
    add(6, FieldValue("F"), FieldValue("3/9/26")); // two-digit year: 2026
    add(7, FieldValue("G"), FieldValue("2/1/2026"));
    EXPECT_EQ(numbers(JobListOrder::DateOldestFirst), (QList<std::int64_t>{4, 2, 7, 6, 1, 3, 5}));
    EXPECT_EQ(numbers(JobListOrder::DateNewestFirst), (QList<std::int64_t>{1, 6, 2, 7, 4, 3, 5}));
}

// Job 3 has a Null name and comes first. After it come Adams, then baker and Baker, which compare
// equal without case and so keep the order they were added, then smith.
TEST_F(JobListTest, NamesSortWithoutRegardToCaseAJobWithoutANameFirst)
{
    add(1, FieldValue("smith"), FieldValue("1/1/2026"));
    add(2, FieldValue("Adams"), FieldValue("1/1/2026"));
    add(3, FieldValue::null(), FieldValue("1/1/2026"));
    add(4, FieldValue("baker"), FieldValue("1/1/2026"));
    add(5, FieldValue("Baker"), FieldValue("1/1/2026"));
    const SortedJobList jobs = listJobs(job.folder.jobsDatabase(), JobListOrder::Alphabetical);
    ASSERT_EQ(jobs.size(), 5);
    EXPECT_EQ(numbers(JobListOrder::Alphabetical), (QList<std::int64_t>{3, 2, 4, 5, 1}));
    // A Null name reads back as an empty string.
    EXPECT_EQ(shown(jobs, 0).customerName, QString());
    EXPECT_EQ(shown(jobs, 1).customerName, QStringLiteral("Adams"));
}

// Each row shows its own job's name, address, date and quality whichever order sorts them (a Null
// address is empty, a quality no option shows Normal, as the job opens).
TEST_F(JobListTest, EachJobKeepsItsAddressBesideItsName)
{
    job.addJob(1, {{QStringLiteral("Customername"), FieldValue("Smith")}, {QStringLiteral("JobDate"), FieldValue("2/1/2026")},
                   {QStringLiteral("Address1"), FieldValue("12 Elm Street")}});
    job.addJob(2, {{QStringLiteral("Customername"), FieldValue("Adams")}, {QStringLiteral("JobDate"), FieldValue("3/1/2026")},
                   {QStringLiteral("Address1"), FieldValue::null()}});
    job.addJob(3, {{QStringLiteral("Customername"), FieldValue("Smith")}, {QStringLiteral("JobDate"), FieldValue("1/1/2026")},
                   {QStringLiteral("Address1"), FieldValue("40 Lakeshore Road")}, {QStringLiteral("OptnButton"), FieldValue("Best")}});
    // The same rows must come out for a date order and for the name order, so a sort never
    // separates a job's fields.
    for (const JobListOrder order : {JobListOrder::DateOldestFirst, JobListOrder::Alphabetical}) {
        const SortedJobList jobs = listJobs(job.folder.jobsDatabase(), order);
        QStringList rows;
        for (qsizetype at = 0; at < jobs.size(); ++at)
            rows << QString::number(jobs.number(at)) + QLatin1Char('|') + shown(jobs, at).customerName + QLatin1Char('|')
                        + shown(jobs, at).address + QLatin1Char('|') + shown(jobs, at).jobDate + QLatin1Char('|')
                        + shown(jobs, at).quality;
        // Sorting the row texts removes the list's own order, so a single expectation fits both
        // orders.
        rows.sort();
        EXPECT_EQ(rows, (QStringList{QStringLiteral("1|Smith|12 Elm Street|2/1/2026|Normal"),
                                     QStringLiteral("2|Adams||3/1/2026|Normal"),
                                     QStringLiteral("3|Smith|40 Lakeshore Road|1/1/2026|Best")}));
    }
}

TEST_F(JobListTest, NamesShowAsStoredAndDatesWrittenOtherwiseStillSortByTheirDay)
{
    // Names beyond ASCII, dates with blanks around them or longer than a written date: each read
    // as the job's record holds it.
    const QString longDate = QString(70, QLatin1Char(' ')) + QStringLiteral("1/1/2025");
    // The three dates that can be read are March, February and January 2026. Job 4's padded date
    // is 1/1/2025, and job 5's date cannot be read, so job 5 goes last in both date orders.
    add(1, FieldValue(QStringLiteral("Zo\u00EB")), FieldValue("3/1/2026"));
    add(2, FieldValue(QStringLiteral("M\u00FCller & Sons")), FieldValue(" 2/1/2026 "));
    add(3, FieldValue("adams"), FieldValue("1/1/2026"));
    add(4, FieldValue(QStringLiteral("\u00C9mile")), FieldValue(longDate));
    add(5, FieldValue(""), FieldValue("1/1/2026\u00E9"));
    // Even 70 leading blanks still leave a date that can be read.
    EXPECT_EQ(num::readShortDate(longDate), QDate(2025, 1, 1));
    EXPECT_EQ(numbers(JobListOrder::DateOldestFirst), (QList<std::int64_t>{4, 3, 2, 1, 5}));
    EXPECT_EQ(numbers(JobListOrder::DateNewestFirst), (QList<std::int64_t>{1, 2, 3, 4, 5}));
    // The empty name of job 5 sorts first. Émile comes after Zoë, so the order here does not place
    // an accented letter beside its plain letter.
    EXPECT_EQ(numbers(JobListOrder::Alphabetical), (QList<std::int64_t>{5, 3, 2, 1, 4}));
    const SortedJobList jobs = listJobs(job.folder.jobsDatabase(), JobListOrder::Alphabetical);
    QStringList names;
    for (qsizetype at = 0; at < jobs.size(); ++at)
        names << shown(jobs, at).customerName;
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("adams"), QStringLiteral("M\u00FCller & Sons"),
                                  QStringLiteral("Zo\u00EB"), QStringLiteral("\u00C9mile")}));
}

TEST_F(JobListTest, AJobWithoutANumberIsNotListedAndAMissingDatabaseIsAnError)
{
    // A jobs database with no jobs in it lists as empty, not as an error.
    EXPECT_TRUE(listJobs(job.folder.jobsDatabase(), JobListOrder::DateOldestFirst).isEmpty()); // no job yet
    add(1, FieldValue("A"), FieldValue("1/1/2026"));
    {
        Database db = Database::open(job.folder.jobsDatabase());
        // A raw insert that skips addJob leaves this row with no job number.
        db.execute(QStringLiteral("INSERT INTO \"Projects\" (\"Customername\") VALUES ('No number')"));
    }
    // The sorted list leaves out the job without a number.
    EXPECT_EQ(numbers(JobListOrder::Alphabetical), QList<std::int64_t>{1});
    // Program maintenance lists it, in stored order, to be deleted.
    const QList<ListedJob> stored = listJobs(job.folder.jobsDatabase());
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1].customerName, QStringLiteral("No number"));
    EXPECT_EQ(stored[1].number, std::nullopt);
    // Its list keeps the places alone, the row's record read by its place.
    const SortedJobList places = listStoredJobs(job.folder.jobsDatabase()).jobs;
    ASSERT_EQ(places.size(), 2);
    for (qsizetype at = 0; at < places.size(); ++at) {
        const Database db = Database::open(job.folder.jobsDatabase(), OpenMode::ReadOnly);
        EXPECT_EQ(listedJobAt(db, places.rowid(at)), stored[at]) << at;
    }
    EXPECT_EQ(places.number(0), 1);
    // Listing a database file that is not there fails with FileNotFound, while an empty database,
    // as above, lists as empty.
    EXPECT_EQ(errorNumberOf([&] { listJobs(job.folder.file(QStringLiteral("NONE.MDB")), JobListOrder::Alphabetical); }),
              err::FileNotFound);
}

// Each date text once, however many jobs hold it: what a date column must show whole.
TEST_F(JobListTest, TheStoredDatesAreEachDateTextOnce)
{
    // An empty database gives no dates.
    EXPECT_TRUE(listStoredJobs(job.folder.jobsDatabase()).dates.isEmpty());
    add(1, FieldValue("A"), FieldValue("1/1/2026"));
    add(2, FieldValue("B"), FieldValue("28 September 2026"));
    add(3, FieldValue("C"), FieldValue("1/1/2026"));
    add(4, FieldValue("D"), FieldValue::null());
    add(5, FieldValue("E"), FieldValue(QStringLiteral("28 M\u00E4rz 2026")));
    add(6, FieldValue("F"), FieldValue(20260101));
    // Six jobs give four date texts. 1/1/2026 appears once although two jobs hold it, and the Null
    // date adds nothing. The rest keep their first-seen order, including texts that are not short
    // dates and the number 20260101, which is kept as its digits.
    const StoredJobList stored = listStoredJobs(job.folder.jobsDatabase());
    EXPECT_EQ(stored.jobs.size(), 6);
    EXPECT_EQ(stored.dates, (QStringList{QStringLiteral("1/1/2026"), QStringLiteral("28 September 2026"),
                                         QStringLiteral("28 M\u00E4rz 2026"), QStringLiteral("20260101")}));
}

TEST_F(JobListTest, TheGridHasFifteenRowsUntilTheJobsNeedMore)
{
    // The row count is 15 at 0 and at 6 jobs, and equals the job count at 7 and at 20.
    EXPECT_EQ(jobListRows(0), 15);
    EXPECT_EQ(jobListRows(6), 15);
    EXPECT_EQ(jobListRows(7), 7);
    EXPECT_EQ(jobListRows(20), 20);
}

TEST_F(JobListTest, ShortDatesReadBackInTheirLocale)
{
    EXPECT_EQ(num::readShortDate(QStringLiteral("12/1/2026")), QDate(2026, 12, 1));
    // The padded text is trimmed and its two-digit year 99 reads as 1999, while 26 read as 2026
    // above.
    EXPECT_EQ(num::readShortDate(QStringLiteral(" 3/9/99 ")), QDate(1999, 3, 9));
    // The ISO form is also read. An empty text, or a text with month 13 or day 45, reads as no
    // date.
    EXPECT_EQ(num::readShortDate(QStringLiteral("2026-02-01")), QDate(2026, 2, 1));
    EXPECT_EQ(num::readShortDate(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(num::readShortDate(QStringLiteral("13/45/2026")), std::nullopt);
    const QLocale german(QLocale::German, QLocale::Germany);
    // A date written with the German short format reads back as the same day when read with the
    // same locale.
    EXPECT_EQ(num::readShortDate(num::shortDate(QDate(2026, 12, 1), german), german), QDate(2026, 12, 1));
}

} // namespace
