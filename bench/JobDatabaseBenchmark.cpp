// The job database at 1,000, 10,000 and 100,000 saved jobs, each with its 30-row room table:
// opening it, reading one job (its record and room table, as picking it from the search does),
// saving a 30-room job again, and beside the save a bare SQLite transaction that writes the same
// rows over a connection already open. The argument is the number of jobs.
//
// SaveBesideBare does both in turns and gives their medians and ratio.
//
// FirstOpen is the first open of the database in a process: run it alone in a process of its
// own (bench/compare.py does), or it measures an open that an earlier benchmark already made.
#include "common/BenchJobSave.h"
#include "common/JobDatabases.h"
#include "jobstore/JobCursor.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobList.h"
#include "jobstore/JobMaintenance.h"
#include "jobstore/RoomTableReader.h"
#include "jobstore/ProjectFields.h"
#include "jobstore/RoomRows.h"
#include "jobstore/RoomTableSchema.h"
#include "jobstore/SaveData.h"
#include "support/JobDatabaseFixture.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/sqlite/FieldAssignment.h"
#include "platform/files/FilePaths.h"
#include "platform/sqlite/SqlNames.h"
#include "platform/sqlite/Database.h"
#include "shared/AppState.h"
#include "support/widgets/BenchmarkMain.h"
#include "support/ScriptedDialogs.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <functional>
#include <sqlite3.h>
#include <vector>

using namespace hk;
using hk::bench::chosenJob;
using hk::bench::jobsFile;
using hk::jobstore::RoomList;
using hk::jobstore::RoomRecord;

using hk::bench::residentKb;

namespace {

void sizes(benchmark::internal::Benchmark *b)
{
    for (const int jobs : {1000, 10000, 100000})
        b->Arg(jobs);
}

// The first job-database action of a run: the open every job routine makes (the layout's check
// included) and a table looked up.
void FirstOpen(benchmark::State &state)
{
    const QString path = jobsFile(int(state.range(0)));
    for (auto _ : state) {
        Database db = jobstore::openJobDatabase(path, OpenMode::Shared);
        benchmark::DoNotOptimize(db.hasTable(QStringLiteral("Projects")));
    }
}
BENCHMARK(FirstOpen)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

void OpenJobDatabase(benchmark::State &state)
{
    const QString path = jobsFile(int(state.range(0)));
    Database::open(path, OpenMode::Shared).hasTable(QStringLiteral("Projects")); // the first open, not timed
    for (auto _ : state) {
        Database db = Database::open(path, OpenMode::Shared);
        benchmark::DoNotOptimize(db.isOpen());
    }
}
BENCHMARK(OpenJobDatabase)->Apply(sizes)->Unit(benchmark::kMillisecond);

// Program Maintenance's next job number: the counter and the highest stored job's number.
void ReadNextJobNumber(benchmark::State &state)
{
    const QString path = jobsFile(int(state.range(0)));
    Database::open(path, OpenMode::Shared).hasTable(QStringLiteral("Projects")); // the first open, not timed
    for (auto _ : state)
        benchmark::DoNotOptimize(jobstore::readNextJobNumber(path).highestJob);
}
BENCHMARK(ReadNextJobNumber)->Apply(sizes)->Unit(benchmark::kMillisecond);

// What picking a job from the search result reads: the job whole (jobstore::readJob), its record
// and its room table in one read, made a model::Job.
void ReadJob(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    const QString path = jobsFile(jobs);
    Database::open(path, OpenMode::Shared).hasTable(QStringLiteral("Projects")); // the first open, not timed
    for (auto _ : state) {
        const std::optional<jobstore::JobRead> read = jobstore::readJob(path, chosenJob(jobs), std::nullopt, {});
        if (!read)
            state.SkipWithError("the job is not there");
        else if (read->job.room(1).isEmptySlot())
            state.SkipWithError("rooms missing");
    }
}
BENCHMARK(ReadJob)->Apply(sizes)->Unit(benchmark::kMillisecond);

// Save Job on a job opened from the database, changed in nothing: its record and 30 room rows
// written again in one transaction, as the user's save does.
void SaveJob(benchmark::State &state)
{
    bench::BenchJobSave setup(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        setup.openJob();
        state.ResumeTiming();
        if (!setup.save().saved)
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(SaveJob)->Apply(sizes)->Unit(benchmark::kMillisecond);

// Save Job on a new job: a number taken, its record and 30 room rows written in one transaction.
// The job is deleted again between saves (not timed), so the database keeps its size.
void SaveNewJob(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    bench::BenchJobSave setup(jobs);
    for (auto _ : state) {
        state.PauseTiming();
        setup.openNewJob();
        state.ResumeTiming();
        const jobstore::SaveResult saved = setup.save();
        state.PauseTiming();
        if (!saved.saved || !saved.inserted)
            state.SkipWithError("the save failed");
        setup.undo(saved.jobNumber);
        state.ResumeTiming();
    }
}
BENCHMARK(SaveNewJob)->Apply(sizes)->Unit(benchmark::kMillisecond);

// The Print Reports dialog's job list: every job, sorted by date as the dialog opens.
void PrintReportsList(benchmark::State &state)
{
    const QString path = jobsFile(int(state.range(0)));
    jobstore::openJobDatabase(path, OpenMode::Shared); // the first open, not timed
    for (auto _ : state) {
        jobstore::SortedJobList listed = jobstore::listJobs(path, jobstore::JobListOrder::DateOldestFirst);
        // The dialog keeps its list: letting it go is not timed.
        state.PauseTiming();
        if (listed.size() != state.range(0))
            state.SkipWithError("jobs missing");
        listed = {};
        state.ResumeTiming();
    }
}
BENCHMARK(PrintReportsList)->Apply(sizes)->Unit(benchmark::kMillisecond);

// Resident memory after opening the job database, listing every job (`listEvery`, which returns
// false when jobs are missing) and saving one, against an empty job database (argument 0): run
// each alone in a process of its own.
void residentAfterListing(benchmark::State &state, const std::function<bool(int jobs)> &listEvery)
{
    const int jobs = int(state.range(0));
    bench::BenchJobSave setup(jobs);
    const long before = residentKb();
    for (auto _ : state) {
        if (!listEvery(jobs))
            state.SkipWithError("jobs missing");
        if (jobs == 0)
            setup.openNewJob();
        else
            setup.openJob();
        if (!setup.save().saved)
            state.SkipWithError("the save failed");
    }
    state.counters["rss_mb"] = double(residentKb()) / 1024.0;
    state.counters["rss_before_mb"] = double(before) / 1024.0;
}

// The print dialog's list, let go again.
void ResidentAfterListAndSave(benchmark::State &state)
{
    residentAfterListing(state, [](int jobs) {
        return jobstore::listJobs(jobsFile(jobs), jobstore::JobListOrder::DateOldestFirst).size() >= jobs;
    });
}
BENCHMARK(ResidentAfterListAndSave)->Arg(0)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory after the next job number is read once, against an empty job database: run each
// alone in a process of its own.
void ResidentAfterNextJobNumber(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    const QString path = jobsFile(jobs);
    Database::open(path, OpenMode::Shared).hasTable(QStringLiteral("Projects"));
    const long before = residentKb();
    for (auto _ : state)
        benchmark::DoNotOptimize(jobstore::readNextJobNumber(path).highestJob);
    state.counters["rss_mb"] = double(residentKb()) / 1024.0;
    state.counters["rss_before_mb"] = double(before) / 1024.0;
}
BENCHMARK(ResidentAfterNextJobNumber)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

// The customer window's blank search: every job a match, the matches kept as the window keeps
// them while it lists them.
void ResidentAfterBlankSearchAndSave(benchmark::State &state)
{
    jobstore::JobCursor cursor;
    residentAfterListing(state, [&cursor](int jobs) {
        cursor.setDatabase(jobsFile(jobs));
        cursor.setSearchSource(jobstore::SearchField::CustomerName, jobstore::SearchPattern(QStringLiteral("*")));
        cursor.refresh();
        return cursor.matchCount() >= jobs;
    });
}
BENCHMARK(ResidentAfterBlankSearchAndSave)->Arg(0)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

// A statement of a bare transaction, prepared once on its connection.
sqlite3_stmt *prepareBare(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement, nullptr);
    return statement;
}

// Binds the values in order, runs the statement once and resets it.
bool runBare(sqlite3_stmt *statement, const std::vector<FieldValue> &values)
{
    for (size_t i = 0; i < values.size(); ++i)
        bench::bindValue(statement, int(i) + 1, values[i]);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return done;
}

// The room table's insert and the 30 room rows of a job as the save writes them, numbered `number`.
sqlite3_stmt *prepareRoomInsert(sqlite3 *db)
{
    QStringList columns{QStringLiteral("\"JobNumber\""), QStringLiteral("\"Slot\"")};
    for (const FieldDef &field : jobstore::roomFieldDefs())
        columns << sqlname::quoted(field.name);
    return prepareBare(db, QStringLiteral("INSERT INTO \"Rooms\" (%1) VALUES (%2)")
                               .arg(columns.join(QLatin1Char(',')),
                                    QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))));
}

std::vector<std::vector<FieldValue>> bareRoomRows(const jobstore::StoredRows &stored, int number)
{
    std::vector<std::vector<FieldValue>> rows;
    for (int slot = 1; slot <= jobstore::StoredRoomSlots; ++slot) {
        std::vector<FieldValue> row{FieldValue(number), FieldValue(slot), FieldValue(slot)};
        for (int c = 1; c < jobstore::RoomColumnCount; ++c)
            row.push_back(FieldValue(QString::fromUtf8(stored.text(slot, c))));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A connection of SQLite alone, opened before any timing, and the statements prepared on it,
// finalized with it.
class BareConnection {
public:
    explicit BareConnection(const QString &path)
    {
        m_opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        if (m_opened)
            sqlite3_busy_timeout(m_db, 5000);
    }
    ~BareConnection()
    {
        for (sqlite3_stmt *statement : m_statements)
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }
    BareConnection(const BareConnection &) = delete;
    BareConnection &operator=(const BareConnection &) = delete;

protected:
    bool opened() const { return m_opened; }
    sqlite3_stmt *prepare(const QString &sql)
    {
        sqlite3_stmt *statement = prepareBare(m_db, sql);
        m_statements.push_back(statement);
        return statement;
    }
    static bool run(sqlite3_stmt *statement, const std::vector<FieldValue> &values) { return runBare(statement, values); }

    sqlite3 *m_db = nullptr;

private:
    bool m_opened = false;
    std::vector<sqlite3_stmt *> m_statements;
};

// The same rows written by SQLite alone: one transaction on a connection opened before, with
// statements prepared before, that rewrites the record's fields and the 30 room rows.
class BareSave : public BareConnection {
public:
    BareSave(const QString &path, int number) : BareConnection(path)
    {
        if (!opened())
            return;
        const model::Job job = bench::benchJob(number);
        const jobstore::JobToWrite save = bench::benchSave(job);
        QStringList sets;
        for (const jobstore::ProjectField &field : jobstore::recordFields(jobstore::SaveMode::Edit, save, number)) {
            sets << sqlname::quoted(field.name) + QStringLiteral(" = ?");
            m_record.push_back(field.value);
        }
        m_record.push_back(FieldValue(number));
        m_update = prepare(QStringLiteral("UPDATE \"Projects\" SET %1 WHERE \"JobNumber\" = ?")
                               .arg(sets.join(QLatin1String(", "))));
        m_delete = prepare(QStringLiteral("DELETE FROM \"Rooms\" WHERE \"JobNumber\" = ?"));
        m_job = {FieldValue(number)};
        m_insert = prepareRoomInsert(m_db);
        m_rooms = bareRoomRows(*save.rows, number);
    }
    bool ready() const { return m_update && m_delete && m_insert; }

    bool write()
    {
        bool done = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        done = done && run(m_update, m_record);
        done = done && run(m_delete, m_job);
        for (const std::vector<FieldValue> &row : m_rooms)
            done = done && run(m_insert, row);
        done = done && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!done)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return done;
    }

private:
    sqlite3_stmt *m_update = nullptr;
    sqlite3_stmt *m_delete = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    std::vector<FieldValue> m_record;
    std::vector<FieldValue> m_job;
    std::vector<std::vector<FieldValue>> m_rooms;
};

// A new job's rows written by SQLite alone, as the save of a new job writes them: the counter read
// and moved past the number, the number checked free, the record inserted and its 30 room rows,
// in one transaction on a connection opened before, with statements prepared before. `undo`
// deletes the job again and sets the counter back (not timed), so the database keeps its size.
class BareNewSave : public BareConnection {
public:
    BareNewSave(const QString &path, int model) : BareConnection(path)
    {
        if (!opened())
            return;
        const model::Job job = bench::benchJob(model);
        const jobstore::JobToWrite save = bench::benchSave(job);
        QStringList names;
        for (const jobstore::ProjectField &field : jobstore::recordFields(jobstore::SaveMode::AddNew, save, 0)) {
            if (field.name.compare(QLatin1String("JobNumber"), Qt::CaseInsensitive) == 0)
                continue;
            names << sqlname::quoted(field.name);
            m_record.push_back(field.value);
        }
        names << QStringLiteral("\"JobNumber\"");
        m_counter = prepare(QStringLiteral("SELECT \"JobNumber\" FROM \"JobNumber\""));
        m_taken = prepare(QStringLiteral("SELECT 1 FROM \"Projects\" WHERE \"JobNumber\" = ?1 UNION ALL "
                                         "SELECT 1 FROM \"Rooms\" WHERE \"JobNumber\" = ?1 LIMIT 1"));
        m_move = prepare(QStringLiteral("UPDATE \"JobNumber\" SET \"JobNumber\" = ?"));
        m_record_insert = prepare(QStringLiteral("INSERT INTO \"Projects\" (%1) VALUES (%2)")
                                      .arg(names.join(QLatin1Char(',')),
                                           QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        m_room_insert = prepareRoomInsert(m_db);
        m_rooms = bareRoomRows(*save.rows, 0);
    }
    bool ready() const { return m_counter && m_taken && m_move && m_record_insert && m_room_insert; }

    // The number written, 0 when the transaction failed.
    int write()
    {
        bool done = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        int number = 0;
        if (done && sqlite3_step(m_counter) == SQLITE_ROW)
            number = std::max(1, sqlite3_column_int(m_counter, 0));
        sqlite3_reset(m_counter);
        while (done && number > 0) {
            sqlite3_bind_int(m_taken, 1, number);
            const bool taken = sqlite3_step(m_taken) == SQLITE_ROW;
            sqlite3_reset(m_taken);
            if (!taken)
                break;
            ++number;
        }
        done = done && number > 0 && run(m_move, {FieldValue(number + 1)});
        std::vector<FieldValue> record = m_record;
        record.push_back(FieldValue(number));
        done = done && run(m_record_insert, record);
        for (std::vector<FieldValue> row : m_rooms) {
            row[0] = FieldValue(number);
            done = done && run(m_room_insert, row);
        }
        done = done && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!done)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return done ? number : 0;
    }

private:
    sqlite3_stmt *m_counter = nullptr;
    sqlite3_stmt *m_taken = nullptr;
    sqlite3_stmt *m_move = nullptr;
    sqlite3_stmt *m_record_insert = nullptr;
    sqlite3_stmt *m_room_insert = nullptr;
    std::vector<FieldValue> m_record;
    std::vector<std::vector<FieldValue>> m_rooms;
};

void BareSaveTransaction(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    BareSave bare(jobsFile(jobs), chosenJob(jobs));
    if (!bare.ready()) {
        state.SkipWithError("the statements could not be prepared");
        return;
    }
    for (auto _ : state) {
        if (!bare.write())
            state.SkipWithError("the bare transaction failed");
    }
}
BENCHMARK(BareSaveTransaction)->Apply(sizes)->Unit(benchmark::kMillisecond);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double processorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The timings of a save and its bare transaction, pair by pair; the counters give the medians
// of both, wall and processor, and of the ratio of each pair.
struct PairedTimes {
    std::vector<double> saves, bares, ratios, saveCpu, bareCpu;

    void add(double save, double saveProcessor, double bare, double bareProcessor)
    {
        saves.push_back(save);
        bares.push_back(bare);
        ratios.push_back(save / bare);
        saveCpu.push_back(saveProcessor);
        bareCpu.push_back(bareProcessor);
    }
    void report(benchmark::State &state) const
    {
        state.counters["save_ms"] = median(saves);
        state.counters["bare_ms"] = median(bares);
        state.counters["ratio"] = median(ratios);
        state.counters["save_cpu_ms"] = median(saveCpu);
        state.counters["bare_cpu_ms"] = median(bareCpu);
    }
};

// The save and the bare transaction in turns, each timed: the disk's own pace (a sync can take
// 1 ms or 50 ms on a busy machine) falls on both alike. The time shown is the save's.
void SaveBesideBare(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    bench::BenchJobSave setup(jobs);
    BareSave bare(jobsFile(jobs), chosenJob(jobs));
    PairedTimes times;
    for (auto _ : state) {
        setup.openJob();
        QElapsedTimer clock;
        const double cpu0 = processorMs();
        clock.start();
        if (!setup.save().saved)
            state.SkipWithError("the save failed");
        const double save = double(clock.nsecsElapsed()) / 1e6;
        const double cpu1 = processorMs();
        clock.restart();
        if (!bare.write())
            state.SkipWithError("the bare transaction failed");
        const double written = double(clock.nsecsElapsed()) / 1e6;
        times.add(save, cpu1 - cpu0, written, processorMs() - cpu1);
        state.SetIterationTime(save / 1e3);
    }
    times.report(state);
}
BENCHMARK(SaveBesideBare)->Apply(sizes)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

// Save Job on a new job and the bare transaction of a new job in turns, each timed, each job
// deleted again (not timed) and the counter set back: the same medians and ratio as
// SaveBesideBare, for the first save of a job.
void NewSaveBesideBare(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    bench::BenchJobSave setup(jobs);
    BareNewSave bare(jobsFile(jobs), chosenJob(jobs));
    if (!bare.ready()) {
        state.SkipWithError("the statements could not be prepared");
        return;
    }
    auto undo = [&setup](int number) { setup.undo(number); };
    PairedTimes times;
    for (auto _ : state) {
        setup.openNewJob();
        QElapsedTimer clock;
        const double cpu0 = processorMs();
        clock.start();
        const jobstore::SaveResult saved = setup.save();
        const double save = double(clock.nsecsElapsed()) / 1e6;
        const double saveProcessor = processorMs() - cpu0;
        if (!saved.saved || !saved.inserted)
            state.SkipWithError("the save failed");
        undo(saved.jobNumber);
        const double cpu1 = processorMs();
        clock.restart();
        const int written = bare.write();
        const double barely = double(clock.nsecsElapsed()) / 1e6;
        times.add(save, saveProcessor, barely, processorMs() - cpu1);
        if (written == 0)
            state.SkipWithError("the bare transaction failed");
        undo(written);
        state.SetIterationTime(save / 1e3);
    }
    times.report(state);
}
BENCHMARK(NewSaveBesideBare)->Apply(sizes)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return test::runBenchmarks(argc, argv);
}
