#pragma once
// A replacement of a database file's contents (ContentsReplacement.h) tried as SQLite tries itself:
// failed, and killed, at the n-th write, sync or truncate of the data folder's files (the file, its
// journal, its dated copy), for every n until it runs through, and its power cut at the n-th sync or
// write and after its end. After each run, as the next start
// finds it (a killed attempt's leftovers removed, the file opened, which plays a journal back): the
// file holds its old bytes or the whole new contents with the user's rows, there is at most one
// dated copy and it holds the old bytes, what the failure said of the file is true, and the
// temporary folder is as it was found; a killed attempt is told only when its note beside the file
// says its write began and the file changed, one that never began leaves no copy it made, and the
// note goes once the start settled it. A killed attempt is then tried again to its end: the new
// contents with the user's rows, and still the one dated copy.
//
// The process killed is this test program started again (ChildProcess.h) running a routine that
// runs the operation through runKilledAtStep (FaultyFileSystem.h).

#include "support/FaultyFileSystem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

namespace hk::test {

struct ReplacementCase {
    QString file;                    // the data file replaced
    QByteArray old;                  // its bytes before, as `reset` puts them back
    std::function<void()> reset;     // the file as it was, nothing else in its folder but the databases
    // The replacement, in this process: returns the dated copy its outcome names; throws when it fails.
    std::function<QString()> operation;
    QString childRoutine;            // the name under which runKilledAtStep runs the same operation
    QStringList childArguments;      // its arguments (after those runKilledAtStep reads)
    // The file holds the whole new contents, with the user's rows.
    std::function<bool()> holdsNew;
    // A dated copy holds the file as it was.
    std::function<bool(const QString &copy)> copyHoldsOld;
    // What a failure tells of the file; howTheFileWasLeft when none is given.
    std::function<QString(const std::exception &failure)> said;
};

// Fails each operation of the kind in turn (`lasting`: that one and every one after it, as a disk
// gone away), in this process.
void failEachOperation(const ReplacementCase &replacement, FileOperation kind, bool lasting);
// Kills a child at each operation of the kind in turn: before it, or, for a delete, just after it.
void killAtEachOperation(const ReplacementCase &replacement, FileOperation kind);
// Cuts a child's power at each sync of the data folder in turn, and once it has run through: every
// write not yet synced is lost (PowerCut.h), then the next start is checked as after a kill. Then
// at each write, the file's own writes reaching the disk all the same (a disk that writes out of
// order), every other write not yet synced lost.
void cutPowerAtEachStep(const ReplacementCase &replacement);

} // namespace hk::test
