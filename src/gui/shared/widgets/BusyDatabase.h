#pragma once
// A database operation while another program may hold the file (the data folder may be shared by
// several machines). The database layer waits for the other program's lock once; when the file is
// still held, the user is told which file is busy and may try again, rather than the window
// waiting once more for every table it reads.

#include <QString>
#include <functional>

namespace hk {

// Runs `operation` under the wait cursor. When it fails with FileInUse, asks (Yes/No, under
// `title`) whether to try again, naming the file and its folder. True when the operation ran
// through, false when the user let it go. Any other failure passes on.
bool retryWhileBusy(const QString &file, const QString &title, const std::function<void()> &operation);

// The question: "LOADDATA.MDB is in use by another program or computer ... Try again?"
QString busyFileQuestion(const QString &file);

} // namespace hk
