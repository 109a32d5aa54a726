/*
 * Turns the text of a worksheet's cost box into a number, or into a refusal that names the box and
 * the problem, and tests whether a set of boxes all hold text. The refusal's message always ends
 * with the CostsNotCalculated notice.
 */
#include "worksheets/CostBoxes.h"

#include "platform/AppError.h"
#include "shared/NumberText.h"

#include <algorithm>

namespace hk::worksheets {

Refusal costRefusal(const QString &box, const QString &problem)
{
    // The problem and the notice are joined by a carriage return, so they show as two lines.
    return {box, problem + QLatin1Char('\r') + CostsNotCalculated};
}

BoxReading readCostBox(const ControlTexts &boxes, const QString &box, const QString &caption)
{
    const QString text = boxes.value(box);
    // An empty box passes this test too, so empty and all-space boxes both give a default reading
    // with no refusal.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char(' '); }))
        return {};
    try {
        return {num::toSingle(text), std::nullopt};
    } catch (const AppError &error) {
        // Only an Overflow error reads as "too large"; any other AppError reads as "not a number".
        const QString problem = error.number() == err::Overflow
                                    ? caption + QStringLiteral(" is too large: ") + text
                                    : caption + QStringLiteral(" is not a number: ") + text;
        return {0.0f, costRefusal(box, problem)};
    }
}

bool allFilled(const ControlTexts &boxes, std::initializer_list<const char *> names)
{
    return std::all_of(names.begin(), names.end(),
                       [&](const char *name) { return !boxes.value(QLatin1StringView(name)).isEmpty(); });
}

} // namespace hk::worksheets
