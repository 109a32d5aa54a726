#pragma once
// A replacement of a database file's contents (ContentsReplacement.h) tried as SQLite tries itself:
// failed, and killed, at the n-th write, sync or truncate of the data folder's files (the file, its
// journal, its dated copy), for every n until it runs through. After each run, as the next start
// finds it (a killed attempt's leftovers removed, the file opened, which plays a journal back): the
// file holds its old bytes or the whole new contents with the user's rows, there is at most one
// dated copy and it holds the old bytes, what the failure said of the file is true, and the
// temporary folder is as it was found. A killed attempt is then tried again to its end: the new
// contents with the user's rows, and still the one dated copy.
//
// The process killed is this test program started again (ChildProcess.h) running a routine that
// `killedInChild` serves.

#include "support/FaultyFileSystem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace hk::test {

struct ReplacementCase {
    QString file;                    // the data file replaced
    QByteArray old;                  // its bytes before, as `reset` puts them back
    std::function<void()> reset;     // the file as it was, nothing else in its folder but the databases
    std::function<void()> operation; // the replacement, in this process; throws when it fails
    QString childRoutine;            // the name under which killedInChild runs the same operation
    QStringList childArguments;      // its arguments (after those killedInChild reads)
    // The file holds the whole new contents, with the user's rows.
    std::function<bool()> holdsNew;
    // A dated copy holds the file as it was.
    std::function<bool(const QString &copy)> copyHoldsOld;
};

// Fails each operation of the kind in turn (`lasting`: that one and every one after it, as a disk
// gone away), in this process.
void failEachOperation(const ReplacementCase &replacement, FileOperation kind, bool lasting);
// Kills a child at each operation of the kind in turn: before it, or, for a delete, just after it.
void killAtEachOperation(const ReplacementCase &replacement, FileOperation kind);

// For a child routine: reads what killAtEachOperation passes first (the kind, the operation to die
// at, the counted folder, the temporary folder), runs `operation` with the remaining arguments and
// dies at that operation. Returns 0 when it ran through without dying, 2 when it failed.
int killedInChild(const QStringList &arguments, const std::function<void(const QStringList &rest)> &operation);

} // namespace hk::test
