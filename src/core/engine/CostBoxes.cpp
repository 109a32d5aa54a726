/*
 * Turns a box's text into a number or a refusal message. readTypedBox handles blank, unreadable
 * and too-large text and picks the closing line by BoxUse. The ranged readCostBox adds a range
 * check only once the text has read as a number.
 */
#include "engine/CostBoxes.h"

#include "shared/TypedNumber.h"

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

namespace {

BoxReading readTypedBox(const TypedNumber &typed, const QString &caption, BoxUse use)
{
    // A blank box is a problem only for Save Job; Calculate takes it as 0 with no message.
    if (typed.isBlank())
        return use == BoxUse::Save ? BoxReading{0.0f, caption + QStringLiteral(" is empty.\r") + JobNotSaved}
                                   : BoxReading{};
    if (const std::optional<float> value = typed.single())
        return {*value, std::nullopt};
    // The text quoted, so that a stray point of it does not read as the sentence's end.
    const QString problem = QStringLiteral("%1 is \"%2\", which is %3.")
                                .arg(caption, typed.text(),
                                     typed.tooLarge() ? QStringLiteral("too large") : QStringLiteral("not a number"));
    if (use == BoxUse::Save)
        return {0.0f, problem.section(QLatin1Char('\r'), 0, 0) + QLatin1Char('\r') + JobNotSaved};
    return {0.0f, costsNotCalculated(problem)};
}

} // namespace

BoxReading readCostBox(const QString &text, const QString &caption, BoxUse use)
{
    return readTypedBox(TypedNumber(text), caption, use);
}

BoxReading readCostBox(const QString &text, const QString &caption, ValueKind kind, BoxUse use)
{
    const TypedNumber typed(text);
    BoxReading read = readTypedBox(typed, caption, use);
    // The range is checked only after the text reads, so an unreadable box gets the readability
    // message, never a range one.
    if (read.problem)
        return read;
    // The text's own number, not the single it is kept as: 9999999.99 is inside the money range.
    const std::optional<QString> refused = outOfRange(kind, typed.number(), caption);
    if (refused)
        return {0.0f, use == BoxUse::Save ? *refused + QLatin1Char('\r') + JobNotSaved : costsNotCalculated(*refused)};
    return read;
}

} // namespace hk::engine
