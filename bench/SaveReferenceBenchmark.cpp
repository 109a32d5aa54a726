// Save Job beside its reference: the same rows written by SQLite alone in one transaction, on a
// connection opened before, with statements prepared once and every value bound by its type (the
// numbers as numbers, the texts as UTF-8 made before), for a job saved again and for a new job, at
// 10,000 and 100,000 saved jobs (bench/common/JobDatabases). The argument is the number of jobs.
//
// ReferenceResave / ProgramResave and ReferenceNewJob / ProgramNewJob time each alone (the job's
// opening and a new job's deletion afterwards not timed); for instruction counts run them under
// callgrind, collecting only in `*ReferenceSave::write*` or `hk::jobstore::SaveData*`.
// ResaveBesideReference and NewJobBesideReference run the two in turns with the disk's sync on
// (SQLite's default), so a slow sync falls on both alike, and give the medians `save_ms`, `ref_ms`,
// their processor times and `ratio`, the median of the pairs' ratios.
#include "common/BenchJobSave.h"
#include "common/JobDatabases.h"
#include "jobstore/JobMaintenance.h"
#include "jobstore/RoomTableSchema.h"
#include "jobstore/SaveData.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/sqlite/FieldAssignment.h"
#include "platform/files/FilePaths.h"
#include "platform/sqlite/SqlNames.h"
#include "shared/AppState.h"
#include "support/JobDatabaseFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/widgets/BenchmarkMain.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <sqlite3.h>
#include <vector>

using namespace hk;
using hk::bench::chosenJob;
using hk::bench::jobsFile;

namespace {

// Each benchmark that applies this runs once per job count, and the count reaches it as
// state.range(0).
void sizes(benchmark::internal::Benchmark *b)
{
    for (const int jobs : {10000, 100000})
        b->Arg(jobs);
}

// A value as SQLite takes it: a number bound as a number, a text as UTF-8 made once.
struct TypedValue {
    // Only the member matching kind is filled and bound; a Null value binds SQL NULL.
    FieldValue::Kind kind = FieldValue::Kind::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    QByteArray text;

    // Text is converted to UTF-8 here, once, so no conversion is timed when the value is bound on
    // each write.
    explicit TypedValue(const FieldValue &value) : kind(value.kind())
    {
        if (kind == FieldValue::Kind::Integer)
            integer = value.integer();
        else if (kind == FieldValue::Kind::Real)
            real = value.number();
        else if (kind == FieldValue::Kind::Text)
            text = value.text().toUtf8();
    }
    void bind(sqlite3_stmt *statement, int index) const
    {
        switch (kind) {
        case FieldValue::Kind::Null:
            sqlite3_bind_null(statement, index);
            break;
        case FieldValue::Kind::Integer:
            sqlite3_bind_int64(statement, index, integer);
            break;
        case FieldValue::Kind::Real:
            sqlite3_bind_double(statement, index, real);
            break;
        case FieldValue::Kind::Text:
            // SQLITE_STATIC means SQLite keeps pointing at `text` without copying it, so this
            // TypedValue must stay alive and unchanged while the statement uses it; the vectors in
            // ReferenceSave hold them for the object's whole life.
            sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_STATIC);
            break;
        }
    }
};

// The reference: SQLite alone on its own connection, set as the program's connections are (the
// rollback journal, the same page cache, the default sync), its statements prepared once.
class ReferenceSave {
public:
    // The rows of job `model` as the program's save of it writes them.
    ReferenceSave(const QString &path, int model)
    {
        // If the file cannot be opened, the constructor stops here and prepares no statements.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return;
        // Waits up to 5 seconds for a lock held by another connection, such as the program's own
        // connection in the side-by-side benchmarks.
        sqlite3_busy_timeout(m_db, 5000);
        sqlite3_exec(m_db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        // A negative cache_size is in KiB, so -262144 asks for a 256 MiB page cache.
        sqlite3_exec(m_db, "PRAGMA cache_size=-262144", nullptr, nullptr, nullptr);
        const model::Job job = bench::benchJob(model);
        const jobstore::JobToWrite save = bench::benchSave(job);
        const QList<FieldDef> defs = [&] {
            QList<FieldDef> fields;
            sqlite3_stmt *info = prepare(QStringLiteral("PRAGMA table_info(\"Projects\")"));
            while (sqlite3_step(info) == SQLITE_ROW)
                fields << FieldDef::fromDeclared(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info, 1))),
                                                 QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info, 2))));
            return fields;
        }();
        const FieldLookup lookup(defs);
        QStringList sets;
        QStringList names;
        // The order of `sets` is the order of m_update, so value i binds to placeholder i + 1, and
        // the WHERE placeholder comes last.
        for (const jobstore::ProjectField &field : jobstore::recordFields(jobstore::SaveMode::Edit, save, model)) {
            sets << sqlname::quoted(field.name) + QStringLiteral(" = ?");
            m_update.emplace_back(valueForField(field.value, defs.at(lookup.indexOf(field.name))));
        }
        // JobNumber is skipped here and added after the loop, so its placeholder is the last one
        // and writeNew binds the new number at m_insert.size() + 1.
        for (const jobstore::ProjectField &field : jobstore::recordFields(jobstore::SaveMode::AddNew, save, 0)) {
            if (field.name.compare(QLatin1String("JobNumber"), Qt::CaseInsensitive) == 0)
                continue;
            names << sqlname::quoted(field.name);
            m_insert.emplace_back(valueForField(field.value, defs.at(lookup.indexOf(field.name))));
        }
        names << QStringLiteral("\"JobNumber\"");
        // Texts are kept slot by slot, with columns 1 to RoomColumnCount - 1 inside each slot;
        // writeRooms reads them back in this same order through one running index.
        for (int slot = 1; slot <= jobstore::StoredRoomSlots; ++slot)
            for (int c = 1; c < jobstore::RoomColumnCount; ++c)
                m_roomTexts.push_back(save.rows->text(slot, c).toByteArray());

        QStringList roomColumns{QStringLiteral("\"JobNumber\""), QStringLiteral("\"Slot\"")};
        for (const jobstore::RoomColumn &column : jobstore::roomColumns())
            roomColumns << sqlname::quoted(QLatin1StringView(column.name));
        m_updateRecord = prepare(QStringLiteral("UPDATE \"Projects\" SET %1 WHERE \"JobNumber\" = ?").arg(sets.join(QLatin1String(", "))));
        m_insertRecord = prepare(QStringLiteral("INSERT INTO \"Projects\" (%1) VALUES (%2)")
                                     .arg(names.join(QLatin1Char(',')), QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        m_deleteRooms = prepare(QStringLiteral("DELETE FROM \"Rooms\" WHERE \"JobNumber\" = ?"));
        m_insertRoom = prepare(QStringLiteral("INSERT INTO \"Rooms\" (%1) VALUES (%2)")
                                   .arg(roomColumns.join(QLatin1Char(',')),
                                        QStringList(roomColumns.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        // ?1 is used twice: a job with no change row gets 1, and one that has change 4 is set to 5
        // by the upsert.
        m_storeChange = prepare(QStringLiteral("INSERT INTO \"JobChanges\" (\"JobNumber\", \"Change\") VALUES (?1, "
                                               "coalesce((SELECT \"Change\" FROM \"JobChanges\" WHERE \"JobNumber\" = ?1), 0) + 1) "
                                               "ON CONFLICT (\"JobNumber\") DO UPDATE SET \"Change\" = excluded.\"Change\""));
        m_counter = prepare(QStringLiteral("SELECT \"JobNumber\" FROM \"JobNumber\""));
        // A number is taken if it appears in Projects or in Rooms; LIMIT 1 stops at the first
        // match.
        m_taken = prepare(QStringLiteral("SELECT 1 FROM \"Projects\" WHERE \"JobNumber\" = ?1 UNION ALL "
                                         "SELECT 1 FROM \"Rooms\" WHERE \"JobNumber\" = ?1 LIMIT 1"));
        m_moveCounter = prepare(QStringLiteral("UPDATE \"JobNumber\" SET \"JobNumber\" = ?"));
    }
    ~ReferenceSave()
    {
        // sqlite3_close refuses to close while statements are still unfinalized, so they are
        // finalized first; finalizing a null from a failed prepare does nothing.
        for (sqlite3_stmt *statement : m_statements)
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }
    // The object owns the connection and the statements, and the destructor frees them, so a copy
    // would free them twice.
    ReferenceSave(const ReferenceSave &) = delete;
    ReferenceSave &operator=(const ReferenceSave &) = delete;

    bool ready() const
    {
        // prepare records a null for each statement that failed, so one failed prepare makes the
        // reference not ready.
        return m_db && std::find(m_statements.begin(), m_statements.end(), nullptr) == m_statements.end();
    }

    // Job `number` written again: its record, its 30 rows in place of those it had, its change number.
    __attribute__((noinline)) bool writeAgain(int number)
    {
        // BEGIN IMMEDIATE takes the write lock at the start; each later step is joined with &&, so
        // after the first failure the rest are skipped and the transaction is rolled back.
        bool done = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (size_t i = 0; i < m_update.size(); ++i)
            m_update[i].bind(m_updateRecord, int(i) + 1);
        // The job number is bound after the SET values, to the placeholder of the WHERE clause.
        sqlite3_bind_int64(m_updateRecord, int(m_update.size()) + 1, number);
        done = done && run(m_updateRecord);
        done = done && writeRooms(number);
        done = done && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!done)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return done;
    }

    // A new job: the counter's number, or the next free one, taken and the counter moved past it;
    // its record, 30 rows and change number inserted. The number written, 0 when that failed.
    __attribute__((noinline)) int writeNew()
    {
        bool done = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        int number = 0;
        if (done && sqlite3_step(m_counter) == SQLITE_ROW)
            number = std::max(1, sqlite3_column_int(m_counter, 0));
        sqlite3_reset(m_counter);
        // Starting from the counter, numbers go up until one is free: with counter 10 and jobs 10
        // and 11 present, 12 is taken and the counter is set to 13.
        while (done && number > 0) {
            sqlite3_bind_int(m_taken, 1, number);
            const bool taken = sqlite3_step(m_taken) == SQLITE_ROW;
            sqlite3_reset(m_taken);
            if (!taken)
                break;
            ++number;
        }
        sqlite3_bind_int(m_moveCounter, 1, number + 1);
        done = done && number > 0 && run(m_moveCounter);
        for (size_t i = 0; i < m_insert.size(); ++i)
            m_insert[i].bind(m_insertRecord, int(i) + 1);
        sqlite3_bind_int64(m_insertRecord, int(m_insert.size()) + 1, number);
        done = done && run(m_insertRecord);
        done = done && writeRooms(number);
        done = done && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!done)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        // 0 is never a job number that was written, so callers read 0 as failure.
        return done ? number : 0;
    }

private:
    sqlite3_stmt *prepare(const QString &sql)
    {
        sqlite3_stmt *statement = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        // On failure the statement stays null and is still pushed, so ready() can find it.
        sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &statement, nullptr);
        m_statements.push_back(statement);
        return statement;
    }
    static bool run(sqlite3_stmt *statement)
    {
        // Only SQLITE_DONE counts as success, and the reset lets the same prepared statement run
        // again on the next write.
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        return done;
    }
    // Runs inside the caller's transaction: it deletes the job's rows, inserts one row per slot,
    // and then raises the change number.
    bool writeRooms(int number)
    {
        sqlite3_bind_int64(m_deleteRooms, 1, number);
        bool done = run(m_deleteRooms);
        size_t text = 0;
        for (int slot = 1; slot <= jobstore::StoredRoomSlots; ++slot) {
            sqlite3_bind_int64(m_insertRoom, 1, number);
            sqlite3_bind_int(m_insertRoom, 2, slot);
            // Placeholder 3 takes the slot as well, and room text c goes to placeholder c + 3, so
            // text column 1 binds at 4.
            sqlite3_bind_int(m_insertRoom, 3, slot);
            for (int c = 1; c < jobstore::RoomColumnCount; ++c, ++text)
                sqlite3_bind_text(m_insertRoom, c + 3, m_roomTexts[text].constData(), int(m_roomTexts[text].size()),
                                  SQLITE_STATIC);
            // After the first failed step, the remaining inserts and the change number are skipped
            // through &&.
            done = done && run(m_insertRoom);
        }
        sqlite3_bind_int64(m_storeChange, 1, number);
        return done && run(m_storeChange);
    }

    sqlite3 *m_db = nullptr;
    // The vector owns every prepared statement, and the destructor finalizes them all; the named
    // pointers below point into it.
    std::vector<sqlite3_stmt *> m_statements;
    sqlite3_stmt *m_updateRecord = nullptr;
    sqlite3_stmt *m_insertRecord = nullptr;
    sqlite3_stmt *m_deleteRooms = nullptr;
    sqlite3_stmt *m_insertRoom = nullptr;
    sqlite3_stmt *m_storeChange = nullptr;
    sqlite3_stmt *m_counter = nullptr;
    sqlite3_stmt *m_taken = nullptr;
    sqlite3_stmt *m_moveCounter = nullptr;
    std::vector<TypedValue> m_update;
    std::vector<TypedValue> m_insert;
    std::vector<QByteArray> m_roomTexts;
};

void ReferenceResave(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    // The same chosen job is both the model for the values and the job written again on each
    // iteration.
    ReferenceSave reference(jobsFile(jobs), chosenJob(jobs));
    if (!reference.ready())
        state.SkipWithError("the statements could not be prepared");
    for (auto _ : state)
        if (!reference.writeAgain(chosenJob(jobs)))
            state.SkipWithError("the reference failed");
}
BENCHMARK(ReferenceResave)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ProgramResave(benchmark::State &state)
{
    bench::BenchJobSave program(int(state.range(0)));
    for (auto _ : state) {
        // Opening the job is paused, so only the program's save is timed.
        state.PauseTiming();
        program.openJob();
        state.ResumeTiming();
        if (!program.save().saved)
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(ProgramResave)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ReferenceNewJob(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    ReferenceSave reference(jobsFile(jobs), chosenJob(jobs));
    // The program object is used only to remove each new job outside timing, so every iteration
    // inserts into a database with the same number of jobs.
    bench::BenchJobSave program(jobs);
    if (!reference.ready())
        state.SkipWithError("the statements could not be prepared");
    for (auto _ : state) {
        const int number = reference.writeNew();
        state.PauseTiming();
        if (number == 0)
            state.SkipWithError("the reference failed");
        program.undo(number);
        state.ResumeTiming();
    }
}
BENCHMARK(ReferenceNewJob)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ProgramNewJob(benchmark::State &state)
{
    bench::BenchJobSave program(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        program.openNewJob();
        state.ResumeTiming();
        const jobstore::SaveResult saved = program.save();
        state.PauseTiming();
        // A save that did not insert a new record also counts as a failure here, as it does in
        // NewJobBesideReference.
        if (!saved.saved || !saved.inserted)
            state.SkipWithError("the save failed");
        program.undo(saved.jobNumber);
        state.ResumeTiming();
    }
}
BENCHMARK(ProgramNewJob)->Apply(sizes)->Unit(benchmark::kMillisecond);

// The values are sorted as a copy; with an even count the upper middle is taken ({1, 2, 3, 4}
// gives 3), and an empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The processor time of the whole process, over all its threads, in milliseconds.
double processorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A measured run: wall and processor milliseconds.
struct Timed {
    double wall = 0, cpu = 0;
};

template <class Run>
Timed timed(Run run)
{
    QElapsedTimer clock;
    // The processor time is read before and after the run, and wall time is measured across the
    // same span; both are returned together.
    const double cpu = processorMs();
    clock.start();
    run();
    return {double(clock.nsecsElapsed()) / 1e6, processorMs() - cpu};
}

struct PairedTimes {
    std::vector<double> saves, references, ratios, saveCpu, referenceCpu;

    void add(Timed save, Timed reference)
    {
        saves.push_back(save.wall);
        references.push_back(reference.wall);
        // One ratio per pair, so the reported ratio is the median of the pair ratios, not the
        // ratio of the two medians.
        ratios.push_back(save.wall / reference.wall);
        saveCpu.push_back(save.cpu);
        referenceCpu.push_back(reference.cpu);
    }
    void report(benchmark::State &state) const
    {
        state.counters["save_ms"] = median(saves);
        state.counters["ref_ms"] = median(references);
        state.counters["ratio"] = median(ratios);
        state.counters["save_cpu_ms"] = median(saveCpu);
        state.counters["ref_cpu_ms"] = median(referenceCpu);
    }
};

void ResaveBesideReference(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    bench::BenchJobSave program(jobs);
    ReferenceSave reference(jobsFile(jobs), chosenJob(jobs));
    if (!reference.ready())
        state.SkipWithError("the statements could not be prepared");
    PairedTimes times;
    for (auto _ : state) {
        // Opening happens outside timed(), and with manual time only SetIterationTime counts, so
        // opening is never part of the result.
        program.openJob();
        bool saved = false;
        const Timed save = timed([&] { saved = program.save().saved; });
        bool written = false;
        // The reference writes right after the program's save on the same file, so both see the
        // same disk state.
        const Timed ref = timed([&] { written = reference.writeAgain(chosenJob(jobs)); });
        if (!saved || !written)
            state.SkipWithError("a save failed");
        times.add(save, ref);
        // The iteration time is the program's save alone; the reference appears only in the
        // counters.
        state.SetIterationTime(save.wall / 1e3);
    }
    times.report(state);
}
BENCHMARK(ResaveBesideReference)->Apply(sizes)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

void NewJobBesideReference(benchmark::State &state)
{
    const int jobs = int(state.range(0));
    bench::BenchJobSave program(jobs);
    ReferenceSave reference(jobsFile(jobs), chosenJob(jobs));
    if (!reference.ready())
        state.SkipWithError("the statements could not be prepared");
    PairedTimes times;
    for (auto _ : state) {
        program.openNewJob();
        jobstore::SaveResult saved;
        const Timed save = timed([&] { saved = program.save(); });
        if (!saved.saved || !saved.inserted)
            state.SkipWithError("the save failed");
        // The program's new job is removed before the reference runs, so both insert into a
        // database with the same number of jobs.
        program.undo(saved.jobNumber);
        int written = 0;
        const Timed ref = timed([&] { written = reference.writeNew(); });
        if (written == 0)
            state.SkipWithError("the reference failed");
        // The reference's job is removed too, so the next iteration starts from the same set of
        // jobs.
        program.undo(written);
        times.add(save, ref);
        state.SetIterationTime(save.wall / 1e3);
    }
    times.report(state);
}
BENCHMARK(NewJobBesideReference)->Apply(sizes)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return test::runBenchmarks(argc, argv);
}
