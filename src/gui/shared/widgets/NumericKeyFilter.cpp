/*
 * Event filter that swallows key presses typing characters a numeric box must not take.
 */
#include "shared/widgets/NumericKeyFilter.h"

#include "shared/widgets/TypedKey.h"

#include <QKeyEvent>
#include <QWidget>

namespace hk {

NumericKeyFilter::NumericKeyFilter(QObject *parent)
    : QObject(parent)
{
}

void NumericKeyFilter::attach(QWidget *box)
{
    box->installEventFilter(this);
}

bool NumericKeyFilter::accepts(QChar typed)
{
    // Codes 0 to 26 are control characters such as backspace (8), tab (9) and carriage return
    // (13), so they pass.
    return typed.unicode() <= 26 || QStringLiteral("0123456789.").contains(typed);
}

bool NumericKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && typesCharacter(static_cast<QKeyEvent *>(event))) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // One refused character swallows the whole key press: returning true stops the event.
        for (QChar c : typed)
            if (!accepts(c))
                return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hk
