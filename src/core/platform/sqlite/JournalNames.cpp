/*
 * Checks the journal, log and log-index names beside a database before it is opened. The first one
 * holding anything but a regular file becomes an AppError that names it, its folder and what lies
 * there. A missing name counts as acceptable.
 */
#include "platform/sqlite/JournalNames.h"

#include "platform/files/AppError.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FilePaths.h"

#include <QDir>
#include <QFileInfo>

namespace hk {

namespace {

bool isFileOrNothing(FileKind kind)
{
    return kind == FileKind::Regular || kind == FileKind::Missing;
}

} // namespace

QString notAFileBeside(const QString &database)
{
    const QString journal = database + QStringLiteral("-journal");
    if (!isFileOrNothing(fileKindOf(journal)))
        return journal;
    // The log's index is looked at only where a log lies.
    const QString log = database + QStringLiteral("-wal");
    const FileKind logKind = fileKindOf(log);
    if (!isFileOrNothing(logKind))
        return log;
    const QString index = database + QStringLiteral("-shm");
    // The index is checked only when the log is a regular file, so with no log a -shm of any kind
    // is passed over.
    if (logKind == FileKind::Regular && !isFileOrNothing(fileKindOf(index)))
        return index;
    return {};
}

void refuseAnythingButAFileBeside(const QString &database)
{
    const QString beside = notAFileBeside(database);
    if (beside.isEmpty())
        return;
    const QFileInfo name(beside), file(database);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    const QString text =
        QStringLiteral("%1 in %2 %3: SQLite keeps what a write of %4 needs under that name, so %4 cannot be opened "
                       "while it lies there.\rMove it out of the folder (or delete it), then try again. %4 itself has "
                       "not been changed.")
            .arg(name.fileName(), folder, notAFileWhat(beside, fileKindOf(beside)), file.fileName());
    // The short message carries the offending path; the longer text, with what to do, is handed
    // over beside it.
    throw AppError(err::CannotOpen, QStringLiteral("'%1' is not a file.").arg(beside), text);
}

} // namespace hk
