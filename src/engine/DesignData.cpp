/*
 * Maps a construction quality to its default-table column letter; the two database reads here
 * throw at once, defaultCfmPerTonText an AppError naming the database path and readDefaultTables a
 * DefaultsError for DEFTEMPERATURE.
 */
#include "engine/DesignData.h"

#include "engine/JobDefaults.h"
#include "platform/AppError.h"

namespace hk::engine {

QString qualityColumn(const QString &constructionQuality)
{
    if (constructionQuality == QLatin1String("Custom"))
        return QStringLiteral("C");
    if (constructionQuality == QLatin1String("Poor"))
        return QStringLiteral("P");
    if (constructionQuality == QLatin1String("Best"))
        return QStringLiteral("B");
    return QStringLiteral("N");
}

QString defaultCfmPerTonText(const QString &databasePath, const QString &)
{
    throw AppError(err::FileNotFound, databasePath);
}

DefaultTables readDefaultTables(const QString &, const QString &)
{
    throw DefaultsError{QStringLiteral("DEFTEMPERATURE"), QStringLiteral("not available")};
}

} // namespace hk::engine
