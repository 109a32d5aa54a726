#pragma once
// A label's text shown whole in the room the label has: a text wider than the label is drawn
// in a font made smaller until it fits (the whole text also its tip), and a text that fits is
// drawn in the label's own font again. A label of one line never shows a figure cut off.

#include <QFont>

class QLabel;
class QRect;
class QString;

namespace hk {

void setTextFitted(QLabel *label, const QString &text);

// `own`, or the largest smaller size of it in which `text` is no wider than `room` pixels.
QFont fittedFont(const QFont &own, const QString &text, qreal room);

// A heading shown whole: on its one line in the label's own font and place while it fits there;
// otherwise wrapped between words over `wrapped` (the room the window leaves it, in its parent's
// pixels), in a font made smaller until every line fits there (the whole text also its tip).
void setHeadingFitted(QLabel *label, const QString &text, const QRect &wrapped);

} // namespace hk
