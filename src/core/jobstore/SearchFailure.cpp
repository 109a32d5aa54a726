/*
 * Builds the text shown when a job search fails: the error number line, then the error's own
 * explanation, else what its number means for this file, else a fixed sentence naming the
 * database.
 */
#include "jobstore/SearchFailure.h"

#include "platform/files/ErrorExplanation.h"
#include "shared/NumberText.h"

#include <QDir>

namespace hk::jobstore {

QString searchFailureText(const AppError &error, const QString &path)
{
    const QString message = QStringLiteral("Error performing search:") + num::errorNumberText(error.number());
    // failureExplanation is asked only when the error carries no explanation of its own.
    const QString words = error.explanation().isEmpty() ? failureExplanation(error.number(), path) : error.explanation();
    return message + QLatin1Char('\r')
        + (words.isEmpty() ? QStringLiteral("The job database %1 could not be searched; nothing in it was changed.")
                                 .arg(QDir::toNativeSeparators(path))
                           : words);
}

} // namespace hk::jobstore
