/*
 * Asks the typed-total question and maps the index of the pressed button to an answer.
 */
#include "shared/widgets/TypedTotalQuestion.h"

#include "shared/widgets/Messages.h"

namespace hk {

TypedTotalAnswer askAboutTypedTotal(const engine::TotalMismatch &mismatch, bool stayOffered)
{
    QStringList buttons{engine::UseTheSum, engine::KeepTypedTotal};
    if (stayOffered)
        buttons << QStringLiteral("Cancel");
    const int chosen = showChoice(engine::typedTotalQuestion(mismatch), engine::TypedTotalTitle, buttons, Icon::Question);
    if (chosen == 0)
        return TypedTotalAnswer::UseSum;
    if (chosen == 1)
        return TypedTotalAnswer::KeepTyped;
    // Index 2 (Cancel) and any other index showChoice returns stay, so nothing is saved or
    // printed.
    return TypedTotalAnswer::Stay;
}

} // namespace hk
