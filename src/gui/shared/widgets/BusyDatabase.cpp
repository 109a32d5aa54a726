/*
 * Runs a database operation, asking the user whether to retry for as long as it fails because the
 * file is in use.
 */
#include "shared/widgets/BusyDatabase.h"

#include "platform/files/AppError.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/Messages.h"

#include <QDir>
#include <QFileInfo>

namespace hk {

QString busyFileQuestion(const QString &file)
{
    const QFileInfo info(file);
    return QStringLiteral("%1 is in use by another program or another computer.\r"
                          "(Folder: %2)\r"
                          "\r"
                          "Try again?")
        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

bool retryWhileBusy(const QString &file, const QString &title, const std::function<void()> &operation)
{
    // Each attempt runs under its own wait cursor, which ends before the question is shown. Any
    // error other than FileInUse leaves the loop by being rethrown.
    for (;;) {
        try {
            HourglassCursor waiting;
            operation();
            return true;
        } catch (const AppError &error) {
            if (error.number() != err::FileInUse)
                throw;
        }
        if (showMessage(busyFileQuestion(file), Buttons::YesNo, title, Icon::Exclamation) != answer::Yes)
            return false;
    }
}

} // namespace hk
