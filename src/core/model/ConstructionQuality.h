#pragma once
// The set of defaults a new job is given: the construction quality chosen on the customer window.

#include <QString>

namespace hk::model {

enum class ConstructionQuality { Normal, Custom, Poor, Best };

// "Custom", "Poor", "Normal" or "Best", the word of the customer window's option.
QString qualityWord(ConstructionQuality quality);
// The quality of that word; any other word, the empty one and another case included, is Normal.
ConstructionQuality qualityOfWord(const QString &word);

} // namespace hk::model
