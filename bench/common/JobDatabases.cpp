/*
 * Makes and keeps the benchmark job databases. jobDatabaseFolder returns a folder named for the
 * job count under the bench data folder. When that folder has no jobs file, it copies the factory
 * databases into a scratch ".making" folder, fills the jobs file through SQLite directly, and
 * renames the folder into place. Every job is built from the same benchJob rooms with its own
 * benchHeader, so the room rows are prepared once and bound again for each job. openBenchJob loads
 * that job into a document, and residentKb reads the process's resident memory.
 */
#include "common/JobDatabases.h"

#include "jobstore/JobCursor.h"
#include "jobstore/ProjectFields.h"
#include "jobstore/RoomTexts.h"
#include "jobstore/RoomRows.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/FilePaths.h"
#include "platform/sqlite/SqlNames.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

namespace hk::bench {

using jobstore::RoomList;
using jobstore::RoomRecord;

namespace {

// There are thirty names, chosen by number % 30 in benchCustomerName, so job 31 is "Johnson 31".
const char *const Surnames[] = {"Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller",
                                "Davis", "Rodriguez", "Martinez", "Hernandez", "Lopez", "Wilson", "Anderson",
                                "Thomas", "Taylor", "Moore", "Jackson", "Martin", "Lee", "Perez", "Thompson",
                                "White", "Harris", "Sanchez", "Clark", "Ramirez", "Lewis", "Robinson", "Walker"};

// Any failure while making a database ends the process, so no benchmark runs on a half-made file.
// When db is null, no SQLite message is printed.
[[noreturn]] void fail(sqlite3 *db, const char *what)
{
    std::fprintf(stderr, "making the job database: %s: %s\n", what, db ? sqlite3_errmsg(db) : "");
    std::abort();
}

void run(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, sql);
}

// Holds one prepared statement for the whole fill. Each runOnce steps it to completion and resets
// it for the next row, and each row's binds overwrite the last ones.
class Statement {
public:
    Statement(sqlite3 *db, const QString &sql) : m_db(db)
    {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_statement, nullptr) != SQLITE_OK)
            fail(db, "prepare");
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, const FieldValue &value) { bindValue(m_statement, index, value); }
    void bindText(int index, QByteArrayView utf8)
    {
        // SQLITE_STATIC makes SQLite use these bytes without copying them, so they must stay alive
        // until the row is stepped.
        sqlite3_bind_text(m_statement, index, utf8.data(), int(utf8.size()), SQLITE_STATIC);
    }
    void runOnce()
    {
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            fail(m_db, "step");
        sqlite3_reset(m_statement);
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

// These are the placeholders for an INSERT; a count of 3 gives "?,?,?".
QString marks(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(QLatin1Char(','));
}

// Returns the fields and values that a save of a new job with this number inserts, so the made
// rows match what the program writes.
std::vector<jobstore::ProjectField> insertedFields(const jobstore::JobToWrite &job, int number)
{
    return jobstore::recordFields(jobstore::SaveMode::AddNew, job, number);
}

// A job's header: its customer, address, number and date.
JobHeader benchHeader(int number)
{
    JobHeader h;
    h.CustomerName = benchCustomerName(number);
    h.Address1 = QStringLiteral("%1 Main Street").arg(number);
    h.City = QStringLiteral("Springfield");
    h.State = QStringLiteral("IL");
    // The zip ends in the job number's last digit, so job 123 gets 62703.
    h.Zip = QStringLiteral("6270%1").arg(number % 10);
    // The phone number is padded to at least four digits: job 7 gets 555-0007, and job 12345 gets
    // 555-12345.
    h.Phone1 = QStringLiteral("555-%1").arg(number, 4, 10, QLatin1Char('0'));
    h.Note = QStringLiteral("Two-storey house, basement heated.");
    h.JobNumber = QString::number(number);
    // Dates repeat every 3,650 jobs, counted in days from a fixed start.
    h.JobDate = num::shortDate(QDate(2015, 1, 1).addDays(number % 3650));
    h.OptnButton = QStringLiteral("Normal");
    return h;
}

void fillJobs(const QString &file, int jobs)
{
    const QByteArray path = QFile::encodeName(file);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail(db, "open");
    // Written once and checked at the end; a crash while making it leaves an unfinished folder.
    run(db, "PRAGMA journal_mode=OFF");
    run(db, "PRAGMA synchronous=OFF");
    // A negative cache_size is in KiB, so this asks for about 1 GB of page cache for the single
    // big transaction.
    run(db, "PRAGMA cache_size=-1000000");
    run(db, "BEGIN");

    // Job 1 supplies the column list. Every job inserts the same fields in the same order, so the
    // names are taken only once.
    model::Job firstJob = benchJob(1);
    const jobstore::JobToWrite first = benchSave(firstJob);
    QStringList projectColumns;
    for (const jobstore::ProjectField &field : insertedFields(first, 1))
        projectColumns << sqlname::quoted(field.name);
    QElapsedTimer clock;
    clock.start();
    {
        Statement project(db, QStringLiteral("INSERT INTO \"Projects\" (%1) VALUES (%2)")
                                  .arg(projectColumns.join(QLatin1Char(',')), marks(projectColumns.size())));
        QStringList roomColumns{QStringLiteral("\"JobNumber\""), QStringLiteral("\"Slot\"")};
        for (const jobstore::RoomColumn &column : jobstore::roomColumns())
            roomColumns << sqlname::quoted(QLatin1StringView(column.name));
        Statement rooms(db, QStringLiteral("INSERT INTO \"Rooms\" (%1) VALUES (%2)")
                                .arg(roomColumns.join(QLatin1Char(',')), marks(roomColumns.size())));
        // Every job has the same 30 rooms (benchJob): their rows are made once, as a save makes them.
        const jobstore::StoredRows &rows = *first.rows;
        for (int number = 1; number <= jobs; ++number) {
            model::Job job = firstJob;
            job.header = benchHeader(number);
            // Only the header and the job number change from job to job; the room rows are shared
            // through first.rows.
            const jobstore::JobToWrite save{job.header, job, first.currentForm, false, job.header.JobDate,
                                            nullptr, jobstore::SaveAnswer::Check, first.rows};
            const std::vector<jobstore::ProjectField> fields = insertedFields(save, number);
            for (size_t i = 0; i < fields.size(); ++i)
                project.bind(int(i) + 1, fields[i].value);
            project.runOnce();
            for (int slot = 1; slot <= jobstore::StoredRoomSlots; ++slot) {
                rooms.bind(1, FieldValue(number));
                rooms.bind(2, FieldValue(slot));
                // The third value fills the first room column with the slot, so the loop binds
                // room columns 1 onward at c + 3.
                rooms.bind(3, FieldValue(slot));
                for (int c = 1; c < jobstore::RoomColumnCount; ++c)
                    rooms.bindText(c + 3, rows.text(slot, c));
                rooms.runOnce();
            }
            // Progress is printed every 10,000 jobs, so the 1,000-job database prints none.
            if (number % 10000 == 0)
                std::fprintf(stderr, "  %d of %d jobs written (%lld s)\n", number, jobs, clock.elapsed() / 1000);
        }
        // The next job number becomes jobs + 1, for example 1001 for 1,000 jobs.
        Statement counter(db, QStringLiteral("UPDATE \"JobNumber\" SET \"JobNumber\" = ?"));
        counter.bind(1, FieldValue(jobs + 1));
        counter.runOnce();
    }
    run(db, "COMMIT");
    run(db, "PRAGMA journal_mode=DELETE");
    sqlite3_stmt *check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    // The database is sound only if quick_check's first row is exactly "ok". A failed prepare or
    // any problem row makes the whole make fail.
    const bool sound = check && sqlite3_step(check) == SQLITE_ROW
                       && std::strcmp(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)), "ok") == 0;
    sqlite3_finalize(check);
    if (!sound)
        fail(db, "the made database fails its check");
    sqlite3_close(db);
    std::fprintf(stderr, "  made in %lld s\n", clock.elapsed() / 1000);
}

} // namespace

void bindValue(sqlite3_stmt *statement, int index, const FieldValue &value)
{
    // Each FieldValue kind is bound as its SQLite type. Text uses SQLITE_TRANSIENT because utf8 is
    // a local that ends with its case, so SQLite must copy it.
    switch (value.kind()) {
    case FieldValue::Kind::Null:
        sqlite3_bind_null(statement, index);
        break;
    case FieldValue::Kind::Integer:
        sqlite3_bind_int64(statement, index, value.integer());
        break;
    case FieldValue::Kind::Real:
        sqlite3_bind_double(statement, index, value.number());
        break;
    case FieldValue::Kind::Text: {
        const QByteArray utf8 = value.text().toUtf8();
        sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

QString benchDataFolder()
{
    // A non-empty HK_BENCH_DATA replaces the built-in folder.
    const QString chosen = qEnvironmentVariable("HK_BENCH_DATA");
    return chosen.isEmpty() ? QStringLiteral(HK_BENCH_DATA_DIR) : chosen;
}

QString benchCustomerName(int number)
{
    // Job 45 gives "Taylor 45", since 45 % 30 is 15.
    return QStringLiteral("%1 %2").arg(QLatin1StringView(Surnames[number % 30])).arg(number);
}

model::Job benchJob(int number)
{
    model::Job job;
    job.header = benchHeader(number);
    JobConditions &c = job.conditions;
    c.TM = QStringLiteral("94");
    c.TI = QStringLiteral("75");
    c.IW = QStringLiteral("70");
    c.TN = QStringLiteral("85");
    c.A2W = QStringLiteral("50");
    c.AW = QStringLiteral("2");
    c.TR = QStringLiteral("120");
    c.RW = QStringLiteral("10");
    c.TF = QStringLiteral("68");
    c.FW = QStringLiteral("50");
    // Every stored value of every room filled, each a number of its own ("3.50" keeps its form).
    RoomList rows;
    for (int slot = 1; slot <= jobstore::StoredRoomSlots; ++slot) {
        RoomRecord &room = rows[slot];
        for (const auto &info : RoomRecord::members())
            if (info.stored)
                room.*info.member = QStringLiteral("%1.%2").arg(slot).arg(info.number);
        room.S = QStringLiteral("Room %1").arg(slot);
    }
    // The returns are taken from room 1's row only.
    job.rooms = jobstore::roomsOf(rows);
    job.returns = jobstore::returnsOf(rows[1]);
    return job;
}

jobstore::JobToWrite benchSave(const model::Job &job)
{
    jobstore::JobToWrite save{job.header, job, WindowName::LoadWorksheet, false, job.header.JobDate,
                              nullptr,    jobstore::SaveAnswer::Check, nullptr};
    // This fills save.rows, which fillJobs then reuses for every job it writes.
    jobstore::prepareRooms(save);
    return save;
}

void openBenchJob(model::JobDocument &document, const QString &folder, int number)
{
    AppState &state = appState();
    const model::Job job = benchJob(number);
    state.Company.NetworkPath = folder;
    document.setHeader(job.header, model::Change::Fill);
    document.setConditions(job.conditions, model::Change::Fill);
    document.loadRooms(job.rooms, job.returns);
    document.setStatus(model::JobStatus::Existing);
    // The job as the customer window's opening leaves it: its save checks the stored job first.
    jobstore::JobCursor cursor;
    cursor.setDatabase(joinPath(folder, dbfile::jobs()));
    // If the number is not in the database, no stored version is set on the document.
    if (cursor.findJob(number))
        document.setStoredVersion(cursor.currentVersion());
}

QString jobDatabaseFolder(int jobs)
{
    const QString root = benchDataFolder();
    // Named for the layout: builds of the earlier layout keep their own "jobs-N" folders.
    const QString folder = QDir(root).filePath(QStringLiteral("rooms-%1").arg(jobs));
    // A folder that already holds its jobs file counts as finished and is reused. The rename below
    // makes a folder appear only once it is complete.
    if (QFileInfo::exists(QDir(folder).filePath(dbfile::jobs())))
        return withTrailingSeparator(folder);

    std::fprintf(stderr, "Making a job database of %d jobs in %s (once; kept for later runs)\n", jobs,
                 qPrintable(folder));
    const QString making = folder + QStringLiteral(".making");
    // Any ".making" folder left by an interrupted run is removed first.
    QDir(making).removeRecursively();
    if (!QDir().mkpath(making))
        fail(nullptr, "cannot make the folder");
    for (const QString &name : dbfile::all()) {
        const QString copy = QDir(making).filePath(name);
        if (!QFile::copy(joinPath(QStringLiteral(HK_FACTORY_DIR), name), copy))
            fail(nullptr, "cannot copy a factory database");
        // The factory copies may be read-only, and the owner's write bit lets fillJobs open them
        // read-write.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner);
    }
    fillJobs(QDir(making).filePath(dbfile::jobs()), jobs);
    if (!QDir().rename(making, folder))
        fail(nullptr, "cannot move the finished folder in place");
    return withTrailingSeparator(folder);
}

// Reads resident memory in kB from /proc/self/status, where "VmRSS:  123456 kB" gives 123456. It
// returns 0 when the file or the line is missing.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

} // namespace hk::bench
