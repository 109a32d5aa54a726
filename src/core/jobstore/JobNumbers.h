#pragma once
// A stored job's number as the program opens jobs by it, and the records that cannot be opened
// by their number: a number that is not whole (a text such as "J-4" written by another program)
// and a number two records share. Every list of jobs (search, print list) leaves out the first
// alike; the second are listed each as its own record, opened by its place, and named to the user.

#include "platform/sqlite/FieldValue.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace hk::jobstore {

// The whole job number a stored value holds; none for Null, a text or a fraction.
std::optional<std::int64_t> openableJobNumber(const FieldValue &stored);

struct JobNumberFaults {
    struct Shared {
        std::int64_t number = 0;
        int records = 0;
        QStringList customers; // each record's customer name, in stored order
        QList<std::int64_t> places; // each record's place, in the same order
    };
    struct Unopenable {
        QString stored; // the number as the file holds it
        QString customer;
    };
    QList<Shared> shared;
    QList<Unopenable> unopenable;
    bool isEmpty() const { return shared.isEmpty() && unopenable.isEmpty(); }
};

// The job database's records that cannot be opened by their number. Reads the job number index
// only, and the records found. Throws AppError when the database cannot be read.
JobNumberFaults findJobNumberFaults(const QString &jobsDatabase);
// Its numbers two records or more share alone (JobNumberFaults::shared), by number. Throws
// AppError.
QList<JobNumberFaults::Shared> findSharedJobNumbers(const QString &jobsDatabase);

// What the user reads of them, in a few lines: the shared numbers, and each job without a whole
// number with its customer (it is listed nowhere else); empty for none.
QString jobNumberFaultsText(const JobNumberFaults &faults);

// Why a save of a job whose number `records` records share writes nothing.
QString sharedJobNumberRefusal(std::int64_t number, int records);

} // namespace hk::jobstore
