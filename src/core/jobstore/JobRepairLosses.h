#pragma once
// What a repair of the job database lost, named job by job: the damaged file's indexes often
// still give the job numbers and room slots its table pages no longer do, and every job's slots
// run from 1 without a gap.

#include <QString>
#include <QStringList>

namespace hk::jobstore {

// One line for each job whose record or rooms the recovered file lacks: its number, its
// customer where the record was recovered, the rooms' slots, and the names of the rooms kept
// of a job whose record was lost.
QStringList lostJobsAndRooms(const QString &damagedFile, const QString &recoveredFile);

// A table as a contractor knows it: "the rooms of job 25", "the job list", "the table TXCITY".
QString tableDescription(const QString &table);

} // namespace hk::jobstore
