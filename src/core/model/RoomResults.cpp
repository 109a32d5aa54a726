/*
 * Makes the kept number of a result and reads stored texts back into singles.
 */
#include "model/RoomResults.h"

#include "shared/NumberText.h"

namespace hk::model {

StoredNumber::StoredNumber(float single) : m_value(num::singleTextValue(single))
{
}

std::optional<float> storedSingle(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A blank text reads as 0, what a save writes for it.
    if (trimmed.isEmpty())
        return 0.0f;
    const std::optional<double> value = num::tryToDouble(trimmed);
    return value ? num::trySingle(*value) : std::nullopt;
}

} // namespace hk::model
