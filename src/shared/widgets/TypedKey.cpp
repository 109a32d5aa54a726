/*
 * Decides whether a key press types a character: the event must carry text and must not be Delete,
 * Tab or Backtab.
 */
#include "shared/widgets/TypedKey.h"

#include <QKeyEvent>

namespace hk {

bool typesCharacter(const QKeyEvent *event)
{
    const int key = event->key();
    return !event->text().isEmpty() && key != Qt::Key_Delete && key != Qt::Key_Tab && key != Qt::Key_Backtab;
}

} // namespace hk
