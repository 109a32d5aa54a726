/*
 * Maps each construction quality to its option word and back, with Normal the fallback both ways.
 */
#include "model/ConstructionQuality.h"

namespace hk::model {

QString qualityWord(ConstructionQuality quality)
{
    switch (quality) {
    case ConstructionQuality::Custom:
        return QStringLiteral("Custom");
    case ConstructionQuality::Poor:
        return QStringLiteral("Poor");
    case ConstructionQuality::Best:
        return QStringLiteral("Best");
    case ConstructionQuality::Normal:
        break;
    }
    return QStringLiteral("Normal");
}

ConstructionQuality qualityOfWord(const QString &word)
{
    // Normal is not tried, since it is the result anyway; a word matches only exactly, its case
    // included.
    for (const ConstructionQuality quality :
         {ConstructionQuality::Custom, ConstructionQuality::Poor, ConstructionQuality::Best})
        if (word == qualityWord(quality))
            return quality;
    return ConstructionQuality::Normal;
}

} // namespace hk::model
