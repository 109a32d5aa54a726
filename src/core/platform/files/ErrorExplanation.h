#pragma once
// The words after an error number: what happened, which file or folder, and what to do. Every
// message that reports an error number shows them on lines of their own after it
// (num::errorNumberText of the AppError), and this is the one place that makes them, by the
// error's number and the file it concerns. The number and the program's own message stay as
// they are, so that a user who reports a message still names its cause by the number.

#include "platform/files/AppError.h"
#include "platform/files/FilePaths.h"

#include <QString>

namespace hk {

// What a number alone does not tell: among the failures of a database write (3049), the one
// whose remedy the user has in hand.
enum class FailureCause {
    Unspecified,
    DiskFull, // SQLite could not write a page: the disk (or the file's allowed size) is full
};

// The explanation of failure `number` concerning `path` (a file; for a missing folder, the file
// that was looked for in it). `item` names the part concerned where the number is about a part:
// "TABLE.COLUMN" (or the column alone) for a missing column (3265), the table for a missing table
// (3078, 3011), "Job 25" for a job without rooms (3021). Empty
// when the number says enough, or when nothing about the file would help.
QString failureExplanation(int number, const QString &path, FailureCause cause = FailureCause::Unspecified,
                           const QString &item = {});

// "The database LINIFILE.MDB in /home/user/hestwick is damaged.": the file and its folder.
QString damagedFileText(const QString &path);

// "No factory copy of LOADDATA.MDB was found beside the program to rebuild it from: ...": what a
// settings or design-data file that needs its rebuild is told when the program has no factory copy.
QString noFactoryCopyText(const QString &name);

// "is a named pipe (FIFO), not a database file", "is a link to /dev/null, a device, not a database
// file": what lies under the name of a database in place of the file (FilePaths.h's kind of it),
// a link named as such.
QString notAFileWhat(const QString &path, FileKind kind);
// "LOADDATA.MDB in /home/ann/hestwick is a named pipe (FIFO), not a database file: ...": the
// file by its own name and folder, what lies there, and what to do.
QString notAFileText(const QString &path, FileKind kind);

// Throws AppError(CannotOpen) with notAFileText unless a file (or a link to one) lies under the
// path, as a look at it finds it without opening it. Missing: nothing is thrown.
void refuseAnythingButAFile(const QString &path);

// The error with the explanation for `path` added, unless it has one already.
AppError explainedFailure(const AppError &error, const QString &path, const QString &item = {});

} // namespace hk
