#pragma once
// Program maintenance on a job database: the number the next new job receives, and deleting a
// job (the list of saved jobs is JobList.h). Saving (JobWriter) gives a new job the counter's
// number and moves the counter past it; these routines keep that number above every stored job.

#include "jobstore/JobList.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace hk::jobstore {

// The largest next job number: saving stores it plus one, and a room table is named by at most
// ten digits.
inline constexpr std::int64_t LargestNextJobNumber = 2147483646;

struct NextJobNumber {
    QString text;                          // the counter as text; "" when it has no row or is Null
    std::optional<std::int64_t> highestJob; // the highest number a stored job has
};

// Reads the counter and the highest job number. Throws AppError.
NextJobNumber readNextJobNumber(const QString &jobsDatabase);

enum class NextNumberOutcome {
    Unchanged,       // the box holds what it was given: nothing is written
    Written,         // the counter holds the new number
    NotAWholeNumber, // empty, letters, a sign or a fraction: the counter is kept
    NotAboveJobs,    // not above the highest stored job: the counter is kept
    TooLarge,        // above LargestNextJobNumber: the counter is kept
};

struct NextNumberResult {
    NextNumberOutcome outcome = NextNumberOutcome::Unchanged;
    QString stored;                         // the counter afterwards, as text
    std::optional<std::int64_t> highestJob; // as the check found it
};

// Sets the next job number from the box's text when it differs (blanks aside) from the text the
// box was given. Only a whole number (digits alone) above every stored job's number is written;
// anything else keeps the stored counter. The check and the write are one transaction, so a job
// saved meanwhile on another machine is counted. A counter table without a row gets one. Throws
// AppError when the database cannot be read or written; the counter is then as it was.
NextNumberResult setNextJobNumber(const QString &jobsDatabase, const QString &shownText, const QString &typedText);

// Why nothing was deleted where a record is stored.
enum class DeletionRefusal {
    None,
    NotAsListed,  // the record's place no longer holds it as it was listed: changed, moved or gone
    NumberShared, // asked by number alone, and two records or more hold the number
};

struct DeletedJob {
    bool recordDeleted = false; // false: nothing changed
    bool roomsDeleted = false;  // false with a deleted record: another record keeps the number, or
                                // the job had no rooms stored
    DeletionRefusal refused = DeletionRefusal::None;
};

// Deletes the record of a job number that one record holds, as the record listed below. A number
// no record holds changes nothing; one two records share is refused (which record?). Throws
// AppError; nothing is then deleted.
DeletedJob deleteJob(const QString &jobsDatabase, std::int64_t jobNumber);

// Deletes the record the job list showed, by its place, when the place still holds it as listed
// (a compaction may move records, another program change them): that record alone, never another
// record of its number. The rows of the room table go with the number's last record; while
// another record keeps the number they stay, since both records showed them. One transaction:
// all of it, or nothing; the number's change number moves on (JobChanges.h), so a program that
// read either record asks before saving over it. A record without a whole number is not deleted
// here. Throws AppError; nothing is then deleted.
DeletedJob deleteJob(const QString &jobsDatabase, const ListedJob &job);

struct RenumberedRecord {
    QString customer;         // as the record holds it
    std::int64_t number = 0;  // its own number now
};

// A job number two records or more share (written by another program) cannot be saved under:
// every record of it but the first in stored order is given a number of its own, the next free
// one as a save takes it (the counter moves past it), with a copy of the rooms stored under the
// shared number, which both records showed. The first keeps the number and its rooms. Every
// number changed moves on its change number, so a program that read either record asks before
// saving over it. In one transaction: all the records renumbered, or none. Returns them in stored
// order; none when the number is not shared (any more). Throws AppError.
QList<RenumberedRecord> giveSharedNumberOwnNumbers(const QString &jobsDatabase, std::int64_t jobNumber);

} // namespace hk::jobstore
