#pragma once
// What the start makes of the notes that replacements of this machine, killed before they could
// say what they did, left beside the program's own database files (KilledAttemptNote.h). Only the
// file a note lies beside is ever looked at, and only that file's own dated copy as the attempt
// noted it (a regular file of this user, one link, the very file it made): a note naming anything
// else, or not in the program's form, is dropped, and nothing it names is touched or told.
// - write done: it is told, with the copy that holds the file as it was;
// - otherwise, a file that holds the bytes it held when the copy was kept (a journal SQLite left
//   plays back first) loses the copy the attempt made, which holds nothing the file does not, and
//   nothing is told; a file changed since is told only when the attempt's write had begun: one
//   that never began did not change it, and its copy stays, as another attempt may have taken it
//   for the copy of its own change since.
// Nothing is opened for writing but the program's own file for SQLite's own play-back of its
// journal, and nothing is opened that is not a regular file, nor through a link, nor so as to wait.
// A note goes once it is told or needs no telling; one about a file that cannot be looked at now
// (held, gone, not a regular file) stays for a later start.

#include <QString>
#include <QStringList>
#include <functional>

namespace hk {

// Settles the notes of killed attempts beside each of the files (the program's own database
// files, as it works with them), each file once: `tell` gets the file and what to tell of it.
void settleKilledAttempts(const QStringList &files, const std::function<void(const QString &file, const QString &told)> &tell);

} // namespace hk
