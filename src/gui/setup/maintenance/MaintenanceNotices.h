#pragma once
// What program maintenance tells the user after each operation: the outcome, the file it worked
// on, what a repair found and lost, why a number or a restore was refused. Lines are separated by
// a carriage return, as in every message of the program.

#include "settings/FactoryDefaults.h"
#include "jobstore/JobMaintenance.h"
#include "platform/replacement/DatabaseMaintenance.h"

#include <QString>

namespace hk::setup {

// The refusal of a typed next job number; empty for a number written or left as shown.
QString nextJobNumberRefusal(const jobstore::NextNumberResult &result, const QString &typed);

QString compactedNotice(const CompactResult &result);
QString compactFailedNotice(const QString &database, const AppError &error);
// A deletion that failed: damage in the words a compaction has for it.
QString deleteFailedNotice(const QString &database, std::int64_t jobNumber, const AppError &error);

// "Repair process complete." and what the check found, what was recovered or lost, and where the
// damaged file was kept.
QString repairedNotice(const RepairReport &report);
QString repairFailedNotice(const QString &database, const AppError &error);

QString restoreFailedNotice(const settings::DefaultsNotRestored &refused);

} // namespace hk::setup
