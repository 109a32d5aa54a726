#include "jobstore/SearchFailure.h"

#include "shared/NumberText.h"

#include <QDir>
#include <QFileInfo>

namespace hk::jobstore {

namespace {

QString inWords(int number, const QString &path)
{
    const QString file = QDir::toNativeSeparators(path);
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (number) {
    case err::FileInUse:
        return QStringLiteral("The job database %1 is in use by another program, perhaps on another computer. "
                              "Try again in a moment.")
            .arg(file);
    case err::PathNotFound:
        return QStringLiteral("The data folder %1 cannot be reached. Check that its drive or network folder is "
                              "there, then try again.")
            .arg(folder);
    case err::FileNotFound:
        return QStringLiteral("The data folder %1 holds no job database. Choose the folder that holds your jobs in "
                              "Basic Setup.")
            .arg(folder);
    case err::CannotOpen:
    case err::ReadOnly:
        return QStringLiteral("The job database %1 cannot be opened for reading. Check that you may read the file "
                              "and its folder, then try again.")
            .arg(file);
    case err::DatabaseFailure:
        return QStringLiteral("The job database %1 could not be read. If the disk is full, free some space; then "
                              "try again.")
            .arg(file);
    default:
        return QStringLiteral("The job database %1 could not be searched; nothing in it was changed.").arg(file);
    }
}

} // namespace

QString searchFailureText(const AppError &error, const QString &path)
{
    const QString message = QStringLiteral("Error performing search:") + num::errorNumberText(error.number());
    return message + QLatin1Char('\r')
        + (error.explanation().isEmpty() ? inWords(error.number(), path) : error.explanation());
}

} // namespace hk::jobstore
