/*
 * Reads the number boxes of the cost worksheets into floats and turns a failed read into a Refusal
 * that names the box; readSavedBox wraps readCostBox with a stricter blank rule and the Save Job
 * closing line.
 */
#include "engine/CostBoxes.h"

#include "platform/AppError.h"
#include "shared/NumberText.h"

#include <algorithm>

namespace hk::worksheets {

Refusal costRefusal(const QString &box, const QString &problem)
{
    return {box, problem + QLatin1Char('\r') + CostsNotCalculated};
}

BoxReading readCostBox(const ControlTexts &boxes, const QString &box, const QString &caption)
{
    const QString text = boxes.value(box);
    // An empty text or a missing control (QHash::value then gives an empty string) passes this
    // test too, so it reads as 0 with no refusal.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char(' '); }))
        return {};
    try {
        return {num::toSingle(text), std::nullopt};
    } catch (const AppError &error) {
        const QString problem = error.number() == err::Overflow
                                    ? caption + QStringLiteral(" is too large: ") + text
                                    : caption + QStringLiteral(" is not a number: ") + text;
        return {0.0f, costRefusal(box, problem)};
    }
}

BoxReading readSavedBox(const ControlTexts &boxes, const QString &box, const QString &caption)
{
    const QString text = boxes.value(box);
    // trimmed() drops any whitespace, so a box of tabs is refused here as well as one of spaces.
    if (text.trimmed().isEmpty())
        return {0.0f, Refusal{box, caption + QStringLiteral(" is empty.\r") + JobNotSaved}};
    BoxReading reading = readCostBox(boxes, box, caption);
    // Keeps the problem line before the first carriage return and puts JobNotSaved in place of the
    // cost closing line.
    if (reading.refusal)
        reading.refusal->message = reading.refusal->message.section(QLatin1Char('\r'), 0, 0)
                                   + QLatin1Char('\r') + JobNotSaved;
    return reading;
}

bool allFilled(const ControlTexts &boxes, std::initializer_list<const char *> names)
{
    return std::all_of(names.begin(), names.end(),
                       [&](const char *name) { return !boxes.value(QLatin1StringView(name)).isEmpty(); });
}

} // namespace hk::worksheets
