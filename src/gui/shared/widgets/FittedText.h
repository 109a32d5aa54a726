#pragma once
// A label's text shown whole in the room the label has: a text wider than the label is drawn
// in a font made smaller until it fits (the whole text also its tip), and a text that fits is
// drawn in the label's own font again. A label of one line never shows a figure cut off.

#include <QFont>

class QLabel;
class QString;

namespace hk {

void setTextFitted(QLabel *label, const QString &text);

// `own`, or the largest smaller size of it in which `text` is no wider than `room` pixels.
QFont fittedFont(const QFont &own, const QString &text, qreal room);

} // namespace hk
