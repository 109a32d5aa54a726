#pragma once
// Job databases of many saved jobs for the benchmarks: N jobs, each a Projects record and its
// 30-row room table, written the way a save writes them. Made once, outside the source tree, and
// kept for later runs: under $HK_BENCH_DATA when it is set, else the build's bench-data folder.

#include "model/JobDocument.h"
#include "jobstore/JobWriter.h"

#include <QString>

struct sqlite3_stmt;

namespace hk::bench {

// The folder that keeps the made databases.
QString benchDataFolder();

// A data folder whose LPROJECTS.MDB holds jobs 1 to `jobs`; made the first time it is asked for
// (that takes a while for 100,000 jobs and says so on stderr).
QString jobDatabaseFolder(int jobs);

// Job `number` of such a database as the save writes it: header, conditions and 30 rooms. A job
// saved again with these values leaves the database as it was made.
model::Job benchJob(int number);

// The save of `job` from the load worksheet, as the made jobs were written: its rows made.
jobstore::JobToWrite benchSave(const model::Job &job);

// Sets the application state to job `number` opened from the database in `folder`, ready to be
// saved again, its stored version read as the customer window reads it.
void openBenchJob(model::JobDocument &document, const QString &folder, int number);

// The customer name job `number` is stored with: one of 30 surnames and the number.
QString benchCustomerName(int number);

// The process's resident memory now, in KiB (VmRSS); 0 when it cannot be read.
long residentKb();

// Binds a value to a statement of SQLite's own interface, as the database layer binds it.
void bindValue(sqlite3_stmt *statement, int index, const FieldValue &value);

} // namespace hk::bench
