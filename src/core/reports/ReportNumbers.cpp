/*
 * Turns stored text into the optional numbers the reports print. A conversion that fails gives an
 * empty optional, which prints as NoValue.
 */
#include "reports/ReportNumbers.h"

#include "platform/files/AppError.h"
#include "shared/NumberText.h"

namespace hk::reports {

QString storedOrNoValue(const QString &text)
{
    // Goes by the leading number alone, so "0.00" and "0x4" both print "--".
    return num::leadingNumber(text) != 0 ? text : NoValue;
}

std::optional<double> numberOf(const QString &text)
{
    // Only an AppError from the conversion becomes "none"; any other exception passes on to the
    // caller.
    try {
        return num::tryToDouble(text);
    } catch (const AppError &) {
        return std::nullopt;
    }
}

std::optional<float> singleOf(const QString &text)
{
    return singleOf(numberOf(text));
}

std::optional<float> singleOf(std::optional<double> value)
{
    // Empty in, empty out; otherwise whatever trySingle gives for the double.
    return value ? num::trySingle(*value) : std::nullopt;
}

double wholeOf(double value)
{
    return num::roundHalfEven(value);
}

std::optional<double> wholeOf(std::optional<double> value)
{
    if (!value)
        return std::nullopt;
    return wholeOf(*value);
}

std::optional<float> throughPattern(std::optional<float> value, const QString &pattern)
{
    if (!value)
        return std::nullopt;
    // Formats the single by the pattern, then reads the text back. A formatted text that does not
    // read as a number gives none.
    return singleOf(num::format(*value, pattern));
}

QString printedOrNoValue(std::optional<double> value)
{
    return value ? num::printNumber(*value) : NoValue;
}

QString printedOrNoValue(std::optional<float> value)
{
    return value ? num::printNumber(*value) : NoValue;
}

std::optional<double> resultOf(const model::Room &room, model::StoredNumber model::RoomLoadResults::*result)
{
    // A room with results gives the stored value of whichever result is asked for. Without
    // results, only BTU falls back to the typed cooling load.
    if (room.loads)
        return ((*room.loads).*result).value();
    if (result == &model::RoomLoadResults::BTU)
        return numberOf(room.typedCoolingLoad.text());
    return std::nullopt;
}

std::optional<double> allRoomsAirFlow(const model::Job &job)
{
    // Before duct sizing there are no returns, so there is no air flow to print.
    if (!job.returns)
        return std::nullopt;
    return job.returns->allRoomsCFM.value();
}

QString tonsText(std::optional<double> tons, const QString &stored)
{
    // With a number, for example 2.456 gives "2.46"; without one, the stored text prints
    // unchanged.
    return tons ? num::format(*tons, QStringLiteral("0.##")) : stored;
}

} // namespace hk::reports
