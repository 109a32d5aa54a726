#include "engine/CostBoxes.h"

#include "platform/AppError.h"
#include "shared/NumberText.h"

#include <algorithm>

namespace hk::engine {

QString costsNotCalculated(const QString &problem)
{
    return problem + QLatin1Char('\r') + CostsNotCalculated;
}

QString divisorRefused(const QString &caption, float value)
{
    return costsNotCalculated(caption + (value < 0.0f ? QStringLiteral(" cannot be less than 0.")
                                                      : QStringLiteral(" cannot be 0.")));
}

BoxReading readCostBox(const QString &text, const QString &caption, BoxUse use)
{
    if (use == BoxUse::Save && text.trimmed().isEmpty())
        return {0.0f, caption + QStringLiteral(" is empty.\r") + JobNotSaved};
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char(' '); }))
        return {};
    try {
        return {num::toSingle(text), std::nullopt};
    } catch (const AppError &error) {
        const QString problem = error.number() == err::Overflow
                                    ? caption + QStringLiteral(" is too large: ") + text
                                    : caption + QStringLiteral(" is not a number: ") + text;
        if (use == BoxUse::Save)
            return {0.0f, problem.section(QLatin1Char('\r'), 0, 0) + QLatin1Char('\r') + JobNotSaved};
        return {0.0f, costsNotCalculated(problem)};
    }
}

BoxReading readCostBox(const QString &text, const QString &caption, ValueKind kind, BoxUse use)
{
    BoxReading read = readCostBox(text, caption, use);
    if (read.problem)
        return read;
    // The text's own number, not the single it is kept as: 9999999.99 is inside the money range.
    const std::optional<QString> refused = outOfRange(kind, num::tryToDouble(text).value_or(0.0), caption);
    if (refused)
        return {0.0f, use == BoxUse::Save ? *refused + QLatin1Char('\r') + JobNotSaved : costsNotCalculated(*refused)};
    return read;
}

} // namespace hk::engine