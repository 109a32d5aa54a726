#pragma once
// The calculated values the reports print: the whole stored text read as a number (thousands
// separators allowed, as the job totals are kept), rounded to a whole number or to a pattern's
// decimals. A text that holds no number (Null, empty, other text, or beyond range) is a value
// the report cannot show: its cell prints "--" and it counts 0 in the report's sums.

#include "model/Job.h"

#include <QString>
#include <optional>

namespace hk::reports {

// What a cell prints for a value that is not there.
inline const QString NoValue = QStringLiteral("--");

// A stored value shown as it stands when it begins with a number other than 0 ("12.50", "12abc",
// a grille size "10x6"); "--" otherwise ("", "na", "0").
QString storedOrNoValue(const QString &text);

// The text as a double, or as a single.
std::optional<double> numberOf(const QString &text);
std::optional<float> singleOf(const QString &text);
// A number as a single; none beyond a single's range.
std::optional<float> singleOf(std::optional<double> value);

// The number rounded to a whole number, halves to the even one, with no limit of range.
double wholeOf(double value);
std::optional<double> wholeOf(std::optional<double> value);

// The single through the pattern and read back, so that at most the pattern's decimals remain
// ("######0.#" makes 523.46 into 523.5).
std::optional<float> throughPattern(std::optional<float> value, const QString &pattern);

// A room's load result as the job keeps it, the number of its stored text; none for a room
// without results, but for its cooling load (BTU): the one typed on the duct worksheet, when its
// whole text is a number.
std::optional<double> resultOf(const model::Room &room, model::StoredNumber model::RoomLoadResults::*result);

// The air flow of all the job's rooms as its duct sizing kept it; none before the job is sized.
std::optional<double> allRoomsAirFlow(const model::Job &job);

// The structure's tons to at most two decimals; without a number, the stored text as it stands.
QString tonsText(std::optional<double> tons, const QString &stored);

// The printed number form of the value (" 12 ", "-12 "), or "--" when there is none.
QString printedOrNoValue(std::optional<double> value);
QString printedOrNoValue(std::optional<float> value);

} // namespace hk::reports
