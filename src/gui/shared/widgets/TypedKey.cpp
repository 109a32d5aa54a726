/*
 * Sorts key presses from the narrowest test up: typesCharacter builds on isWindowKey, which builds
 * on isAccessKey.
 */
#include "shared/widgets/TypedKey.h"

#include <QKeyEvent>

namespace hk {

bool isAccessKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    return held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) && !held.testFlag(Qt::MetaModifier)
           && !event->text().isEmpty();
}

bool isWindowKey(const QKeyEvent *event)
{
    const int key = event->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape || isAccessKey(event);
}

bool typesCharacter(const QKeyEvent *event)
{
    // Delete is tested by its key, since its text is not empty on every system.
    return !event->text().isEmpty() && event->key() != Qt::Key_Delete && !isWindowKey(event);
}

} // namespace hk
