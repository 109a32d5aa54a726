#pragma once
// The names an attempt's leftovers carry: the machine and the process that made them
// ("hestwick-conversion-<machine>-<process>-Ab12Cd", "...MDB.incomplete-<machine>-<process>-..."),
// so that a later attempt on the same machine tells a killed one's from a running one's, and a
// message about a file among them names what it stands for (AttemptLeftovers.h).

#include <QString>

class QRegularExpression;

namespace hk {

// "<machine>-<process>" of this process, as leftovers' names carry it.
QString attemptMark();

// True when a mark names a process of this machine that has ended.
bool isDeadAttemptOfThisMachine(const QString &mark);

// True for the name of an attempt's private folder ("hestwick-conversion-vm-4711-Ab12Cd"), of any
// kind, machine or process.
bool isPrivateFolderName(const QString &name);
// The form of a private folder's name: (1) its kind, (2) its mark "<machine>-<process>", (3) the
// machine, (4) the process.
const QRegularExpression &privateFolderForm();

} // namespace hk
